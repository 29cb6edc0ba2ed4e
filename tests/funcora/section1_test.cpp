// Section 1 of funcora, driven from start-up with scripted keys: each page's texts, places,
// colours and steps, its table cells and arcs, the sub-menu over the finished page, the same
// page drawn again on a second visit, and pictures of the finished pages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/funcora/funcora_driver.h"
#include "tests/support/painted_page.h"

namespace {

using namespace funcora_testing;
using rt::DrawCall;
using rt::DrawKind;

// One key press answers one pause; open_page repeats it as many times as the page's entry in
// kPauses.
const std::string kAnyKey = "k";
// Pauses of each section 1 page, indexed by page number (index 0 is unused). Each entry equals the
// pause count its page test expects (4, 11, 14, 11), so pressing that many keys walks the page to
// its end and the run stops at the sub-menu's next poll.
constexpr int kPauses[] = {0, 4, 11, 14, 11};

// Picks section 1 from the main menu, then the page, then answers every pause. For example,
// open_page(3) sends "1", "3" and fourteen "k" presses.
Keys open_page(int page) { return choices({"1", std::to_string(page)}) + repeat(kAnyKey, kPauses[page]); }

// One table cell: the step it is drawn in, its top-left corner and size, and its fill colour. With
// n pauses a page has steps 1 to n + 1, so step 1 is everything drawn before the first pause.
struct Cell {
    int step;
    float x, y, width, height;
    int fill;
};

// Each cell's box, outlined in colour 3, in its step.
void expect_cells(const Visit& visit, const std::vector<Cell>& cells) {
    // Each cell must match exactly one filled box, with far corner x + width, y + height, outline
    // colour 3 and the cell's fill. A second identical box drawn later on the page fails the size
    // check.
    for (const Cell& cell : cells) {
        const auto found = calls_where(visit, [&](const DrawCall& c) {
            return c.kind == DrawKind::FilledBox && c.x1 == cell.x && c.y1 == cell.y && c.x2 == cell.x + cell.width &&
                   c.y2 == cell.y + cell.height && c.colour == 3 && c.fill == cell.fill;
        });
        // ASSERT only leaves this helper, so the test goes on after a missing cell; the step check
        // is skipped for that cell.
        ASSERT_EQ(found.size(), 1u) << "cell at (" << cell.x << "," << cell.y << ")\n" << visit.dump_all();
        EXPECT_EQ(found.front().first, cell.step) << "cell at (" << cell.x << "," << cell.y << ")";
    }
}

// The first glyph of a label: its text and top-left.
void expect_glyph(const Visit& visit, const std::string& text, float x, float y, int colour, int step) {
    // The half-pixel tolerance lets centred positions such as 1111.5 match without exact float
    // equality. The match must be unique and in the given colour.
    const auto found = calls_where(visit, [&](const DrawCall& c) {
        return c.kind == DrawKind::Text && c.text == text && std::abs(c.x1 - x) < 0.5f && std::abs(c.y1 - y) < 0.5f &&
               c.colour == colour;
    });
    ASSERT_EQ(found.size(), 1u) << "\"" << utf8(text) << "\" at (" << x << "," << y << ")\n" << visit.dump_all();
    EXPECT_EQ(found.front().first, step);
}

// Page 1 has 4 pauses, so its fragments and cells run over steps 1 to 5.
TEST(FuncoraSection1, RecyclingProblemPage) {
    FuncoraRun run(open_page(1));
    const Visit visit = single_visit(run, 1);
    EXPECT_EQ(visit.pauses.size(), 4u);
    expect_fragments(visit, {
                                {1, 7, at(30, 20), "P137"},
                                {1, 3, same_row(), "リサイクルすると？"},
                                {1, 0, at(30, 70), "表は、A町,B町,C町から運ばれてきた紙パック"},
                                {1, 0, at(30, 120), "と、できるトイレットペーパーの個数です。"},
                                {2, 0, at(30, 170), "明日、D町,E町からも運ばれてきます。"},
                                {3, 7, at(30, 230), "Q"},
                                {3, 3, at(66, 230), "D町,E町のトイレットペーパーの個数を"},
                                {3, 3, at(66, 280), "求めるには、どうすればよいだろう。"},
                                {4, 0, at(66, 340), "トイレットペーパーの"},
                                {4, 3, same_row(), "個数は"},
                                {4, 0, at(66, 390), "紙パックの"},
                                {4, 3, same_row(), "重さに比例する"},
                                {4, 0, at(66, 440), "ことを使って求める。"},
                                {5, 7, at(66, 510), "比例すると考えられるのはなぜ?"},
                            });
    // The two-line header row is 90 px high: a 72 px label column, then two 180 px value columns,
    // all filled 13. The five 50 px rows start at y 110. The first three rows appear in step 1 and
    // the last two in step 2, with the D and E sentence. Value cells are filled 15.
    std::vector<Cell> cells = {{1, 800, 20, 72, 90, 13}, {1, 872, 20, 180, 90, 13}, {1, 1052, 20, 180, 90, 13}};
    for (int row = 0; row < 5; ++row) {
        const int step = row < 3 ? 1 : 2;
        const float top = 110.0f + 50 * row;
        cells.push_back({step, 800, top, 72, 50, 13});
        cells.push_back({step, 872, top, 180, 50, 15});
        cells.push_back({step, 1052, top, 180, 50, 15});
    }
    expect_cells(visit, cells);
    // The one-line header stands 25 px below the two-line header's first line; "?個" is centred
    // like the known values (27 + 34 wide).
    expect_glyph(visit, "紙", 872 + (180 - 4 * 34) / 2.0f, 45, 0, 1);
    // Five glyphs give (180 - 170) / 2 = 5, so x is 1057 on the first line. The four glyphs of the
    // second line start at 1074, at y 64.
    expect_glyph(visit, "ト", 1052 + (180 - 5 * 34) / 2.0f, 20, 0, 1);
    expect_glyph(visit, "ペ", 1052 + (180 - 4 * 34) / 2.0f, 64, 0, 1);
    // The two new rows start at y 260 and 310, and "?個" sits 3 px below each top. (180 - 61) / 2 =
    // 59.5 gives x 1111.5.
    expect_fragments(visit, {{2, 0, at(1052 + (180 - 61) / 2.0f, 263), "?個"},
                             {2, 0, at(1052 + (180 - 61) / 2.0f, 313), "?個"}});
}

// Page 2 has 11 pauses. Steps 2 to 5 only add the arcs and their labels, so the text goes from
// step 1 to step 6.
TEST(FuncoraSection1, WhyProportionalPage) {
    FuncoraRun run(open_page(2));
    const Visit visit = single_visit(run, 1);
    EXPECT_EQ(visit.pauses.size(), 11u);
    expect_fragments(visit, {
                                {1, 7, at(66, 20), "比例すると考えられるのはなぜ?"},
                                {1, 7, at(30, 80), "①"},
                                {6, 0, same_row(), "重さが2倍、3倍になると、"},
                                {6, 0, at(66, 130), "個数も2倍、3倍と"},
                                {6, 0, at(66, 180), "なっているから"},
                                {7, 7, at(30, 240), "②"},
                                {7, 0, same_row(), "個数を重さでわると、"},
                                {8, 7, at(834, 350), "5"},
                                {9, 7, at(1005, 350), "5"},
                                {10, 7, at(1155, 350), "5"},
                                {11, 0, at(66, 290), "どこも5 になるから"},
                                {12, 7, at(66, 370), "教科書P138 問1　をやろう。"},
                            });
    // Two 300 px header cells at x 480 (rows at y 170 and 260), and three 150 px value columns
    // starting at x 780, 930 and 1080.
    expect_cells(visit, {{1, 480, 170, 300, 90, 13}, {1, 480, 260, 300, 90, 13}, {1, 780, 170, 150, 90, 15},
                         {1, 930, 170, 150, 90, 15}, {1, 1080, 170, 150, 90, 15}, {1, 780, 260, 150, 90, 15},
                         {1, 930, 260, 150, 90, 15}, {1, 1080, 260, 150, 90, 15}});
    // Header words with sound marks are centred with the marks' advances: 259 and 157 px wide.
    expect_glyph(visit, "ﾄ", 480 + (300 - 259) / 2.0f, 260, 0, 1);
    // "紙ﾊﾟｯｸの" measures 34 + 27 + 8 + 27 + 27 + 34 = 157, so (300 - 157) / 2 = 71.5 puts "紙" at x
    // 551.5.
    expect_glyph(visit, "紙", 480 + (300 - 157) / 2.0f, 170, 0, 1);
    // The arcs' labels ("2倍" and "3倍" are 61 wide): above the top edge, below the bottom one,
    // the fourth shifted 50 px to the right.
    expect_glyph(visit, "2", 930 - 30.5f, 106, 0, 2);
    expect_glyph(visit, "2", 930 - 30.5f, 370, 0, 3);
    // The "3倍" labels are drawn in colour 3, centred on x 1005, the middle of the second value
    // column, in steps 4 and 5.
    expect_glyph(visit, "3", 1005 - 30.5f, 56, 3, 4);
    expect_glyph(visit, "3", 1055 - 30.5f, 420, 3, 5);
    // The arcs are drawn as circles with x2 0.5. Those of steps 2 and 3 must be colour 0, and
    // those of steps 4 and 5 colour 3, the same colours as their labels.
    const auto dots = calls_where(visit, [](const DrawCall& c) { return c.kind == DrawKind::Circle && c.x2 == 0.5f; });
    ASSERT_FALSE(dots.empty());
    for (const auto& [step, dot] : dots) EXPECT_EQ(dot.colour, step <= 3 ? 0 : 3);
}

// Page 3 has 14 pauses: the problem and its working in steps 1 to 8, then the answer to 問2 from
// step 9 at x 636.
TEST(FuncoraSection1, RecyclingQuestionPage) {
    FuncoraRun run(open_page(3));
    const Visit visit = single_visit(run, 1);
    EXPECT_EQ(visit.pauses.size(), 14u);
    expect_fragments(visit, {
                                {1, 7, at(30, 20), "問1 "},
                                {1, 3, same_row(), "xkg"},
                                {1, 0, same_row(), "の紙パックから"},
                                {1, 3, same_row(), "y個"},
                                {1, 0, same_row(), "の"},
                                {1, 0, at(30, 70), "トイレットペーパーができるとする。"},
                                {2, 0, at(30, 240), "yはxに"},
                                {2, 3, same_row(), "比例する"},
                                {2, 0, same_row(), "と考えられ、"},
                                {3, 3, at(30, 290), "y=ax "},
                                {3, 0, same_row(), "とおくことができる。"},
                                {4, 3, at(30, 340), "x=1800,y=9000"},
                                {4, 0, same_row(), "を代入すると"},
                                {5, 0, at(66, 390), "9000=a*1800"},
                                {6, 0, at(66, 440), "1800a=9000"},
                                {7, 0, at(66, 490), "a=5 だから "},
                                {7, 5, same_row(), "y=5x"},
                                {8, 7, at(66, 540), "問2 をやろう。"},
                                {9, 7, at(636, 70), "問2 解答"},
                                {10, 3, at(636, 120), "x=5200"},
                                {10, 0, same_row(), "を代入すると"},
                                {11, 0, at(663, 170), "y=5*5200"},
                                {12, 5, same_row(), "=26000(個)"},
                                {13, 3, at(636, 250), "x=4800"},
                                {13, 0, same_row(), "を代入すると"},
                                {14, 0, at(663, 300), "y=5*4800"},
                                {15, 5, same_row(), "=24000(個)"},
                            });
    // A two-row table at y 130 and 180: a 60 px label column at x 30, then three 150 px columns
    // from x 90.
    expect_cells(visit, {{1, 30, 130, 60, 50, 13}, {1, 30, 180, 60, 50, 13}, {1, 90, 130, 150, 50, 15},
                         {1, 240, 130, 150, 50, 15}, {1, 390, 130, 150, 50, 15}, {1, 90, 180, 150, 50, 15},
                         {1, 240, 180, 150, 50, 15}, {1, 390, 180, 150, 50, 15}});
    // Numbers are centred at 27 px a digit and drawn 3 px below the row top. "1800" gives (150 -
    // 108) / 2 = 21, so x 111. "27000" gives 7.5, so x 397.5.
    expect_fragments(visit, {{1, 0, at(90 + (150 - 4 * 27) / 2.0f, 133), "1800"},
                             {1, 0, at(390 + (150 - 5 * 27) / 2.0f, 183), "27000"}});
}

// Page 4 has 11 pauses; its fragments run over steps 1 to 12.
TEST(FuncoraSection1, RecyclingDiscussionPage) {
    FuncoraRun run(open_page(4));
    const Visit visit = single_visit(run, 1);
    EXPECT_EQ(visit.pauses.size(), 11u);
    expect_fragments(visit, {
                                {1, 7, at(30, 20), "P139 話しあおう "},
                                {1, 3, at(30, 70), "30枚で1kg"},
                                {1, 0, same_row(), "の紙パックから"},
                                {1, 3, at(30, 120), "1400個"},
                                {1, 0, same_row(), "のトイレットペーパーを"},
                                {1, 0, at(30, 170), "つくるには、紙パックは何枚必要?"},
                                {2, 7, at(30, 240), "①"},
                                {2, 3, same_row(), "必要な紙パックの重さは?"},
                                {3, 3, at(66, 290), "y=5x"},
                                {3, 0, same_row(), "に"},
                                {4, 3, same_row(), "y=1400"},
                                {4, 0, same_row(), "を代入して"},
                                {5, 0, at(66, 340), "1400=5x"},
                                {6, 0, at(66, 390), "5x=1400  "},
                                {7, 3, at(66, 440), "x=280(kg)"},
                                {8, 7, at(600, 70), "②"},
                                {8, 3, same_row(), "必要な紙パックの枚数は?"},
                                {9, 3, at(636, 120), "a枚"},
                                {9, 0, same_row(), "必要とすると"},
                                {9, 0, at(636, 170), "30:1="},
                                {10, 0, same_row(), "a:280"},
                                {11, 0, at(636, 220), "a=30*280"},
                                {12, 5, same_row(), "=8400(枚)"},
                            });
}

// Each page twice in one run draws the same thing both times; a page's only clear is its first
// call, and the page's last step is followed at once by the sub-menu.
TEST(FuncoraSection1, SecondVisitDrawsTheSamePage) {
    // Section 1 is chosen only once. Each page ends back at section 1's sub-menu, so the next page
    // is picked from there.
    Keys keys = choose("1");
    // Two rounds of pages 1 to 4, with every pause answered, make eight visits. all[k] and all[k +
    // 4] are the same page.
    for (int round = 0; round < 2; ++round) {
        for (int page = 1; page <= 4; ++page) keys = keys + choose(std::to_string(page)) + repeat(kAnyKey, kPauses[page]);
    }
    FuncoraRun run(keys);
    const std::vector<Visit> all = visits(run.log, submenu_text(1));
    ASSERT_EQ(all.size(), 8u);
    // Each page of the first round is compared with the same page of the second round.
    for (int page = 0; page < 4; ++page) EXPECT_TRUE(same_page_drawn(all[page], all[page + 4])) << "page " << page + 1;
}

// The second constructor argument turns on the painted page that capture and page_shows_log need.
TEST(FuncoraSection1, CapturesOfFinishedPages) {
    // Index 0 is empty so that page numbers index the names directly.
    const char* names[] = {"", "recycling_problem", "why_proportional", "recycling_question", "recycling_discussion"};
    for (int page = 1; page <= 4; ++page) {
        FuncoraRun run(open_page(page), true);
        capture(run, names[page]);
        EXPECT_TRUE(page_shows_log(run.runtime, run.log)) << names[page];
    }
}

}  // namespace
