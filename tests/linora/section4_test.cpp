// Section 4 of linora (graphs of y=ax), driven from start-up with scripted keys: every page's
// texts, tables, points, lines and arrows in their steps, the width that the plotting answers
// inherit, and each page drawn alike on a second visit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "framework/text/formula_text.h"
#include "tests/linora/linora_driver.h"
#include "tests/support/painted_page.h"

namespace {

using namespace linora_testing;

// The keys that finish each page once it is open: one per pause.
constexpr std::array<int, 8> kPagePauses = {62, 4, 24, 17, 9, 9, 11, 0};
// Takes one any-key press per pause, read from kPagePauses at index page-1, so page must be from 1
// to 8. For example, page 3 gets 24 presses, while page 8 has no pauses and gets none.
Keys page_keys(int page) { return repeat(kAnyKey, kPagePauses[static_cast<std::size_t>(page - 1)]); }
// From start-up, chooses section 4 and then the page by its number, and then supplies exactly that
// page's presses. The run should therefore end with no keys left over.
Keys open_page(int page) { return choices({"4", std::to_string(page)}) + page_keys(page); }

// Reads the page visit that follows the kGraphMenu sub-menu in the log. Tests that use it open a
// single page per run, while tests that open several pages use visits instead.
Visit visit_of(const ProgramRun& run) { return single_visit(run.log, kGraphMenu); }

// The steps in which dots of one radius and colour fall, with their count per step.
std::vector<std::pair<int, int>> dots_per_step(const Visit& visit, float radius, int colour) {
    // Dots come back in log order, so all dots of one step sit next to each other. Each new step
    // opens a pair and later dots of that step raise its count. For example, dots in steps 13, 13
    // and 14 give {{13,2},{14,1}}. Steps without a matching dot never appear, so the expected
    // lists can skip steps.
    std::vector<std::pair<int, int>> counts;
    for (const auto& [step, dot] : points(visit, radius, colour)) {
        if (counts.empty() || counts.back().first != step) counts.emplace_back(step, 0);
        ++counts.back().second;
    }
    return counts;
}

// Every dot of a graph (radius 1) lies within the frame's vertical extent.
void expect_lines_inside(const Visit& visit, float top, float bottom) {
    // For circle calls, x2 holds the radius, so this picks every radius-1 circle of any colour.
    // Only the vertical position is checked, and ASSERT stops at the first dot that falls outside.
    for (const auto& [step, dot] :
         calls_where(visit, [](const DrawCall& c) { return c.kind == DrawKind::Circle && c.x2 == 1; })) {
        ASSERT_TRUE(dot.y1 >= top && dot.y1 <= bottom) << rt::describe(dot);
    }
}

// Each page takes its keys, draws after its last pause and is ended by the sub-menu line.
TEST(GraphPages, EachPageTakesItsKeys) {
    // Each page runs in a fresh ProgramRun, so a failure on one page cannot shift the keys of the
    // next.
    for (int page = 1; page <= 8; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        ProgramRun run(open_page(page));
        const Visit visit = visit_of(run);
        // The visit must pause exactly as often as kPagePauses says. With keys_left at zero, this
        // shows that the table and the pages agree on how many keys each page waits for.
        EXPECT_EQ(visit.pauses.size(),
                  static_cast<std::size_t>(kPagePauses[static_cast<std::size_t>(page - 1)]));
        EXPECT_EQ(run.runtime.keys_left(), 0u);
    }
}

// --- y = 2x ------------------------------------------------------------------------------------

TEST(PlotY2x, TablesRevealOneValuePerKey) {
    ProgramRun run(open_page(1));
    const Visit visit = visit_of(run);
    // Each cell is given as left, top, width, height, three colour-like numbers and its text,
    // followed by the step it must appear in. Every call passes the returned cursor on, so the
    // cells must come in this order in the log.
    std::size_t cursor = expect_cell(visit, visit.begin, {40, 90, 58, 50, 3, 15, 0, "x"}, 1);
    cursor = expect_cell(visit, cursor, {98, 90, 58, 50, 3, 15, 0, "…"}, 1);
    // Cells are 58 wide, with x = -4 at left 156. So x = 0 lands at 388, x = 4 at 620, and the
    // closing "…" at 620 + 58 = 678.
    for (int x = -4; x <= 4; ++x)
        cursor =
            expect_cell(visit, cursor, {156 + 58.0f * (x + 4), 90, 58, 50, 3, 15, 0, std::to_string(x)}, 1);
    cursor = expect_cell(visit, cursor, {678, 90, 58, 50, 3, 15, 0, "…"}, 1);
    cursor = expect_cell(visit, cursor, {40, 140, 58, 50, 3, 15, 0, "y"}, 1);
    cursor = expect_cell(visit, cursor, {98, 140, 58, 50, 3, 15, 0, "…"}, 1);
    // The y row is first drawn empty in step 1. The values below redraw the same boxes with the
    // seventh field set to 5.
    for (int x = -4; x <= 4; ++x)
        cursor = expect_cell(visit, cursor, {156 + 58.0f * (x + 4), 140, 58, 50, 3, 15, 0, ""}, 1);
    cursor = expect_cell(visit, cursor, {678, 140, 58, 50, 3, 15, 0, "…"}, 1);
    // Each value two keys after the axes for the first, one more key for each next one.
    for (int x = -4; x <= 4; ++x)
        cursor = expect_cell(visit, cursor,
                             {156 + 58.0f * (x + 4), 140, 58, 50, 3, 15, 5, std::to_string(2 * x)}, x + 7);

    // These are the eight half-unit x values. They are split into two tables of four cells 90
    // wide, the first at rows 260/310 and the second at rows 360/410, and all their frames and
    // headers come in step 24.
    const char* half_x[] = {"-3.5", "-2.5", "-1.5", "-0.5", "0.5", "1.5", "2.5", "3.5"};
    cursor = expect_cell(visit, cursor, {40, 260, 58, 50, 3, 15, 0, "x"}, 24);
    cursor = expect_cell(visit, cursor, {98, 260, 58, 50, 3, 15, 0, "…"}, 24);
    for (int i = 1; i <= 4; ++i)
        cursor =
            expect_cell(visit, cursor, {156 + 90.0f * (i - 1), 260, 90, 50, 3, 15, 0, half_x[i - 1]}, 24);
    cursor = expect_cell(visit, cursor, {40, 310, 58, 50, 3, 15, 0, "y"}, 24);
    cursor = expect_cell(visit, cursor, {98, 310, 58, 50, 3, 15, 0, "…"}, 24);
    cursor = expect_cell(visit, cursor, {156, 310, 90, 50, 3, 15, 0, ""}, 24);
    cursor = expect_cell(visit, cursor, {40, 360, 58, 50, 3, 15, 0, "x"}, 24);
    for (int i = 5; i <= 8; ++i)
        cursor = expect_cell(visit, cursor, {98 + 90.0f * (i - 5), 360, 90, 50, 3, 15, 0, half_x[i - 1]}, 24);
    cursor = expect_cell(visit, cursor, {458, 360, 90, 50, 3, 15, 0, "…"}, 24);
    cursor = expect_cell(visit, cursor, {40, 410, 58, 50, 3, 15, 0, "y"}, 24);
    cursor = expect_cell(visit, cursor, {458, 410, 90, 50, 3, 15, 0, "…"}, 24);
    // Value i is 2*i - 9, which is twice half_x[i-1]: i = 1 gives -7 for -3.5, and i = 8 gives 7
    // for 3.5. Value i is revealed in step 25 + i, so steps 26 to 33 in turn.
    for (int i = 1; i <= 8; ++i) {
        // The first four cells start at 156 and the last four at 98, which is where the second
        // table's x row begins. So i = 4 sits at 426 and i = 5 at 98.
        const float left = i < 5 ? 156 + 90.0f * (i - 1) : 98 + 90.0f * (i - 5);
        cursor =
            expect_cell(visit, cursor,
                        {left, i < 5 ? 310.0f : 410.0f, 90, 50, 3, 15, 5, std::to_string(2 * i - 9)}, 25 + i);
    }
}

TEST(PlotY2x, TextsAndAxes) {
    ProgramRun run(open_page(1));
    const Visit visit = visit_of(run);
    // A frame gives the origin first and then the two opposite corners. The figure is centred on
    // (936, 300) and spans 756..1116 by 30..570.
    const std::size_t axes = find_axes(visit, {936, 300, 756, 30, 1116, 570});
    ASSERT_NE(axes, std::string::npos) << visit.dump_all();
    EXPECT_EQ(visit.step_of(axes), 1);
    expect_fragments(visit, {
                                {1, 3, at(40, 30), "y=2x のグラフをかこう。"},
                                {23, 7, at(40, 200), "0.5おきに点をとろう。"},
                                {62, 5, at(40, 470), "y=2x のグラフは直線になる。"},
                                {62, 3, at(40, 520), "y=2x を満たす点の集まり"},
                                {63, 7, at(40, 570), "教科書P124 問1 をしなさい。"},
                            });
}

// Whole points one per key (x = 0 to 4, then -4 to -1), the 0.5 steps one per key, the
// quarter steps one per key, then 73 and 181 points at once; all on y = 2x.
TEST(PlotY2x, PointsGrowDenser) {
    ProgramRun run(open_page(1));
    const Visit visit = visit_of(run);
    std::vector<std::pair<int, int>> expected5;
    // Step 18 has no radius-5 dot, which separates x = 0..4 (steps 13 to 17) from x = -4..-1
    // (steps 19 to 22).
    for (int step : {13, 14, 15, 16, 17, 19, 20, 21, 22}) expected5.emplace_back(step, 1);
    for (int step = 35; step <= 42; ++step) expected5.emplace_back(step, 1);
    EXPECT_EQ(dots_per_step(visit, 5, 3), expected5);
    std::vector<std::pair<int, int>> expected4;
    // Sixteen quarter-step dots come one per key in steps 43 to 58. Step 59 draws none, and steps
    // 60 and 61 add 73 and 181 dots in one go each.
    for (int step = 43; step <= 58; ++step) expected4.emplace_back(step, 1);
    expected4.emplace_back(60, 73);
    expected4.emplace_back(61, 181);
    EXPECT_EQ(dots_per_step(visit, 4, 3), expected4);
    for (float radius : {5.0f, 4.0f}) {
        for (const auto& [step, dot] : points(visit, radius, 3)) {
            // The scale is 30 px per unit on x and on y. A dot on y = 2x therefore lies 60 px
            // higher for each unit right of 936; for example, x = 2 at 996 must sit at y 180.
            const float x = (dot.x1 - 936) / 30;
            EXPECT_NEAR(dot.y1, 300 - 60 * x, 0.01f) << rt::describe(dot);
            EXPECT_EQ(dot.pen.width, 5);
        }
    }
    const auto whole = points(visit, 5, 3);
    // Index 5 is the sixth whole point. The first five are x = 0..4, so this one is x = -4, at 936
    // - 4*30 = 816.
    EXPECT_EQ(whole.front().second.x1, 936);  // x = 0 first
    EXPECT_EQ(whole[5].second.x1, 816);       // then x = -4
}

// --- Answers of questions 1 and 2, y = -2x ------------------------------------------------------

// The points of question 1 take the width in force when the page opens.
TEST(PlotAnswer, PointsTakeTheInheritedWidth) {
    // before is the key script played inside section 4 ahead of opening page 2. width is the pen
    // width that page 2's question-1 dots must then carry.
    struct Case {
        Keys before;
        float width;
    };
    const Case cases[] = {
        {{}, 3},                          // first page after start-up
        {choose("3") + page_keys(3), 5},  // after another page of the section
        {choose("2") + page_keys(2), 7},  // after itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width));
        // The run opens section 4, plays the earlier page if there is one, and then opens page 2.
        // all.back() is therefore always the page-2 visit under test.
        ProgramRun run(choose("4") + c.before + choose("2") + page_keys(2));
        const std::vector<Visit> all = visits(run.log, kGraphMenu);
        ASSERT_FALSE(all.empty());
        const Visit& visit = all.back();
        // Page 2 has four pauses, so it has steps 1 to 5. Its radius-3 dots come as 11, 21 and 41
        // in steps 2 to 4, whatever page came before.
        EXPECT_EQ(dots_per_step(visit, 3, 5), (std::vector<std::pair<int, int>>{{2, 11}, {3, 21}, {4, 41}}));
        for (const auto& [step, dot] : points(visit, 3, 5)) ASSERT_EQ(dot.pen.width, c.width);
        // The radius-1 dots of the line all come in step 5 at width 7 in every case. Only the
        // earlier points vary with the case.
        for (const auto& [step, dot] : calls_where(visit, [](const DrawCall& d) { return is_dot(d, 1, 5); })) {
            ASSERT_EQ(step, 5);
            ASSERT_EQ(dot.pen.width, 7);
        }
        EXPECT_NE(find_label(visit, "y=1.5x", 5, 760, 30, 3), std::string::npos);
    }
}

TEST(PlotYMinus2x, TableLinesAndPoints) {
    ProgramRun run(open_page(3));
    const Visit visit = visit_of(run);
    // The origin is (976, 270). The frame spans 796..1156 horizontally and 30..510 vertically.
    ASSERT_NE(find_axes(visit, {976, 270, 796, 30, 1156, 510}), std::string::npos) << visit.dump_all();
    // The second heading starts 20 px after the end of the first, measured by rendering the first
    // with the same text routine.
    const float heading_end = render_text(fw::draw_text, 3, 40, 30, "y=-2x のグラフをかこう。").end_x;
    expect_fragments(visit, {
                                {1, 3, at(40, 30), "y=-2x のグラフをかこう。"},
                                {1, 0, at(heading_end + 20, 30), "y=-2x"},
                                {25, 7, at(40, 230), "教科書P125 問2 をしなさい。"},
                            });
    // The check starts at the y row's closing "…" and skips the cells already covered on page 1.
    // The values that follow are -2x, revealed in step x + 7.
    std::size_t cursor = expect_cell(visit, visit.begin, {678, 140, 58, 50, 3, 15, 0, "…"}, 1);
    for (int x = -4; x <= 4; ++x)
        cursor = expect_cell(visit, cursor,
                             {156 + 58.0f * (x + 4), 140, 58, 50, 3, 15, 5, std::to_string(-2 * x)}, x + 7);
    std::vector<std::pair<int, int>> expected;
    for (int step = 13; step <= 21; ++step) expected.emplace_back(step, 1);
    // After nine whole points one per key (steps 13 to 21), the page adds 17, 33 and then 801
    // points, each batch in a single step.
    expected.insert(expected.end(), {{22, 17}, {23, 33}, {24, 801}});
    EXPECT_EQ(dots_per_step(visit, 3, 5), expected);
    EXPECT_NE(find_label(visit, "y=2x", 3, 946, 30, 3), std::string::npos);
    EXPECT_NE(find_label(visit, "y=-2x", 5, 1096, 510, 3), std::string::npos);
    expect_lines_inside(visit, 30, 510);
    // The line y=-2x follows its last points with no key between.
    const auto line_dots = calls_where(visit, [](const DrawCall& d) { return is_dot(d, 1, 5); });
    ASSERT_FALSE(line_dots.empty());
    // The first radius-1 dot of the line falls in step 24, the same step as the 801 points. No
    // pause separates the points from the line.
    EXPECT_EQ(line_dots.front().first, 24);
}

TEST(GraphRule, LinesPointsAndTheRule) {
    ProgramRun run(open_page(4));
    const Visit visit = visit_of(run);
    // The origin is (860, 300). The frame spans 680..1040 by 30..570.
    ASSERT_NE(find_axes(visit, {860, 300, 680, 30, 1040, 570}), std::string::npos) << visit.dump_all();
    EXPECT_NE(find_label(visit, "y=-2x", 3, 845, 570, 3), std::string::npos);
    EXPECT_NE(find_label(visit, "y=-1.5x", 5, 1040, 570, 3), std::string::npos);
    std::vector<std::pair<int, int>> expected;
    // Thirteen points come one per key in steps 3 to 15, and steps 16 onward draw no radius-3
    // dots.
    for (int step = 3; step <= 15; ++step) expected.emplace_back(step, 1);
    EXPECT_EQ(dots_per_step(visit, 3, 5), expected);
    expect_fragments(visit, {
                                {1, 3, at(40, 30), "問2 解答"},
                                {17, 3, at(40, 130), "比例のグラフは"},
                                {17, 5, same_row(), "原点を通る直線"},
                                {18, 5, at(40, 200), "<比例のグラフのかきかた>"},
                                {18, 3, at(40, 250), "原点以外に通る1点をみつけ、原点と結ぶ"},
                            });
}

// --- Lines through a lattice point ---------------------------------------------------------------

TEST(ThroughPoint, ExampleStepByStep) {
    ProgramRun run(open_page(5));
    const Visit visit = visit_of(run);
    // The origin is (890, 340), and the dots below imply 35 px per unit.
    ASSERT_NE(find_axes(visit, {890, 340, 680, 60, 1100, 620}), std::string::npos) << visit.dump_all();
    expect_fragments(visit, {
                                {1, 3, at(40, 30), "例1 次の比例のグラフをかきなさい。"},
                                {1, 3, at(40, 100), "① "},
                                {1, 0, same_row(), "y=-3x    "},
                                {1, 3, same_row(), "② "},
                                {1, 0, same_row(), "y=ﾀ4/3ﾀx"},
                                {2, 5, at(40, 170), "原点以外に通る1点をみつけ、原点と結ぶ"},
                                {3, 3, at(40, 230), "① "},
                                {3, 0, same_row(), "x=2 のときy=-6 だから"},
                                {4, 0, at(74, 280), "グラフは"},
                                {4, 3, same_row(), "(2,-6)"},
                                {4, 0, same_row(), "を通る直線"},
                                {6, 3, at(40, 350), "② "},
                                {6, 5, same_row(), "xもyも整数になる点をさがす"},
                                {7, 0, at(74, 420), "x=3 のときy=ﾀ4/3ﾀ*3=4 だから"},
                                {8, 0, at(74, 480), "グラフは"},
                                {8, 3, same_row(), "(3,4)"},
                                {8, 0, same_row(), "を通る直線"},
                                {10, 7, at(40, 550), "教科書P126 問3 をしなさい。"},
                            });
    // (2, -6) maps to 890 + 2*35 = 960 and 340 + 6*35 = 550. (3, 4) maps to 890 + 3*35 = 995 and
    // 340 - 4*35 = 200.
    const std::size_t first = visit.find({circle_call(960, 550, 6, 3, false)}, visit.begin);
    const std::size_t second = visit.find({circle_call(995, 200, 6, 5, false)}, visit.begin);
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(visit.step_of(first), 4);
    EXPECT_EQ(visit.step_of(second), 8);
    EXPECT_NE(find_label(visit, "y=-3x", 3, 983, 530, 3), std::string::npos);
    EXPECT_NE(find_label(visit, "y=ﾀ4/3ﾀx", 5, 1100, 60, 3), std::string::npos);
    expect_lines_inside(visit, 60, 620);
}

TEST(FourLines, EachLineAfterItsPoint) {
    ProgramRun run(open_page(6));
    const Visit visit = visit_of(run);
    // The origin is (560, 340), and the frame spans 320..800 on both axes.
    ASSERT_NE(find_axes(visit, {560, 340, 320, 100, 800, 580}), std::string::npos) << visit.dump_all();
    struct Answer {
        float px, py;
        const char* label;
        float label_x, label_y;
    };
    // At 40 px per unit, the points are (1,3), (1,-1), (4,3) and (2,-1). For example, (720, 220)
    // is 160 px right and 120 px up of the origin. Each point lies on its own line.
    const Answer answers[] = {{600, 220, "(1)y=3x", 640, 100},
                              {600, 380, "(2)y=-x", 800, 580},
                              {720, 220, "(3)y=ﾀ3/4ﾀx", 800, 160},
                              {640, 380, "(4)y=-ﾀ1/2ﾀx", 800, 410}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(answers[k].label);
        const std::size_t point = visit.find({circle_call(answers[k].px, answers[k].py, 6, 5, false)}, visit.begin);
        ASSERT_NE(point, std::string::npos);
        // Points come in steps 2, 4, 6 and 8, so each answer's point gets its own key.
        EXPECT_EQ(visit.step_of(point), 2 + 2 * k);
        EXPECT_NE(find_label(visit, answers[k].label, 3, answers[k].label_x, answers[k].label_y, 3),
                  std::string::npos);
    }
    expect_fragments(visit, {{1, 7, at(40, 30), "教科書P126 問3　解答"},
                             {10, 7, at(40, 600), "教科書P126 問4 をやろう。"}});
}

// --- Increase and decrease ---------------------------------------------------------------------

// An arrow from (x1, y1) to its head at (x2, y2): the shaft, then two strokes ending there.
void expect_arrow(const Visit& visit, float x1, float y1, float x2, float y2, int colour, int step,
                  std::size_t from = 0) {
    // The shaft is searched from `from`, which lets a caller skip earlier figures that share
    // coordinates. Because ASSERT is used inside a void helper, a missing shaft ends only this
    // helper and not the calling test.
    const std::size_t shaft = visit.find({line_call(x1, y1, x2, y2, colour)}, from);
    ASSERT_NE(shaft, std::string::npos) << "arrow to (" << x2 << "," << y2 << ")\n" << visit.dump_all();
    EXPECT_EQ(visit.step_of(shaft), step);
    // The head is the two calls right after the shaft. Both must be lines ending at (x2, y2), so a
    // call drawn between the shaft and its head fails here.
    for (std::size_t k = 1; k <= 2; ++k) {
        const DrawCall& stroke = (*visit.log)[shaft + k];
        EXPECT_TRUE(stroke.kind == DrawKind::Line && stroke.x2 == x2 && stroke.y2 == y2)
            << rt::describe(stroke);
    }
}

TEST(IncreaseDecrease, FourPartsWithStepArrows) {
    ProgramRun run(open_page(7));
    const Visit visit = visit_of(run);
    struct Part {
        // sx, sy is where the horizontal arrow starts, hx is where both arrows turn, and vy is the
        // height the vertical arrow reaches. k and r are the run and rise texts with their
        // positions.
        Frame frame;
        float sx, sy, hx, vy;
        const char* k;
        float kx, ky;
        const char* r;
        float rx, ry;
        const char* question;
        float question_y;
        const char* result;
        float result_y;
        const char* word;
        const char* label;
        float label_x, label_y;
    };
    // For part 1, the horizontal arrow runs 80 px (872 to 952) and the vertical one 240 px (400 to
    // 160). At 40 px per unit that is 2 right and 6 up, as y = 3x requires.
    const Part parts[] = {
        {{872, 400, 792, 120, 1072, 480},
         872,
         400,
         952,
         160,
         "2",
         898,
         400,
         "6",
         952,
         264,
         "(1) y=3x で、xが0から右へ2進むと",
         80,
         "yは上に6進むから、",
         130,
         "増加する",
         "y=3x",
         965,
         120},
        {{872, 240, 792, 120, 1072, 520},
         872,
         240,
         952,
         320,
         "2",
         898,
         190,
         "2",
         962,
         264,
         "(2) y=-x で、xが0から右へ2進むと",
         180,
         "yは下に2進むから、",
         230,
         "減少する",
         "y=-x",
         1072,
         440},
        {{872, 400, 792, 120, 1072, 480},
         872,
         400,
         1032,
         280,
         "4",
         938,
         400,
         "3",
         1042,
         324,
         "(3) y=ﾀ3/4ﾀx で、xが0から右へ4進むと",
         300,
         "yは上に3進むから、",
         360,
         "増加する",
         "y=ﾀ3/4ﾀx",
         1072,
         250},
        {{872, 240, 792, 120, 1072, 520},
         872,
         240,
         952,
         280,
         "2",
         898,
         190,
         "1",
         962,
         244,
         "(4) y=-ﾀ1/2ﾀx で、xが0から右へ2進むと",
         430,
         "yは下に1進むから、",
         490,
         "減少する",
         "y=-ﾀ1/2ﾀx",
         1072,
         340},
    };
    std::vector<TextFragment> fragments{{1, 3, at(40, 30), "教科書P126問4　解答"}};
    std::size_t from = visit.begin;
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(std::string("part ") + std::to_string(p + 1));
        const Part& part = parts[p];
        // Each part takes three steps, starting at steps 1, 4, 7 and 10. The horizontal arrow and
        // the run come in the first, the vertical arrow in the second, and the rise and result in
        // the third.
        const int first_step = 1 + 3 * p;
        const std::size_t axes = find_axes(visit, part.frame, from);
        ASSERT_NE(axes, std::string::npos) << visit.dump_all();
        // Parts 1 and 3, and parts 2 and 4, share a frame. Searching on from after this part's
        // axes keeps the next part from matching the same call again.
        from = axes + 1;
        EXPECT_EQ(visit.step_of(axes), first_step);
        expect_arrow(visit, part.sx, part.sy, part.hx, part.sy, 5, first_step, axes);
        expect_arrow(visit, part.hx, part.sy, part.hx, part.vy, 5, first_step + 1, axes);
        EXPECT_NE(find_label(visit, part.label, 0, part.label_x, part.label_y, 6), std::string::npos);
        fragments.push_back({first_step, 0, at(40, part.question_y), part.question});
        fragments.push_back({first_step, 5, at(part.kx, part.ky), part.k});
        fragments.push_back({first_step + 2, 5, at(part.rx, part.ry), part.r});
        fragments.push_back({first_step + 2, 3, at(121, part.result_y), part.result});
        fragments.push_back({first_step + 2, 5, same_row(), part.word});
        if (p > 0) {
            // The filled box clears the figure area only. There must be exactly three such clears,
            // one at the first step of each part after the first; for example, clears[0] falls in
            // step 4.
            const auto clears = calls_where(visit, [](const DrawCall& c) {
                return same_drawing(c, filled_box_call(792, 0, 2112, 1300, 15, 15));
            });
            ASSERT_EQ(clears.size(), 3u);
            EXPECT_EQ(clears[static_cast<std::size_t>(p - 1)].first, first_step);
        }
    }
    expect_fragments(visit, fragments);
}

// --- Summary -----------------------------------------------------------------------------------

TEST(GraphSummary, DrawnInOneGo) {
    ProgramRun run(open_page(8));
    const Visit visit = visit_of(run);
    // The summary has no pauses, so every call counted here belongs to step 1.
    EXPECT_TRUE(visit.pauses.empty());
    const std::size_t frame = visit.find(
        {{.kind = DrawKind::Box, .x1 = 38, .y1 = 16, .x2 = 798, .y2 = 141, .colour = 9}}, visit.begin);
    ASSERT_NE(frame, std::string::npos) << visit.dump_all();
    // The frame box around the heading is drawn with pen width 10.
    EXPECT_EQ((*visit.log)[frame].pen.width, 10);
    ASSERT_NE(find_axes(visit, {194, 470, 114, 230, 354, 550}), std::string::npos);
    ASSERT_NE(find_axes(visit, {654, 470, 494, 230, 734, 550}), std::string::npos);
    // The first figure shows a > 0: its arrows go 80 px right and then 120 px up from (234, 410).
    // The second figure's arrows go 80 px right and then 120 px down.
    expect_arrow(visit, 234, 410, 314, 410, 0, 1);
    expect_arrow(visit, 314, 410, 314, 290, 0, 1);
    expect_arrow(visit, 534, 290, 614, 290, 0, 1);
    expect_arrow(visit, 614, 290, 614, 410, 0, 1);
    expect_fragments(visit, {
                                {1, 3, at(76, 30), "<y=axのグラフ>"},
                                {1, 0, at(76, 80), "y=axのグラフは、"},
                                {1, 5, same_row(), "原点を通る直線"},
                                {1, 0, same_row(), "である。"},
                                {1, 3, at(59, 180), "a>0のとき"},
                                {1, 5, at(59, 280), "右上がり"},
                                {1, 5, at(260, 410), "増加"},
                                {1, 5, at(314, 334), "増加"},
                                {1, 3, at(519, 180), "a<0のとき"},
                                {1, 5, at(664, 280), "右下がり"},
                                {1, 5, at(560, 240), "増加"},
                                {1, 5, at(614, 334), "減少"},
                            });
}

// Every page of the section drawn twice in one run draws the same calls.
TEST(GraphPages, SecondVisitDrawsTheSame) {
    // Section 4 is chosen once, then all eight pages twice, so each page returns to the sub-menu
    // for the next choice. This gives 16 visits in order.
    Keys keys = choose("4");
    for (int round = 0; round < 2; ++round) {
        for (int page = 1; page <= 8; ++page) keys = keys + choose(std::to_string(page)) + page_keys(page);
    }
    ProgramRun run(keys);
    const std::vector<Visit> all = visits(run.log, kGraphMenu);
    ASSERT_EQ(all.size(), 16u);
    for (std::size_t page = 0; page < 8; ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        // Page n's first visit is all[n-1] and its second is all[n+7], eight visits later.
        EXPECT_TRUE(same_page_drawn(all[page], all[page + 8]));
    }
}

TEST(GraphPages, Captures) {
    const char* names[] = {"y2x",           "answer1",    "y_minus2x",         "answer2",
                           "through_point", "four_lines", "increase_decrease", "summary"};
    for (int page = 1; page <= 8; ++page) {
        // Each page runs on its own. Its picture is saved as linora_section4_ plus names[page-1],
        // and the runtime's page is then checked against what the log drew.
        ProgramRun run(open_page(page), true);
        run.capture(std::string("linora_section4_") + names[page - 1]);
        EXPECT_TRUE(page_shows_log(run.runtime, run.log)) << names[page - 1];
    }
}

}  // namespace
