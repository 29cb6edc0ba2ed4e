// Section 1 of recipra, driven from start-up through the menus with scripted keys: each page's
// texts, places, colours, figures and key steps, the sub-menu over the finished page, the
// pictures of the finished pages, and the same pages on a second visit.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/figures/figure_globals.h"
#include "framework/globals.h"
#include "framework/runtime/runtime.h"
#include "framework/text/formula_text.h"
#include "framework/text/plain_text.h"
#include "tests/recipra/recipra_driver.h"
#include "tests/support/offscreen_fixture.h"
#include "tests/support/page_visits.h"
#include "tests/support/painted_page.h"

namespace {

using namespace recipra_testing;
using rt::DrawCall;
using rt::DrawKind;
using rt::DrawLog;
using testing_support::utf8;

const std::string kSubmenu = " ①P128　②性質　③Q１　④Q2　⑤問1　⑥終了";

// The keys that finish each page once it is open (every pause takes any key; the area-18
// page's exploration ends at once with Enter).
const Keys kPageKeys[] = {
    repeat(kAnyKey, 22), repeat(kAnyKey, 10),
    repeat(kAnyKey, 13), repeat(kAnyKey, 1) + Keys{rt::kEnterKey} + repeat(kAnyKey, 5),
    repeat(kAnyKey, 3),
};
// The key pauses of each page.
constexpr int kPagePauses[] = {22, 10, 13, 6, 3};

bool is_dot(const DrawCall& call, int colour) {
    return call.kind == DrawKind::Circle && call.x2 == 0.5f && call.colour == colour;
}

// Recipra run from start-up: main-menu entry 1 (section 1), then the keys.
struct ProgramRun : ScriptedRun<run_recipra> {
    explicit ProgramRun(const Keys& keys, bool with_page = false) : ScriptedRun(choose("1") + keys, with_page) {}
};

// How many calls of each step satisfy a test (index 0 unused).
template <class Test>
std::vector<int> count_by_step(const Visit& visit, int steps, Test test) {
    std::vector<int> counts(static_cast<std::size_t>(steps) + 1, 0);
    for (const auto& [step, call] : calls_where(visit, test)) ++counts.at(static_cast<std::size_t>(step));
    return counts;
}

// Every page: the right number of key pauses, a last step without a pause, and the sub-menu
// drawn over the finished page with no clear between.
TEST(Section1Pages, EachPageTakesItsKeysAndEndsUnderTheSubmenu) {
    for (int page = 1; page <= 5; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        ProgramRun run(choose(std::to_string(page)) + kPageKeys[page - 1]);
        const Visit visit = single_visit(run.log, kSubmenu);
        EXPECT_EQ(visit.pauses.size(), static_cast<std::size_t>(kPagePauses[page - 1]));
        // The page drew after its last pause, and nothing cleared it before the prompt.
        ASSERT_FALSE(visit.pauses.empty());
        const auto last_page_call =
            std::find_if(run.log.begin() + static_cast<long>(visit.pauses.back()) + 1,
                         run.log.begin() + static_cast<long>(visit.end),
                         [](const DrawCall& c) { return c.kind == DrawKind::Text && c.y1 < 640; });
        EXPECT_NE(last_page_call, run.log.begin() + static_cast<long>(visit.end))
            << "no text after the last pause";
        const auto page_clears = calls_where(visit, is_window_clear);
        ASSERT_EQ(page_clears.size(), 1u) << "one clear of the window, at the page's start";
        EXPECT_EQ(page_clears.front().first, 1);
    }
}

// P128: the sentence rows, the table, the questions and the definition, step by step.
TEST(Section1Pages, Area6PageTexts) {
    ProgramRun run(choose("1") + kPageKeys[0]);
    const Visit visit = single_visit(run.log, kSubmenu);
    expect_fragments(visit, {
                                {1, 7, at(40, 30), "面積が6cm^2の長方形をつくろう！ "},
                                {2, 0, at(40, 80), "横の長さを"},
                                {2, 3, same_row(), "xcm"},
                                {2, 0, at(40, 130), "縦の長さを"},
                                {2, 3, same_row(), "ycm"},
                                {2, 0, same_row(), "とするとき、"},
                                {16, 0, at(40, 310), "① yはxの関数ですか？"},
                                {17, 3, at(101, 360), "xの値を決めると、yの値は"},
                                {17, 3, at(101, 410), "1つに決まるから"},
                                {17, 5, same_row(30), "関数"},
                                {18, 0, at(40, 480), "② yをxの式で表すと"},
                                {19, 5, same_row(40), "y=ﾀ6/xﾀ"},
                                {20, 5, at(674, 100), "<反比例の関係とその性質>"},
                                {21, 0, at(674, 160), "① yがxの関数で、"},
                                {21, 5, same_row(), "y=ﾀa/xﾀ"},
                                {21, 0, at(708, 220), "と表されるとき、"},
                                {21, 5, at(708, 270), "yはxに反比例する"},
                                {21, 0, same_row(), "という。"},
                                {22, 0, at(674, 330), "② "},
                                {22, 3, same_row(), "y=ﾀa/xﾀ"},
                                {22, 0, same_row(), "の"},
                                {22, 3, same_row(), "a"},
                                {22, 0, same_row(), "を"},
                                {23, 5, same_row(), "比例定数"},
                                {23, 0, same_row(), "という。"},
                                {23, 3, at(708, 400), "(y=ﾀ6/xﾀ では 6)"},
                            });
}

// P128: the table is drawn empty in step 2, then y = 6/x is revealed one key after each
// rectangle: 6, 3, 2, 1.5, 1.2, 1.
TEST(Section1Pages, Area6PageTableRevealsEachValueAfterItsRectangle) {
    ProgramRun run(choose("1") + kPageKeys[0]);
    const Visit visit = single_visit(run.log, kSubmenu);
    std::size_t cursor = expect_cell(visit, visit.begin, {40, 190, 60, 50, 3, 15, 0, "x"}, 2);
    for (int k = 1; k <= 6; ++k) {
        cursor =
            expect_cell(visit, cursor, {100 + 70.0f * (k - 1), 190, 70, 50, 3, 15, 0, std::to_string(k)}, 2);
    }
    cursor = expect_cell(visit, cursor, {40, 240, 60, 50, 3, 13, 0, "y"}, 2);
    for (int k = 1; k <= 6; ++k)
        cursor = expect_cell(visit, cursor, {100 + 70.0f * (k - 1), 240, 70, 50, 3, 13, 5, ""}, 2);

    // Rectangle x (from the origin (760, 460) to its far corner) in step 2x + 1, its value in
    // step 2x + 2.
    struct Reveal {
        float corner_x, corner_y;
        const char* value;
    };
    const Reveal reveals[] = {{820, 100, "6"},    {880, 280, "3"},    {940, 340, "2"},
                              {1000, 370, "1.5"}, {1060, 388, "1.2"}, {1120, 400, "1"}};
    for (int x = 1; x <= 6; ++x) {
        SCOPED_TRACE("x = " + std::to_string(x));
        const Reveal& reveal = reveals[x - 1];
        const std::size_t rectangle =
            visit.find({filled_box_call(760, 460, reveal.corner_x, reveal.corner_y, 3, 13)}, cursor);
        ASSERT_NE(rectangle, std::string::npos) << visit.dump_all();
        EXPECT_EQ(visit.step_of(rectangle), 2 * x + 1);
        const DrawCall outline = {.kind = DrawKind::Box,
                                  .x1 = 760,
                                  .y1 = 460,
                                  .x2 = reveal.corner_x,
                                  .y2 = reveal.corner_y,
                                  .colour = 3};
        EXPECT_NE(visit.find({outline}, rectangle), std::string::npos);
        cursor = expect_cell(visit, rectangle, {100 + 70.0f * (x - 1), 240, 70, 50, 3, 13, 5, reveal.value}, 2 * x + 2);
    }
    // The 2 x 3 rectangle of step 1.
    const std::size_t first = visit.find({filled_box_call(760, 460, 880, 280, 3, 13)}, visit.begin);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(visit.step_of(first), 1);
}

// P128: the "1cm" marks (two arcs of 19 black dots) and "A" come with every rectangle; the
// "xcm" and "ycm" arcs (23 and 37 dots in colour 3) only in step 2; the figure area and then
// the right part are cleared from x = 640.
TEST(Section1Pages, Area6PageFigureMarks) {
    ProgramRun run(choose("1") + kPageKeys[0]);
    const Visit visit = single_visit(run.log, kSubmenu);
    const std::vector<int> black_dots =
        count_by_step(visit, 23, [](const DrawCall& c) { return is_dot(c, 0); });
    const std::vector<int> marked_dots =
        count_by_step(visit, 23, [](const DrawCall& c) { return is_dot(c, 3); });
    const std::vector<int> right_clears = count_by_step(visit, 23, [](const DrawCall& c) {
        return same_drawing(c, filled_box_call(640, 0, 2240, 1800, 15, 15));
    });
    const RenderedText label_a = render_text(fw::draw_text, 0, 746, 470, "A");
    for (int step = 1; step <= 23; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const bool rectangle_step = step == 1 || (step >= 3 && step <= 13 && step % 2 == 1);
        EXPECT_EQ(black_dots[step], rectangle_step ? 38 : 0);
        EXPECT_EQ(marked_dots[step], step == 2 ? 23 + 37 : 0);
        EXPECT_EQ(right_clears[step], (rectangle_step && step != 1) || step == 20 ? 1 : 0);
    }
    int labels = 0;
    for (std::size_t at = visit.find(label_a.calls, 0); at != std::string::npos;
         at = visit.find(label_a.calls, at + 1)) {
        ++labels;
    }
    EXPECT_EQ(labels, 7) << "\"A\" at (746, 470) with each of the seven rectangles";
    // The whole page is cleared 1600 wide.
    EXPECT_NE(visit.find({filled_box_call(0, 0, 1600, 1800, 15, 15)}, 0), std::string::npos);
}

// Properties: the table beside the heading with all values at once, then the properties and
// the definition, the last item without a pause.
TEST(Section1Pages, PropertiesPage) {
    ProgramRun run(choose("2") + kPageKeys[1]);
    const Visit visit = single_visit(run.log, kSubmenu);
    const RenderedText heading = render_text(fw::draw_text, 7, 40, 30, "y=ﾀ6/xﾀ");
    const float header_x = heading.end_x + 30;
    std::size_t cursor = expect_cell(visit, visit.begin, {header_x, 30, 60, 50, 3, 15, 0, "x"}, 1);
    for (int k = 1; k <= 6; ++k) {
        cursor = expect_cell(visit, cursor, {header_x + 60 + 70.0f * (k - 1), 30, 70, 50, 3, 15, 0, std::to_string(k)}, 1);
    }
    cursor = expect_cell(visit, cursor, {header_x, 80, 60, 50, 3, 13, 0, "y"}, 1);
    const char* values[] = {"6", "3", "2", "1.5", "1.2", "1"};
    for (int k = 1; k <= 6; ++k) {
        cursor = expect_cell(visit, cursor, {header_x + 60 + 70.0f * (k - 1), 80, 70, 50, 3, 13, 5, values[k - 1]}, 1);
    }
    expect_fragments(visit, {
                                {1, 7, at(40, 30), "y=ﾀ6/xﾀ"},
                                {2, 0, at(40, 150), "① xの値が2倍,3倍,…となると、"},
                                {2, 3, same_row(), "yの値は "},
                                {3, 3, same_row(), "ﾀ1/2ﾀ倍,ﾀ1/3ﾀ倍,…となる"},
                                {4, 0, at(40, 220), "② x*yの値は？"},
                                {5, 5, same_row(), "どこも 6"},
                                {6, 5, at(40, 290), "<反比例の関係とその性質>"},
                                {7, 0, at(40, 350), "① yがxの関数で、"},
                                {7, 5, same_row(), "y=ﾀa/xﾀ"},
                                {7, 0, same_row(), "と表されるとき、"},
                                {7, 5, same_row(), "yはxに反比例する"},
                                {7, 0, same_row(), "という。"},
                                {8, 0, at(40, 410), "② "},
                                {8, 3, same_row(), "y=ﾀa/xﾀ"},
                                {8, 0, same_row(), "の"},
                                {8, 3, same_row(), "a"},
                                {8, 0, same_row(), "を"},
                                {9, 5, same_row(), "比例定数"},
                                {9, 0, same_row(), "という。"},
                                {10, 0, at(40, 470), "③ xの値が"},
                                {10, 3, same_row(), "2倍、3倍…"},
                                {10, 0, same_row(), "になると、yの値は"},
                                {10, 3, same_row(), "ﾀ1/2ﾀ倍,ﾀ1/3ﾀ倍"},
                                {10, 0, same_row(), "…になる。"},
                                {11, 0, at(40, 530), "④ "},
                                {11, 3, same_row(), "xy"},
                                {11, 0, same_row(), "の値は"},
                                {11, 5, same_row(), "一定で、比例定数"},
                                {11, 0, same_row(), "になる。　"},
                                {11, 5, same_row(), "xy=a"},
                            });
}

// Q1: each label alone for a key, then its mark; the constants of ② and ④ one key later.
TEST(Section1Pages, FormulaQuizPage) {
    ProgramRun run(choose("3") + kPageKeys[2]);
    const Visit visit = single_visit(run.log, kSubmenu);
    expect_fragments(visit,
                     {
                         {1, 3, at(40, 30), "Q1 yがxに反比例するのはどれですか。比例定数も答えなさい。"},
                         {1, 0, at(40, 100), "①y=5x ,②y=ﾀ3/xﾀ ,③ﾀy/xﾀ=2 ,④xy=12 ,⑤y=3x^2"},
                         {2, 7, at(40, 170), "<考え方>"},
                         {2, 3, at(120, 220), "y=ﾀa/xﾀ か　xy=a の形をしていればよい。"},
                         {3, 0, at(40, 290), "①　"},
                         {4, 5, same_row(), "×"},
                         {5, 0, at(40, 360), "②　"},
                         {6, 5, same_row(), "○"},
                         {6, 0, same_row(), "　比例定数は、"},
                         {7, 5, same_row(), "3"},
                         {8, 0, at(40, 430), "③　"},
                         {9, 5, same_row(), "×"},
                         {10, 0, at(40, 500), "④　"},
                         {11, 5, same_row(), "○"},
                         {11, 0, same_row(), "　比例定数は、"},
                         {12, 5, same_row(), "12"},
                         {13, 0, at(40, 570), "⑤　"},
                         {14, 5, same_row(), "×"},
                     });
}

// The area-18 rectangle as drawn last: its outline 1-2-3-4-1 from the fixed bottom-left corner
// (900, 585), and its area label.
void expect_area18_rectangle(const Visit& visit, std::size_t from, float right, float top, float label_x,
                             float label_y) {
    const std::size_t outline =
        visit.find({line_call(900, top, 900, 585, 0), line_call(900, 585, right, 585, 0),
                    line_call(right, 585, right, top, 0), line_call(right, top, 900, top, 0)},
                   from);
    ASSERT_NE(outline, std::string::npos) << "no rectangle to (" << right << "," << top << ")\n"
                                          << visit.dump_all();
    const RenderedText label = render_text(fw::draw_text, 7, label_x, label_y, "18cm^2");
    EXPECT_NE(visit.find(label.calls, outline), std::string::npos)
        << "label at (" << label_x << "," << label_y << ")";
}

// Calls of the area-18 page that draw the rectangle's outline: four a drawing.
std::vector<std::size_t> rectangle_drawings(const Visit& visit) {
    std::vector<std::size_t> found;
    for (std::size_t i = visit.begin; i < visit.end; ++i) {
        const DrawCall& c = (*visit.log)[i];
        if (c.kind == DrawKind::Line && c.colour == 0 && c.x1 == 900 && c.x2 == 900 && c.y2 == 585)
            found.push_back(i);
    }
    return found;
}

// Q2: from width 6 the arrows reach every width from 2 to 9; the height follows as 18/x
// without rounding; the width stays within 2 to 9; other keys change nothing.
TEST(Section1Pages, Area18RectangleFollowsTheArrows) {
    struct Case {
        const char* name;
        Keys moves;
        float right, top, label_x, label_y;
        int drawings;  // the first drawing, and one per arrow key
    };
    const std::string right = rt::kRightKey, left = rt::kLeftKey;
    const Case cases[] = {
        {"Enter at once", {}, 1110, 480, 964.5f, 507.5f, 1},
        {"width 7", {right}, 1145, 495, 982, 515, 2},
        {"width 8", repeat(right, 2), 1180, 506.25f, 999.5f, 520.625f, 3},
        {"width 9", repeat(right, 3), 1215, 515, 1017, 525, 4},
        {"a right arrow more at 9", repeat(right, 4), 1215, 515, 1017, 525, 5},
        {"width 5", {left}, 1075, 459, 947, 497, 2},
        {"width 4", repeat(left, 2), 1040, 427.5f, 929.5f, 481.25f, 3},
        {"width 3", repeat(left, 3), 1005, 375, 912, 455, 4},
        {"width 2", repeat(left, 4), 970, 270, 894.5f, 402.5f, 5},
        {"left arrows more at 2", repeat(left, 6), 970, 270, 894.5f, 402.5f, 7},
        {"there and back", {right, right, left, left, left}, 1075, 459, 947, 497, 6},
        {"other keys ignored", {"a", "7", rt::kUpKey, " "}, 1110, 480, 964.5f, 507.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run(choose("4") + Keys{kAnyKey} + c.moves + Keys{rt::kEnterKey} + repeat(kAnyKey, 5));
        const Visit visit = single_visit(run.log, kSubmenu);
        EXPECT_EQ(visit.pauses.size(), 6u);
        const std::vector<std::size_t> drawings = rectangle_drawings(visit);
        ASSERT_EQ(drawings.size(), static_cast<std::size_t>(c.drawings));
        expect_area18_rectangle(visit, drawings.back() - 1, c.right, c.top, c.label_x, c.label_y);
        // One message box per key of the exploration; each drawing wipes the grid frame first.
        const auto boxes = calls_where(visit, [](const DrawCall& call) {
            return same_drawing(call, filled_box_call(16, 657, 496, 693, 13, 4));
        });
        EXPECT_EQ(boxes.size(), c.moves.size() + 1);
        const auto wipes = calls_where(visit, [](const DrawCall& call) {
            return same_drawing(call, filled_box_call(760, 200, 1215, 585, 15, 15));
        });
        EXPECT_EQ(wipes.size(), static_cast<std::size_t>(c.drawings));
        // The exploration is step 2: the first drawing belongs to step 1, the others to step 2.
        EXPECT_EQ(visit.step_of(drawings.front()), 1);
        if (drawings.size() > 1) {
            EXPECT_EQ(visit.step_of(drawings.back()), 2);
        }
    }
}

// Q2: the grid of set-up, the question and the reasoning after the exploration.
TEST(Section1Pages, Area18PageTexts) {
    ProgramRun run(choose("4") + Keys{kAnyKey, rt::kRightKey, rt::kEnterKey} + repeat(kAnyKey, 5));
    const Visit visit = single_visit(run.log, kSubmenu);
    expect_fragments(visit,
                     {
                         {1, 3, at(40, 30), "Q2 次の場合yはxに反比例しますか。また、比例定数も答えなさい。"},
                         {1, 0, at(40, 80), "面積18cm^2 の長方形の 横をxcm,縦をycm とするとき"},
                         {3, 3, at(40, 150), "<考え方>"},
                         {3, 7, same_row(), "式に表し、y=ﾀa/xﾀの形かどうかを調べる。"},
                         {4, 0, at(40, 220), "x*y=18 で　"},
                         {5, 3, same_row(), "y=ﾀ18/xﾀ だから"},
                         {5, 5, same_row(), "yはxに反比例する。"},
                         {5, 0, at(40, 290), "比例定数は、"},
                         {6, 5, same_row(), "18"},
                         {6, 3, same_row(), "(面積)"},
                         {7, 7, at(40, 370), "教科書P130 問1　をやろう。"},
                     });
    // The grid of 13 x 11 cells of 35 px from (760, 200), before the first drawing wipes it.
    const auto grid_lines = calls_where(visit, [](const DrawCall& c) {
        return c.kind == DrawKind::Line && (c.colour == 3 || c.colour == 14) &&
               ((c.x1 == c.x2 && c.y1 != c.y2) || (c.y1 == c.y2 && c.x1 != c.x2)) && c.x1 >= 760 &&
               c.y1 >= 200;
    });
    EXPECT_EQ(grid_lines.size(), 14u + 12u);
    // The rectangle's marks: 19 dots over the top side and 19 left of the left side, colour 3.
    const std::vector<int> dots = count_by_step(visit, 7, [](const DrawCall& c) { return is_dot(c, 3); });
    EXPECT_EQ(dots[1], 38);
    EXPECT_EQ(dots[2], 38);
}

// A new visit starts from width 6 again, whatever the last one left.
TEST(Section1Pages, Area18PageStartsAtWidth6OnEveryVisit) {
    const Keys page = choose("4") + Keys{kAnyKey};
    const Keys finish = Keys{rt::kEnterKey} + repeat(kAnyKey, 5);
    ProgramRun run(page + repeat(rt::kLeftKey, 3) + finish + page + finish);
    const std::vector<Visit> all = visits(run.log, kSubmenu);
    ASSERT_EQ(all.size(), 2u);
    const std::vector<std::size_t> drawings = rectangle_drawings(all[1]);
    ASSERT_EQ(drawings.size(), 1u);
    expect_area18_rectangle(all[1], drawings.front() - 1, 1110, 480, 964.5f, 507.5f);
}

// Exercise 1: the answers and the triangle; answer (2) 80 below the constant 50 whatever the
// figure drew; no key pause at the end.
TEST(Section1Pages, Exercise1PageTexts) {
    ProgramRun run(choose("5") + kPageKeys[4]);
    const Visit visit = single_visit(run.log, kSubmenu);
    expect_fragments(visit, {
                                {1, 3, at(40, 30), "問1 解答"},
                                {2, 0, at(40, 100), "(1) "},
                                {2, 3, same_row(), "y=ﾀ50/xﾀ だから"},
                                {2, 5, same_row(), "yはxに反比例する。"},
                                {2, 0, at(121, 170), "　比例定数は、"},
                                {2, 5, same_row(), "50"},
                                {3, 3, at(920, 150), "18cm^2"},
                                {4, 0, at(40, 250), "(2) x*y*ﾀ1/2ﾀ=18  xy=36"},
                                {4, 3, at(121, 320), " y=ﾀ36/xﾀ だから"},
                                {4, 5, same_row(), "yはxに反比例する。"},
                                {4, 0, at(121, 390), "　比例定数は、"},
                                {4, 5, same_row(), "36"},
                            });
}

// Exercise 1's figure: no grid; the triangle's three sides and no other line, also after the
// area-18 page has left its sizes and corners in the figure points; the dotted height (181
// dots on x = 860 from y 150 to 330) and the 19 dots under the base.
TEST(Section1Pages, Exercise1TriangleDrawsOnlyItsOwnPoints) {
    const Keys area18 = choose("4") + Keys{kAnyKey, rt::kRightKey, rt::kEnterKey} + repeat(kAnyKey, 5);
    const Keys runs[] = {choose("5") + kPageKeys[4], area18 + choose("5") + kPageKeys[4],
                         choose("1") + kPageKeys[0] + choose("5") + kPageKeys[4]};
    for (const Keys& keys : runs) {
        ProgramRun run(keys);
        const std::vector<Visit> all = visits(run.log, kSubmenu);
        ASSERT_FALSE(all.empty());
        const Visit& visit = all.back();
        const auto lines =
            calls_where(visit, [](const DrawCall& c) { return c.kind == DrawKind::Line && c.y1 < 640; });
        std::vector<DrawCall> figure_lines;
        for (const auto& [step, call] : lines) {
            if (step == 3) figure_lines.push_back(call);
        }
        ASSERT_EQ(figure_lines.size(), 3u) << visit.dump_all();
        EXPECT_TRUE(same_drawing(figure_lines[0], line_call(860, 150, 800, 330, 0)));
        EXPECT_TRUE(same_drawing(figure_lines[1], line_call(800, 330, 1040, 330, 0)));
        EXPECT_TRUE(same_drawing(figure_lines[2], line_call(1040, 330, 860, 150, 0)));
        for (const DrawCall& side : figure_lines) EXPECT_EQ(side.pen.width, 5);
        const auto dots = calls_where(visit, [](const DrawCall& c) { return is_dot(c, 3); });
        int height_dots = 0, base_dots = 0;
        for (const auto& [step, dot] : dots) {
            EXPECT_EQ(step, 3);
            if (dot.x1 > 859.9f && dot.x1 < 860.1f && dot.y1 >= 149.9f && dot.y1 <= 330.1f) {
                ++height_dots;
            } else if (dot.y1 >= 329.9f && dot.y1 <= 350.1f) {
                ++base_dots;
            }
        }
        EXPECT_EQ(height_dots, 181);
        EXPECT_EQ(base_dots, 19);
        EXPECT_EQ(dots.size(), 200u);
    }
}

// Every page twice in one run, in menu order: each second visit draws exactly what the first
// drew (the opening clear is drawn with the width the page before left, so its pen is not
// compared).
TEST(Section1Pages, SecondVisitDrawsTheSamePages) {
    const Keys area18_moves = {rt::kRightKey, rt::kLeftKey, rt::kLeftKey};
    Keys keys;
    for (int round = 0; round < 2; ++round) {
        for (int page = 1; page <= 5; ++page) {
            Keys page_keys = kPageKeys[page - 1];
            if (page == 4) page_keys.insert(page_keys.begin() + 1, area18_moves.begin(), area18_moves.end());
            keys = keys + choose(std::to_string(page)) + page_keys;
        }
    }
    ProgramRun run(keys);
    const std::vector<Visit> all = visits(run.log, kSubmenu);
    ASSERT_EQ(all.size(), 10u);
    for (int page = 1; page <= 5; ++page) {
        EXPECT_TRUE(same_page_drawn(all[static_cast<std::size_t>(page - 1)], all[static_cast<std::size_t>(page + 4)]))
            << "page " << page;
    }
}

// The section's aim on the page that the menu cleared, and the sub-menu line under it at once.
TEST(Section1Shell, AimAndSubmenu) {
    ProgramRun run({});
    const RenderedText heading = render_text(fw::draw_text, 3, 44, 240, "<めあて>");
    const RenderedText first = render_text(
        fw::draw_text, 0, 76, 305, "1 面積が一定な長方形の縦と横の関係から、反比例の関係を調べよう。");
    const RenderedText second = render_text(fw::draw_text, 0, 76, 370, "2 反比例の関係を式に表そう。");
    const std::size_t a = find_run(run.log, heading.calls);
    const std::size_t b = find_run(run.log, first.calls, a);
    const std::size_t c = find_run(run.log, second.calls, b);
    ASSERT_NE(c, std::string::npos) << dump(run.log);
    const std::vector<std::size_t> prompts = submenu_prompts(run.log, kSubmenu);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_GT(prompts.front(), c);
    EXPECT_EQ(std::count_if(run.log.begin() + static_cast<long>(c), run.log.end(), is_key_pause_box), 0);
}

// Entries outside 1 to 6 ask again over the same page; 6 goes back to the main menu, whose
// entry 1 shows the aim again.
TEST(Section1Shell, OutOfRangeAsksAgainAndSixLeaves) {
    ProgramRun run(choose("7") + choose("0") + choose("-1") + choose("6") + choose("1"));
    EXPECT_EQ(submenu_prompts(run.log, kSubmenu).size(), 5u) << "three refused entries, then the section anew";
    const RenderedText heading = render_text(fw::draw_text, 3, 44, 240, "<めあて>");
    const std::size_t first = find_run(run.log, heading.calls);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(find_run(run.log, heading.calls, first + 1), std::string::npos) << "the aim again on re-entry";
}

// A fraction typed at the sub-menu is read as its quotient: 6/2 opens entry 3.
TEST(Section1Shell, FractionChoosesByItsValue) {
    ProgramRun run(Keys{"6", "/", "2", rt::kEnterKey});
    const RenderedText question =
        render_text(fw::draw_text, 3, 40, 30, "Q1 yがxに反比例するのはどれですか。比例定数も答えなさい。");
    EXPECT_NE(find_run(run.log, question.calls), std::string::npos);
}

// Pictures of each page at its last step, with the sub-menu drawn over it, for review; each page
// shows what its log drew.
TEST(Section1Pages, CapturesOfFinishedPages) {
    const char* names[] = {"area6_rectangles", "properties", "formula_quiz", "area18_rectangle",
                           "exercise1_answers"};
    for (int page = 1; page <= 5; ++page) {
        Keys keys = kPageKeys[page - 1];
        if (page == 4) keys.insert(keys.begin() + 1, {rt::kRightKey, rt::kRightKey});
        ProgramRun run(choose(std::to_string(page)) + keys, true);
        run.capture(std::string("recipra_section1_") + names[page - 1]);
        EXPECT_TRUE(page_shows_log(run.runtime, run.log)) << names[page - 1];
    }
}

}  // namespace
