// Section 4 of funcora from start-up: the answer pages of exercises 1 to 9 with their heading
// cells, texts, points and graphs, step by step.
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

// Key pauses of the pages of entries 1 to 6.
constexpr int kPauses[] = {0, 0, 3, 1, 0, 1, 0};

// Opens section 4, entry `entry`, followed by one "k" per key pause listed in kPauses: entry 2
// gets three keys and entry 1 none. Callers pass only 1 to 6, so slot 0 of the table is not read.
Keys open_page(int entry) { return choices({"4", std::to_string(entry)}) + repeat("k", kPauses[entry]); }

// One expected filled box: the step in which it is drawn, its top-left corner and size, the colour
// matched against DrawCall::colour as its border, its fill and the pen width it is drawn with.
struct CellBox {
    int step;
    float x, y, width, height;
    int border, fill;
    float draw_width;
};

// For each cell, every FilledBox with exactly those corners and colours is collected, but only the
// first match's step and pen width are checked, so a later redraw at the same place goes untested.
// ASSERT_FALSE returns from this helper alone: a missing cell skips the cells after it, while the
// calling test carries on.
void expect_cell_boxes(const Visit& visit, const std::vector<CellBox>& cells) {
    for (const CellBox& cell : cells) {
        const auto found = calls_where(visit, [&](const DrawCall& c) {
            return c.kind == DrawKind::FilledBox && c.x1 == cell.x && c.y1 == cell.y && c.x2 == cell.x + cell.width &&
                   c.y2 == cell.y + cell.height && c.colour == cell.border && c.fill == cell.fill;
        });
        ASSERT_FALSE(found.empty()) << "cell at (" << cell.x << "," << cell.y << ")\n" << visit.dump_all();
        EXPECT_EQ(found.front().first, cell.step) << "cell at (" << cell.x << "," << cell.y << ")";
        EXPECT_EQ(found.front().second.pen.width, cell.draw_width) << "cell at (" << cell.x << "," << cell.y << ")";
    }
}

// The heading box spans 40..400 by 30..76 with border 3 and fill 13, and the number cell is 38 by
// 44 with border 4 and fill 3. Callers vary only the step, the number cell's position and the pen
// width, which is 3 or 5.
const CellBox heading(int step, float draw_width) { return {step, 40, 30, 360, 46, 3, 13, draw_width}; }
const CellBox number(int step, float x, float y, float draw_width) { return {step, x, y, 38, 44, 4, 3, draw_width}; }

TEST(FuncoraSection4, Exercise1) {
    FuncoraRun run(open_page(1));
    const Visit visit = single_visit(run, 4);
    // Entry 1 has no key pause in kPauses, so the whole page is step 1.
    EXPECT_TRUE(visit.pauses.empty());
    expect_cell_boxes(visit, {heading(1, 3), number(1, 440, 30, 3)});
    // The heading is centred in its 360 px box: nine characters of 34 px take 306 px and leave 27
    // px on each side, so it starts at x 67. The digit "1" is 27 px wide in a 38 px cell, so it
    // starts 5.5 px in, at 445.5, in colour 13 on the fill-3 cell.
    expect_fragments(visit, {
                                {1, 0, at(40 + (360 - 9 * 34) / 2.0f, 31), "学びをたしかめよう"},
                                {1, 13, at(440 + (38 - 27) / 2.0f, 30), "1"},
                                {1, 0, at(40, 80), "yがxの関数であるもの… "},
                                {1, 5, same_row(), "(ｱ),(ｲ),(ｴ) "},
                                {1, 0, at(40, 130), "(ｱ) y=80x "},
                                {1, 0, at(40, 190), "(ｲ) y=1000-x"},
                                {1, 0, at(40, 250), "(ｳ) 気温を決めても、降水量はただ１つに決まらない。"},
                                {1, 0, at(40, 320), "(ｴ) y=ﾀ10/xﾀ "},
                                {1, 0, at(40, 410), "yがxに比例するもの… "},
                                {1, 5, same_row(), "(ｱ)"},
                                {1, 0, at(40, 470), "yがxに反比例するもの… "},
                                {1, 5, same_row(), "(ｴ)"},
                            });
}

TEST(FuncoraSection4, Exercises2To5) {
    FuncoraRun run(open_page(2));
    const Visit visit = single_visit(run, 4);
    // Three pauses give steps 1 to 4, one exercise per step, and each step opens with its own
    // number cell in the list below, all drawn with pen width 5.
    EXPECT_EQ(visit.pauses.size(), 3u);
    expect_cell_boxes(visit, {heading(1, 5), number(1, 40, 80, 5), number(2, 40, 340, 5), number(3, 600, 30, 5),
                              number(4, 600, 240, 5)});
    expect_fragments(visit, {
                                {1, 3, at(40, 130), "(1)"},
                                {1, 0, same_row(), "3より大きい"},
                                {1, 5, at(94, 180), "x>3"},
                                {1, 3, at(40, 240), "(2)"},
                                {1, 0, same_row(), "-2以上5以下"},
                                {1, 5, at(94, 290), "-2≦x≦5"},
                                {2, 0, at(40, 390), "yをxの式で表すと "},
                                {2, 3, same_row(), "y=3x"},
                                {2, 0, at(40, 440), "だから、yはxに比例する。"},
                                {2, 0, at(40, 490), "比例定数は、"},
                                {2, 3, same_row(), "3"},
                                {3, 0, at(600, 80), "yをxの式で表すと "},
                                {3, 3, same_row(), "y=ﾀ100/xﾀ"},
                                {3, 0, at(600, 140), "だから、yはxに反比例する。"},
                                {3, 0, at(600, 190), "比例定数は、"},
                                {3, 3, same_row(), "100"},
                                {4, 3, at(600, 290), "(1)"},
                                {4, 0, same_row(), "比例の関係 y=ax"},
                                {4, 3, at(654, 340), "yの値も2倍,3倍,4倍,…となる。"},
                                {4, 3, at(600, 420), "(2)"},
                                {4, 0, same_row(), "反比例の関係 y=ﾀa/xﾀ"},
                                {4, 3, at(654, 490), "yの値はﾀ1/2ﾀ倍,ﾀ1/3ﾀ倍,ﾀ1/4ﾀ倍,…となる。"},
                            });
}

TEST(FuncoraSection4, Exercise6TwoScreens) {
    FuncoraRun run(open_page(3));
    const Visit visit = single_visit(run, 4);
    EXPECT_EQ(visit.pauses.size(), 1u);
    // Boxes covering the whole 1760 by 1800 area. There must be two, the second in step 2, so the
    // page's single key pause switches it to a second screen.
    const auto clears = calls_where(visit, [](const DrawCall& c) {
        return c.kind == DrawKind::FilledBox && c.x1 == 0 && c.y1 == 0 && c.x2 == 1760 && c.y2 == 1800;
    });
    ASSERT_EQ(clears.size(), 2u);
    EXPECT_EQ(clears[1].first, 2);
    // Both screens draw a number cell at (440, 30) in fill 3. The second gets the digit "6" in
    // step 2, placed 5.5 px in as on exercise 1.
    const auto numbers = calls_where(visit, [](const DrawCall& c) {
        return c.kind == DrawKind::FilledBox && c.x1 == 440 && c.y1 == 30 && c.fill == 3;
    });
    ASSERT_EQ(numbers.size(), 2u);
    // Step 1 holds parts (1) and (2) in two columns at x 40 and 600. Step 2, on the cleared
    // screen, holds (3) and (4) at the same places.
    expect_fragments(visit, {
                                {1, 3, at(40, 80), "(1)"},
                                {1, 0, at(40, 130), "yはxに比例するから、"},
                                {1, 0, at(40, 180), "求める式を y=axとする。"},
                                {1, 0, at(40, 230), "x=2,y=6 を代入して"},
                                {1, 0, at(40, 280), "6=2a"},
                                {1, 0, at(40, 360), "a=ﾀ6/2ﾀ"},
                                {1, 0, at(40, 420), "a=3"},
                                {1, 5, at(67, 480), "答 y=3x"},
                                {1, 3, at(600, 80), "(2)"},
                                {1, 0, at(600, 130), "yはxに比例するから、"},
                                {1, 0, at(600, 180), "求める式を y=axとする。"},
                                {1, 0, at(600, 230), "x=-2,y=4 を代入して"},
                                {1, 0, at(600, 280), "4=-2a"},
                                {1, 0, at(600, 360), "a=ﾀ4/-2ﾀ"},
                                {1, 0, at(600, 420), "a=-2"},
                                {1, 5, at(627, 480), "答 y=-2x"},
                                {2, 13, at(440 + (38 - 27) / 2.0f, 30), "6"},
                                {2, 3, at(40, 80), "(3)"},
                                {2, 0, at(40, 130), "yはxに反比例するから、"},
                                {2, 0, at(40, 200), "求める式を y=ﾀa/xﾀとする。"},
                                {2, 0, at(40, 260), "x=2,y=6 を代入して"},
                                {2, 0, at(40, 330), "6=ﾀa/2ﾀ"},
                                {2, 0, at(40, 390), "a=6*2"},
                                {2, 0, at(40, 450), "a=12"},
                                {2, 5, at(67, 530), "答 y=ﾀ12/xﾀ"},
                                {2, 3, at(600, 80), "(4)"},
                                {2, 0, at(600, 130), "yはxに反比例するから、"},
                                {2, 0, at(600, 200), "求める式を y=ﾀa/xﾀとする。"},
                                {2, 0, at(600, 260), "x=-2,y=4 を代入して"},
                                {2, 0, at(600, 330), "4=ﾀa/-2ﾀ"},
                                {2, 0, at(600, 390), "a=4*(-2)"},
                                {2, 0, at(600, 450), "a=-8"},
                                {2, 5, at(627, 530), "答 y=-ﾀ8/xﾀ"},
                            });
}

// The five points at their pixels in their colours, each label's letter one blank right of the
// place 20 px left of and 40 px above the centre.
TEST(FuncoraSection4, Exercise7Points) {
    FuncoraRun run(open_page(4));
    const Visit visit = single_visit(run, 4);
    EXPECT_TRUE(visit.pauses.empty());
    struct Point {
        std::string letter;
        float x, y;
        int colour;
    };
    const std::vector<Point> points = {
        {"A", 1040, 290, 5}, {"B", 760, 250, 5}, {"C", 920, 130, 3}, {"D", 720, 410, 3}, {"E", 880, 330, 3}};
    // Circles whose x2 is 8 are taken as the points. They are matched to `points` by their
    // position in the log, so the points must be drawn in the order A to E.
    const auto circles = calls_where(visit, [](const DrawCall& c) { return c.kind == DrawKind::Circle && c.x2 == 8; });
    ASSERT_EQ(circles.size(), points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Point& p = points[k];
        EXPECT_EQ(std::vector<float>({circles[k].second.x1, circles[k].second.y1}), std::vector<float>({p.x, p.y}));
        EXPECT_EQ(circles[k].second.colour, p.colour);
        EXPECT_EQ(circles[k].second.pen.width, 3);
        // For A at (1040, 290), the fragment " A" starts at (1020, 250) in the point's own colour
        // 5.
        expect_fragments(visit, {{1, p.colour, at(p.x - 20, p.y - 40), " " + p.letter}});
    }
    // The coordinate list at x 121 in colour 5, with rows 54 px apart.
    expect_fragments(visit, {{1, 5, at(121, 90), "C(1,3)"}, {1, 5, at(121, 144), "D(-4,-4)"}, {1, 5, at(121, 198), "E(0,-2)"}});
}

// The formulas first; after the key the four graphs inside the frame, each labelled at the last
// dot inside it, "(4)" 60 px lower.
TEST(FuncoraSection4, Exercise8Graphs) {
    FuncoraRun run(open_page(5));
    const Visit visit = single_visit(run, 4);
    // One pause puts the formulas in step 1 and the graphs in step 2.
    EXPECT_EQ(visit.pauses.size(), 1u);
    expect_fragments(visit, {
                                {1, 0, at(121, 100), "(1) y=-4x "},
                                {1, 0, at(121, 170), "(2) y=ﾀ1/2ﾀx "},
                                {1, 0, at(121, 240), "(3) y=ﾀ8/xﾀ "},
                                {1, 0, at(121, 310), "(4) y=-ﾀ8/xﾀ "},
                            });
    // Circles whose x2 is 1 are the curves' dots. Every one must be in step 2, colour 3 and pen 5,
    // and lie inside the frame 520..1000 by 80..560, with 0.01 allowed for float error at the
    // right edge.
    const auto dots = calls_where(visit, [](const DrawCall& c) { return c.kind == DrawKind::Circle && c.x2 == 1; });
    ASSERT_FALSE(dots.empty());
    for (const auto& [step, dot] : dots) {
        EXPECT_EQ(step, 2);
        EXPECT_EQ(dot.colour, 3);
        EXPECT_TRUE(dot.y1 >= 80 && dot.y1 <= 560);
        EXPECT_TRUE(dot.x1 >= 520 && dot.x1 <= 1000.01f);
        EXPECT_EQ(dot.pen.width, 5);
    }
    struct Label {
        const char* text;
        float x, y;
    };
    // Each label is found by a text call "(" at its expected place: (1) at the frame's bottom edge
    // y 560, and (2) to (4) at its right edge x 1000.
    for (const Label& label : {Label{"(1)", 820, 560}, Label{"(2)", 1000, 200}, Label{"(3)", 1000, 290},
                               Label{"(4)", 1000, 410}}) {
        const auto found = calls_where(visit, [&](const DrawCall& c) {
            // A match within half a pixel is accepted, since these places follow computed curve
            // points rather than fixed numbers.
            return c.kind == DrawKind::Text && c.text == "(" && c.colour == 3 && std::abs(c.x1 - label.x) < 0.5f &&
                   std::abs(c.y1 - label.y) < 0.5f;
        });
        EXPECT_EQ(found.size(), 1u) << label.text;
    }
}

TEST(FuncoraSection4, Exercise9) {
    FuncoraRun run(open_page(6));
    const Visit visit = single_visit(run, 4);
    EXPECT_TRUE(visit.pauses.empty());
    // Exercise 9 has the same heading and number cell as exercise 1, with pen width 3.
    expect_cell_boxes(visit, {heading(1, 3), number(1, 440, 30, 3)});
    // Part (1) indents its working to x 121 and part (2) to x 694. Both are in step 1, as the page
    // has no pause.
    expect_fragments(visit, {
                                {1, 3, at(40, 90), "(1)"},
                                {1, 0, same_row(), "この紙の重さは枚数に比例するから"},
                                {1, 0, at(121, 140), "求める式を y=axとする。"},
                                {1, 0, at(121, 190), "x=500,y=2000 を代入して"},
                                {1, 0, at(121, 240), "2000=500a"},
                                {1, 0, at(121, 320), "a=ﾀ2000/500ﾀ"},
                                {1, 0, at(121, 380), "a=4"},
                                {1, 5, at(148, 440), "答 y=4x"},
                                {1, 3, at(694, 80), "(2)"},
                                {1, 0, same_row(), "y=4x に、"},
                                {1, 0, at(694, 130), "x=125 を代入して"},
                                {1, 0, at(694, 180), "y=4*125"},
                                {1, 0, at(694, 240), " =500"},
                                {1, 5, at(721, 300), "答 500g"},
                            });
}

TEST(FuncoraSection4, SecondVisitDrawsTheSamePage) {
    // Section 4 is chosen once, then each entry is chosen with its pauses answered, in two rounds.
    // Visit k and visit k + 6 are therefore the same entry.
    Keys keys = choose("4");
    for (int round = 0; round < 2; ++round) {
        for (int entry = 1; entry <= 6; ++entry) keys = keys + choose(std::to_string(entry)) + repeat("k", kPauses[entry]);
    }
    FuncoraRun run(keys);
    const std::vector<Visit> all = visits(run.log, submenu_text(4));
    ASSERT_EQ(all.size(), 12u);
    for (int page = 0; page < 6; ++page) EXPECT_TRUE(same_page_drawn(all[page], all[page + 6])) << "entry " << page + 1;
}

TEST(FuncoraSection4, CapturesOfFinishedPages) {
    for (int entry = 1; entry <= 6; ++entry) {
        // Each entry gets a fresh run from start-up with FuncoraRun's second argument set, and its
        // capture is checked against that run's own log.
        FuncoraRun run(open_page(entry), true);
        capture(run, "check_answer_" + std::to_string(entry));
        EXPECT_TRUE(page_shows_log(run.runtime, run.log)) << "entry " << entry;
    }
}

}  // namespace
