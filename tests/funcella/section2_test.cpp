// Section 2 of funcella from start-up: the box example's table, axis labels and points, the
// base-area question's graph, the sliding window's openings per answer and its table, and the
// box formula.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/text/formula_text.h"
#include "lessons/funcella/small_label_renderer.h"
#include "tests/funcella/funcella_driver.h"
#include "tests/support/offscreen_fixture.h"

namespace {

using namespace funcella_testing;
using rt::DrawCall;
using rt::DrawKind;
using rt::DrawLog;

Visit open_page(const ProgramRun& run) { return single_visit(run.log, kSubmenu2); }

float text_width(const std::string& text) { return render_text(fw::draw_text, 0, 0, 0, text).end_x; }

// The calls of funcella's small-label renderer for a label at (x, y) in colour 0, and its width.
RenderedText small_label(float x, float y, const std::string& text) {
    return render_text(funcella::draw_small_text, 0, x, y, text);
}

std::size_t find_text(const Visit& visit, int colour, float x, float y, const std::string& text,
                      std::size_t from = 0) {
    return visit.find(render_text(fw::draw_text, colour, x, y, text).calls, from);
}

// A value cell's box at (left, top), and its text centred in colour.
void expect_cell(const Visit& visit, float left, float top, float width, int fill, int colour,
                 const std::string& text, int step) {
    const std::size_t box = visit.find({filled_box_call(left, top, left + width, top + 50, 3, fill)});
    ASSERT_NE(box, std::string::npos) << "cell at (" << left << "," << top << ")\n" << visit.dump_all();
    const float offset = std::max(0.0f, (width - text_width(text)) / 2);  // a wide text starts at the edge
    const std::size_t at = find_text(visit, colour, left + offset, top + 3, text, box);
    ASSERT_NE(at, std::string::npos) << "\"" << text << "\" in the cell at (" << left << "," << top << ")";
    EXPECT_EQ(visit.step_of(at), step) << "\"" << text << "\"";
}

bool is_point(const DrawCall& call, float x, float y) {
    return call.kind == DrawKind::Circle && call.x2 == 6 && call.colour == 3 && !call.filled &&
           std::fabs(call.x1 - x) < 0.01f && std::fabs(call.y1 - y) < 0.01f;
}

// The step of the first point drawn at (x, y), or 0.
int point_step(const Visit& visit, float x, float y) {
    const auto found = calls_where(visit, [&](const DrawCall& c) { return is_point(c, x, y); });
    return found.empty() ? 0 : found.front().first;
}

const Keys kExampleKeys = repeat(kAnyKey, 24);

// Example 1: y = 16 - 2x revealed column by column in colour 5, the column of x one key after
// the net of x; the heading rows.
TEST(Section2BoxExample, TableAndHeading) {
    ProgramRun run(choose("2") + choose("1") + kExampleKeys);
    const Visit visit = open_page(run);
    expect_cell(visit, 38, 140, 152, 15, 0, "x(cm)", 1);
    expect_cell(visit, 38, 190, 152, 13, 0, "y(cm)", 1);
    for (int x = 1; x <= 7; ++x) {
        SCOPED_TRACE("x = " + std::to_string(x));
        expect_cell(visit, 190 + 60.0f * (x - 1), 140, 60, 15, 0, std::to_string(x), 1);
        expect_cell(visit, 190 + 60.0f * (x - 1), 190, 60, 13, 5, std::to_string(16 - 2 * x), 2 * x + 1);
        const std::size_t label = find_text(visit, 3, 98, 260, "x=" + std::to_string(x));
        ASSERT_NE(label, std::string::npos);
        EXPECT_EQ(visit.step_of(label), 2 * x);
    }
    expect_fragments(visit, {
                                {1, 7, at(38, 30), "例1 "},
                                {1, 0, same_row(), "小物入れの箱で、切り取る正方形の1辺の長さを"},
                                {1, 3, same_row(), "xcm"},
                                {1, 0, at(99, 80), "箱の底面の1辺の長さを"},
                                {1, 3, same_row(), "ycm"},
                                {1, 0, same_row(), "とするとき、"},
                                {25, 7, at(600, 580), "教科書P115 問2　をやってみよう。"},
                            });
}

// The axis labels through funcella's small-label renderer: the x labels 14 px left of their
// grid line, the y labels ending 10 px left of the axis; then one point per key, on one line.
TEST(Section2BoxExample, AxisLabelsAndPoints) {
    ProgramRun run(choose("2") + choose("1") + kExampleKeys);
    const Visit visit = open_page(run);
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE("k = " + std::to_string(k));
        const std::string x_text = k < 8 ? std::to_string(k) : "(cm)";
        const std::size_t x_label = visit.find(small_label(800 + 40.0f * k - 14, 500, x_text).calls);
        ASSERT_NE(x_label, std::string::npos) << visit.dump_all();
        EXPECT_EQ(visit.step_of(x_label), 16);
        const std::string y_text = k < 8 ? std::to_string(2 * k) : "(cm)";
        const float width = small_label(0, 0, y_text).end_x;
        const std::size_t y_label = visit.find(small_label(800 - width - 10, 500 - 40.0f * k - 15, y_text).calls);
        ASSERT_NE(y_label, std::string::npos);
        EXPECT_EQ(visit.step_of(y_label), 16);
    }
    for (int x = 1; x <= 7; ++x) {
        EXPECT_EQ(point_step(visit, 800 + 40.0f * x, 500 - 20.0f * (16 - 2 * x)), 16 + x) << "x = " << x;
    }
    EXPECT_EQ(point_step(visit, 840, 220), 17);
    EXPECT_EQ(point_step(visit, 1080, 460), 23);
}

// Question 2: areas 196 ... 4 revealed in the third row; the y labels 50 to 200 every second
// line, and "(cm^2)" placed by the width of "200"; the points 1.6 px above the axis per cm^2.
TEST(Section2BaseArea, TableLabelsAndPoints) {
    ProgramRun run(choose("2") + choose("2") + repeat(kAnyKey, 23));
    const Visit visit = open_page(run);
    const char* areas[] = {"196", "144", "100", "64", "36", "16", "4"};
    for (int x = 1; x <= 7; ++x) {
        SCOPED_TRACE("x = " + std::to_string(x));
        expect_cell(visit, 190 + 90.0f * (x - 1), 140, 90, 15, 0, std::to_string(16 - 2 * x), 1);
        expect_cell(visit, 190 + 90.0f * (x - 1), 190, 90, 13, 5, areas[x - 1], 2 * x + 1);
        const float area = static_cast<float>((16 - 2 * x) * (16 - 2 * x));
        EXPECT_EQ(point_step(visit, 800 + 40.0f * x, 620 - 1.6f * area), 16 + x);
    }
    expect_cell(visit, 38, 140, 152, 13, 0, "辺(cm)", 1);
    expect_cell(visit, 38, 190, 152, 13, 0, "y(cm^2)", 1);
    for (int k = 2; k <= 8; k += 2) {
        const std::string text = std::to_string(25 * k);
        const float width = small_label(0, 0, text).end_x;
        EXPECT_NE(visit.find(small_label(800 - width - 10, 620 - 40.0f * k - 15, text).calls), std::string::npos)
            << text;
    }
    const std::size_t unit = visit.find(small_label(800 - 60 - 40, 245, "(cm^2)").calls);
    ASSERT_NE(unit, std::string::npos) << visit.dump_all();
    EXPECT_EQ(visit.step_of(unit), 16);
    EXPECT_EQ(visit.find(small_label(800 - 80 - 10, 245, "(cm^2)").calls), std::string::npos)
        << "the unit is not measured";
    expect_fragments(visit, {
                                {1, 7, at(38, 30), "問2 "},
                                {1, 0, same_row(), "箱の底面積を"},
                                {1, 3, same_row(), "ycm^2"},
                                {1, 0, same_row(), "とするとき、"},
                                {1, 3, at(38 + 20 * 4 + 30, 260 + 60 + 20 * 4 + 40), "ycm^2"},
                            });
}

bool is_opening(const DrawCall& call) {
    return call.kind == DrawKind::FilledBox && call.x1 == 680 && call.y1 == 300 && call.y2 == 600 &&
           call.colour == 2 && call.fill == 11;
}

// The width of the opening drawn before each next-step prompt, in units of 25 px.
std::vector<int> openings_per_prompt(const Visit& visit) {
    std::vector<int> widths;
    int last = -1;
    for (std::size_t k = visit.begin; k < visit.end; ++k) {
        const DrawCall& call = (*visit.log)[k];
        if (is_opening(call)) last = static_cast<int>(std::lround((call.x2 - 680) / 25));
        if (same_drawing(call, filled_box_call(96, 639, 400, 675, 13, 12))) widths.push_back(last);
    }
    return widths;
}

// The window opens one unit per answer up to 10, closes to 0 and opens again; an answer of
// value 1 ends the stepping.
TEST(Section2Window, OneUnitPerAnswerUntilOne) {
    Keys answers;
    for (int k = 0; k < 21; ++k) answers = answers + choose(k % 3 == 0 ? "" : std::to_string(k + 1));
    ProgramRun run(choose("2") + choose("3") + Keys{kAnyKey} + answers + choose("3/3") + repeat(kAnyKey, 20));
    const Visit visit = open_page(run);
    const std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1};
    EXPECT_EQ(openings_per_prompt(visit), expected);
    EXPECT_EQ(visit.pauses.size(), 21u);
}

// A closed window has no area label and no width mark, but its strip is cleared; an open one
// has "ycm^2" and its width label in colour 5.
TEST(Section2Window, MarksOnlyWhenOpen) {
    ProgramRun run(choose("2") + choose("3") + Keys{kAnyKey} + choose("1") + repeat(kAnyKey, 20));
    const Visit visit = open_page(run);
    const DrawLog area = render_text(fw::draw_text, 5, 686, 400, "ycm^2").calls;
    // Steps: 1 the closed window, 2 stepping (answered at once), 3 onwards the table steps.
    for (const auto& [step, call] : calls_where(visit, [&](const DrawCall& c) { return same_drawing(c, area[0]); })) {
        EXPECT_GE(step, 5) << "the label comes with the first open window, x = 1";
    }
    EXPECT_EQ(visit.count(area), 7);
    EXPECT_EQ(visit.count({filled_box_call(640, 606, 2240, 786, 15, 15)}), 1 + 1 + 8);
    for (int x = 1; x <= 7; ++x) {
        const std::string label = std::to_string(x) + "cm";
        const float middle = 680 + 12.5f * x;
        EXPECT_NE(visit.find_near(render_text(fw::draw_text, 5, middle - text_width(label) / 2, 620, label).calls,
                                  0.01f),
                  std::string::npos)
            << label;
        expect_cell(visit, 190 + 90.0f * x, 140, 90, 13, 5, std::to_string(130 * x), 2 * x + 4);
    }
    expect_cell(visit, 190, 140, 90, 13, 5, "0", 4);
    expect_fragments(visit, {
                                {1, 7, at(38, 30), "例2 "},
                                {1, 0, same_row(), "窓をあけた長さを"},
                                {1, 3, same_row(), "xcm"},
                                {1, 0, same_row(), "、あいた面積を"},
                                {1, 3, same_row(), "ycm^2"},
                                {1, 0, same_row(), "とするとき、"},
                                {20, 0, at(40, 200), "xが変わればyも変わり、"},
                                {20, 3, same_row(), "yの値がただ１つに決まる。"},
                                {20, 0, at(40, 250), "したがって、"},
                                {20, 3, same_row(), "yはxの関数である。"},
                                {20, 0, at(40, 300), "式に表すと"},
                                {21, 5, at(40, 350), "y=130x"},
                                {22, 7, at(40, 430), "教科書P116 問3　をやろう。"},
                            });
}

// Question 3: the whole table at once, the formula beside the net after two keys.
TEST(Section2BoxFormula, TableThenFormula) {
    ProgramRun run(choose("2") + choose("4") + repeat(kAnyKey, 2));
    const Visit visit = open_page(run);
    for (int x = 1; x <= 7; ++x) {
        expect_cell(visit, 190 + 60.0f * (x - 1), 190, 60, 13, 0, std::to_string(16 - 2 * x), 1);
    }
    expect_fragments(visit, {
                                {1, 7, at(38, 30), "問3 "},
                                {1, 0, same_row(), "小物入れの箱で、切り取る正方形の1辺の長さを"},
                                {1, 3, same_row(), "xcm"},
                                {1, 0, at(99, 80), "箱の底面の1辺の長さを"},
                                {1, 3, same_row(), "ycm"},
                                {1, 0, same_row(), "とするとき、"},
                                {2, 0, at(558, 310), "式に表すと"},
                                {3, 5, at(558, 360), "y=16-2x"},
                            });
}

}  // namespace
