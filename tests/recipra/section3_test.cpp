// Section 3 of the inverse-proportion program, the graph of y = a/x, driven from start-up with
// scripted keys: each page's texts, tables, axes, points and curves step by step as the draw log
// shows them, with the sub-menu drawn over the finished page, and every page drawn alike on a
// second visit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/globals.h"
#include "tests/recipra/recipra_driver.h"
#include "tests/support/offscreen_fixture.h"
#include "tests/support/page_model.h"

namespace {

using namespace testing_support;
using rt::DrawCall;
using rt::DrawKind;
using recipra_testing::choose;
using recipra_testing::Keys;
using recipra_testing::repeat;
using recipra_testing::operator+;

const std::string kAnyKey = "z";  // ends a key pause; ignored by the answer field

// ---- Axes, points and curves ---------------------------------------------------------------

// A graph's axes as a page sets them up: the frame's top-left, the ranges in units and the
// pixels per unit; where the origin and the frame's far sides land follows from them.
struct Axes {
    float left, top;
    float x_from, x_to, y_from, y_to;
    float cell;
    bool grid = true;
    bool numbers = true;

    float origin_x() const { return left + cell * std::fabs(x_from); }
    float origin_y() const { return top + cell * y_to; }
    float right() const { return origin_x() + cell * x_to; }
    float bottom() const { return origin_y() + cell * std::fabs(y_from); }
    float px(float x) const { return origin_x() + cell * x; }
    float py(float y) const { return origin_y() - cell * y; }
    float text_size() const { return cell < 40 ? 26 : 30; }
};

// The texts the axes draw: the scale numbers at the multiples of 5 (none at 0), the x numbers
// centred under their line, the y numbers ending at the y axis; "0" left of the origin, "y"
// above the frame and the letter x at the right end of the x axis.
void add_axes_texts(PageModel& model, const Axes& axes) {
    const float size = axes.text_size();
    if (axes.grid && axes.numbers) {
        for (int u = static_cast<int>(axes.x_from); u <= axes.x_to; ++u) {
            if (u == 0 || u % 5 != 0) continue;
            const std::string number = std::to_string(u);
            model.direct(0, axes.px(static_cast<float>(u)) - size * static_cast<float>(number.size()) / 2,
                         axes.origin_y(), number);
        }
        for (int u = static_cast<int>(axes.y_from); u <= axes.y_to; ++u) {
            if (u == 0 || u % 5 != 0) continue;
            const std::string number = std::to_string(u);
            model.direct(0, axes.origin_x() - size * static_cast<float>(number.size()),
                         axes.py(static_cast<float>(u)) - size / 2 - 4, number);
        }
    }
    model.direct(0, axes.origin_x() - size, axes.origin_y(), "0");
    model.direct(0, axes.origin_x(), axes.top - size / 2, "y");
    model.direct(0, axes.right() - 0.8f * size, axes.origin_y() - 1.5f * size, "x");
}

bool is_line(const DrawCall& call, float x1, float y1, float x2, float y2) {
    return call.kind == DrawKind::Line && near(call.x1, x1) && near(call.y1, y1) && near(call.x2, x2) &&
           near(call.y2, y2) && call.colour == 0;
}

// Both axes across the frame, at width 4 through the origin.
void expect_axes(const std::vector<DrawCall>& calls, const Axes& axes) {
    const auto axis = [&](float x1, float y1, float x2, float y2) {
        return std::any_of(calls.begin(), calls.end(), [&](const DrawCall& call) {
            return is_line(call, x1, y1, x2, y2) && call.pen.width == 4;
        });
    };
    EXPECT_TRUE(axis(axes.origin_x(), axes.top, axes.origin_x(), axes.bottom()))
        << "y axis at x " << axes.origin_x() << " from " << axes.top << " to " << axes.bottom() << "\n" << dump(calls);
    EXPECT_TRUE(axis(axes.left, axes.origin_y(), axes.right(), axes.origin_y()))
        << "x axis at y " << axes.origin_y() << " from " << axes.left << " to " << axes.right();
}

bool is_circle(const DrawCall& call, float radius, int colour) {
    return call.kind == DrawKind::Circle && call.x2 == radius && call.colour == colour && !call.filled;
}

struct Pt {
    float x, y;  // units
};

// The points of one step, in order: circles of the radius in colour, centred on the axes' pixels.
void expect_points(const std::vector<DrawCall>& calls, const Axes& axes, const std::vector<Pt>& points,
                   float radius, int colour = 5) {
    std::vector<DrawCall> drawn;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(drawn),
                 [&](const DrawCall& call) { return is_circle(call, radius, colour); });
    ASSERT_EQ(drawn.size(), points.size()) << "points of radius " << radius << "\n" << dump(calls);
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_NEAR(drawn[k].x1, axes.px(points[k].x), 0.01f) << "point " << k;
        EXPECT_NEAR(drawn[k].y1, axes.py(points[k].y), 0.01f) << "point " << k;
    }
}

std::vector<Pt> inverse_points(float a, const std::vector<float>& xs) {
    std::vector<Pt> points;
    for (const float x : xs) points.push_back({x, a / x});
    return points;
}

std::vector<float> steps_from(float first, float step, int count) {
    std::vector<float> xs;
    for (int k = 0; k < count; ++k) xs.push_back(first + step * static_cast<float>(k));
    return xs;
}

// The dots of y = a/x that a step draws (radius 1 in colour): every one inside the frame's
// height and on the curve, running left to right over the x range, none where |a/x| leaves
// the frame. Returns the last dot, where the curve's label hangs.
DrawCall expect_curve(const std::vector<DrawCall>& calls, const Axes& axes, float a, int colour, float x_from,
                      float x_to) {
    std::vector<DrawCall> dots;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(dots),
                 [&](const DrawCall& call) { return is_circle(call, 1, colour); });
    EXPECT_GT(dots.size(), 1000u) << "the curve y=" << a << "/x";
    if (dots.empty()) return {};
    float branch_gap = 0;
    for (std::size_t k = 0; k < dots.size(); ++k) {
        const float x = (dots[k].x1 - axes.origin_x()) / axes.cell;
        const float y = (axes.origin_y() - dots[k].y1) / axes.cell;
        EXPECT_TRUE(axes.top <= dots[k].y1 && dots[k].y1 <= axes.bottom()) << "dot " << k << " at y " << dots[k].y1;
        EXPECT_NEAR(y, a / x, 0.02f) << "dot " << k << " at x " << x;
        EXPECT_TRUE(x >= x_from - 0.01f && x <= x_to + 0.01f) << "dot " << k << " at x " << x;
        if (k > 0) {
            EXPECT_GT(dots[k].x1, dots[k - 1].x1) << "dot " << k;
            branch_gap = std::max(branch_gap, dots[k].x1 - dots[k - 1].x1);
        }
    }
    // Where the frame ends the curve (|a/x| = the frame's height) no dot is drawn.
    const float edge = std::fabs(a) / std::max(axes.y_to, -axes.y_from);
    if (x_from < 0) {
        EXPECT_NEAR(branch_gap, 2 * edge * axes.cell, 1) << "the gap between the branches";
    }
    EXPECT_NEAR((dots.front().x1 - axes.origin_x()) / axes.cell, x_from < 0 ? x_from : edge, 0.01f);
    EXPECT_NEAR(dots.back().x1, axes.px(x_to), 0.5f) << "the last dot at the right end of the range";
    return dots.back();
}

// A white box over exactly the frame before anything else of the graph is drawn again.
void expect_frame_rubbed_out_first(const std::vector<DrawCall>& calls, const Axes& axes) {
    const auto erase = std::find_if(calls.begin(), calls.end(), [&](const DrawCall& c) {
        return is_box(c, axes.left, axes.top, axes.right(), axes.bottom(), 15, 15);
    });
    ASSERT_NE(erase, calls.end()) << dump(calls);
    EXPECT_TRUE(std::none_of(calls.begin(), erase, [](const DrawCall& c) {
        return c.kind == DrawKind::Circle || c.kind == DrawKind::Line;
    })) << dump(calls);
}

// ---- Tables --------------------------------------------------------------------------------

// Every cell of these pages is framed in colour 3 on white.
//
// A table of x = -6 to 6 under the heading: the header and "…" cells 54 wide, then the value
// columns of the given widths, then the closing "…"; the x row filled, the y row with the
// texts given (empty for none).
struct TableColumns {
    std::vector<float> widths;  // x = -6 to 6
    std::vector<std::string> y_texts;

    float left(int x) const {
        float at = 148;
        for (int k = -6; k < x; ++k) at += widths[static_cast<std::size_t>(k + 6)];
        return at;
    }
    float width(int x) const { return widths[static_cast<std::size_t>(x + 6)]; }
};

void add_table_of_x(PageModel& model, const TableColumns& columns, const std::vector<std::string>& first_y_row) {
    for (const float top : {90.0f, 140.0f}) {
        const bool x_row = top == 90;
        model.cell(40, top, 54, 0, x_row ? "x" : "y", 3);
        model.cell(94, top, 54, 0, "…", 3);
        for (int x = -6; x <= 6; ++x) {
            model.cell(columns.left(x), top, columns.width(x), 0,
                       x_row ? std::to_string(x) : first_y_row[static_cast<std::size_t>(x + 6)], 3);
        }
        model.cell(columns.left(7), top, 54, 0, "…", 3);
    }
}

void reveal(PageModel& model, const TableColumns& columns, int x) {
    model.cell(columns.left(x), 140, columns.width(x), 5, columns.y_texts[static_cast<std::size_t>(x + 6)], 3);
}

const std::vector<std::string> kEmptyRow(13);

// ---- Runs ----------------------------------------------------------------------------------

// The keys each page takes from its first drawing to its end, in menu order.
const int kPageKeys[] = {49, 11, 50, 2, 6, 63, 2, 0};

class Section3Test : public testing_support::OffscreenTest {
protected:
    Section3Test() : OffscreenTest(true) {}

    void run(const Keys& keys) { recipra_testing::run_recipra(runtime_, log_, keys); }

    // Main menu 3, then page `entry` with its keys; the run ends at the sub-menu, drawn over the
    // finished page, which is captured when a name is given.
    PageVisit visit_page(int entry, const std::string& capture_name = "") {
        run(choose("3") + choose(std::to_string(entry)) + repeat(kAnyKey, kPageKeys[entry - 1]));
        if (!capture_name.empty()) capture("recipra_section3_" + capture_name);
        const PageVisit visit = page_after_prompt(log_, 0);
        expect_submenu_over_finished_page(visit);
        return visit;
    }
};

// ---- Page 1: the graph of y = 6/x from ever finer tables -----------------------------------

TEST_F(Section3Test, PositiveBranchFromFinerTables) {
    const PageVisit visit = visit_page(1, "1_positive_branch");
    const Axes axes{800, 220, -1, 7, -1, 7, 50};
    PageModel model;
    model.at(3, 40, 30, "教科書P132 ふりかえり");
    model.same(0, "y=ﾀ6/xﾀ", 20);
    for (const float top : {90.0f, 140.0f}) {
        model.cell(40, top, 54, 0, top == 90 ? "x" : "y", 3);
        for (int k = 1; k <= 6; ++k) model.cell(94 + 90 * static_cast<float>(k - 1), top, 90, 0, top == 90 ? std::to_string(k) : "", 3);
        model.cell(634, top, 54, 0, "…", 3);
    }
    add_axes_texts(model, axes);
    model.key();
    model.key();
    const char* first_values[] = {"6", "3", "2", "1.5", "1.2", "1"};
    for (int k = 0; k < 6; ++k) {
        model.cell(94 + 90 * static_cast<float>(k), 140, 90, 5, first_values[k], 3);
        model.key();
    }
    for (int k = 0; k < 6; ++k) model.key();
    model.at(7, 40, 200, "0.5おきにとると");
    model.key();
    const char* half_steps[] = {"1.5", "2.5", "3.5", "4.5", "5.5"};
    for (const float top : {260.0f, 310.0f}) {
        model.cell(40, top, 58, 0, top == 260 ? "x" : "y", 3);
        model.cell(98, top, 58, 0, "…", 3);
        for (int k = 0; k < 5; ++k) model.cell(156 + 90 * static_cast<float>(k), top, 90, 0, top == 260 ? half_steps[k] : "", 3);
    }
    model.key();
    model.key();
    const char* rounded[] = {"4", "2.4", "1.71", "1.33", "1.09"};
    for (int k = 0; k < 5; ++k) {
        model.cell(156 + 90 * static_cast<float>(k), 310, 90, 5, rounded[k], 3);
        model.key();
    }
    for (int k = 0; k < 6; ++k) model.key();
    model.at(7, 40, 370, "さらに細かくとると");
    model.key();
    model.at(3, 40, 420, "x=0.5 ");
    model.same(0, "のとき ");
    model.key();
    model.same(3, "y=");
    model.same(0, "6/0.5=");
    model.same(3, "12");
    model.key();
    model.at(3, 40, 470, "x=12 ");
    model.same(0, "のとき ");
    model.key();
    model.same(3, "y=");
    model.same(0, "6/12=");
    model.same(3, "0.5");
    model.key();
    for (int k = 0; k < 14; ++k) model.key();
    // The label hangs 150 left of and above the last dot, at x = 7.
    model.label(5, 1200 - 150, axes.py(6.0f / 7) - 150, "y=ﾀ6/xﾀ", 1);
    model.key();
    model.at(3, 40, 530, "なめらかな曲線になる。");
    model.key();
    model.at(7, 40, 580, "教科書P132問1 をしなさい。");

    ASSERT_EQ(model.ends, std::string(49, 'W'));
    expect_page(visit, model);
    expect_axes(visit.step(1), axes);
    for (int k = 1; k <= 6; ++k) expect_points(visit.step(8 + k), axes, inverse_points(6, {static_cast<float>(k)}), 4);
    for (int k = 1; k <= 5; ++k) expect_points(visit.step(23 + k), axes, inverse_points(6, {k + 0.5f}), 4);
    for (int k = 1; k <= 12; ++k) expect_points(visit.step(33 + k), axes, inverse_points(6, {0.75f + 0.5f * k}), 2);
    expect_points(visit.step(47), axes, inverse_points(6, steps_from(0.9f, 0.1f, 60)), 2);
    for (const int quiet : {2, 17, 23, 46}) {
        const std::vector<DrawCall> calls = visit.step(quiet);
        EXPECT_FALSE(std::any_of(calls.begin(), calls.end(), [](const DrawCall& c) {
            return c.kind == DrawKind::Circle || (c.kind == DrawKind::Text && c.y1 < 630);
        })) << "step " << quiet << " draws nothing";
    }
    // No left branch: for x from -1 to 0, 6/x lies below the frame.
    expect_curve(visit.step(48), axes, 6, 5, 6.0f / 7, 7);
}

// ---- Page 2: exercise 1 answered with zoomed graphs ----------------------------------------

struct Zoom {
    std::string values;
    std::string x_label, y_label;
    bool point_on_x;
};

// A zoom stage: its row of values, the grid's two labels at scale 2 by 1 with the decimal point
// at 2 by 2 18 px right of and 20 px above the left edge of its label, at font size 26.
void add_zoom(PageModel& model, const Zoom& zoom, const Axes& axes) {
    model.at(0, 121, model.B2 + 50, zoom.values);
    const float x_left = axes.px(5) - 26 * static_cast<float>(zoom.x_label.size()) / 2;
    const float y_left = axes.origin_x() - 26 * static_cast<float>(zoom.y_label.size());
    const float y_top = axes.py(5) - 13;
    model.direct(0, x_left, axes.origin_y() + 4, zoom.x_label);
    model.direct(0, y_left, y_top, zoom.y_label);
    if (zoom.point_on_x) {
        model.direct(0, x_left + 18, axes.origin_y() + 4 - 20, ".");
    } else {
        model.direct(0, y_left + 18, y_top - 20, ".");
    }
    add_axes_texts(model, axes);
    model.key();
}

const Axes kUpperFirst{880, 50, 0, 10, 0, 8, 30};
const Axes kZoomFirst{880, 350, 0, 10, 0, 8, 30, true, false};
const Axes kUpperSecond{880, 50, 0, 5, 0, 8, 30};
const Axes kZoomSecond{880, 350, 0, 5, 0, 8, 30, true, false};

TEST_F(Section3Test, AsymptoteZoom) {
    const PageVisit visit = visit_page(2, "2_asymptote_zoom");
    PageModel model;
    model.at(3, 40, 30, "教科書P132問1　解答");
    add_axes_texts(model, kUpperFirst);
    model.key();
    model.row(0, 50, "(1)x=10 のとき y=0.6");
    model.label(3, 1180 - 108, kUpperFirst.py(0.6f) - 100, "y=ﾀ6/xﾀ", 1);
    model.key();
    add_zoom(model, {"x=100 のとき y=0.06", "100", "005", false}, kZoomFirst);
    add_zoom(model, {"x=1000 のとき y=0.006", "1000", "0005", false}, kZoomFirst);
    add_zoom(model, {"x=10000 のとき y=0.0006", "10000", "00005", false}, kZoomFirst);
    model.at(5, 121, 280, "グラフはx軸に近づいていく");
    model.key();
    add_axes_texts(model, kUpperSecond);
    model.row(0, 50, "(2)x=1 のとき y=6");
    model.label(3, 1030 - 108, kUpperSecond.py(1.2f) - 150, "y=ﾀ6/xﾀ", 1);
    model.key();
    add_zoom(model, {"x=0.1 のとき y=60", "05", "50", true}, kZoomSecond);
    add_zoom(model, {"x=0.01 のとき y=600", "005", "500", true}, kZoomSecond);
    add_zoom(model, {"x=0.001 のとき y=6000", "0005", "5000", true}, kZoomSecond);
    add_zoom(model, {"x=0.0001 のとき y=60000", "00005", "50000", true}, kZoomSecond);
    model.at(5, 121, 580, "グラフはy軸に近づいていく");

    ASSERT_EQ(model.ends, std::string(11, 'W'));
    expect_page(visit, model);
    expect_curve(visit.step(2), kUpperFirst, 6, 3, 0.75f, 10);
    expect_curve(visit.step(7), kUpperSecond, 6, 3, 0.75f, 5);

    // Part (1): nine points around x = 100, 1000, 10000, each x moved to x - (x0 - 5) and its
    // height scaled by x0; part (2): the same five points every time.
    const float middles[] = {100, 1000, 10000};
    for (int stage = 0; stage < 3; ++stage) {
        std::vector<Pt> points;
        for (float k = middles[stage] - 4; k <= middles[stage] + 4; ++k) points.push_back({k - (middles[stage] - 5), 6 * middles[stage] / k});
        expect_points(visit.step(3 + stage), kZoomFirst, points, 8, 3);
    }
    for (int stage = 0; stage < 4; ++stage) expect_points(visit.step(8 + stage), kZoomSecond, inverse_points(6, {1, 2, 3, 4, 5}), 8, 3);

    // Each label at font size 26; the font back to 16 for what follows.
    for (const DrawCall& call : visit.calls) {
        if (call.kind == DrawKind::Text && call.h == 2 && call.v == 2) {
            EXPECT_EQ(call.pen.font_size, 26);
        }
    }
    // The erasures: none before a part's first stage; after it from 160 left of the frame to 300
    // below it, and in part (2) 240 beyond the right edge; step 7 clears the right side.
    const auto erases = [&](int step, float x1, float y1, float x2, float y2) {
        const std::vector<DrawCall> calls = visit.step(step);
        return std::any_of(calls.begin(), calls.end(), [&](const DrawCall& c) { return is_box(c, x1, y1, x2, y2, 15, 15); });
    };
    for (const int step : {3, 8}) {
        const std::vector<DrawCall> calls = visit.step(step);
        EXPECT_FALSE(std::any_of(calls.begin(), calls.end(), [](const DrawCall& c) {
            return c.kind == DrawKind::FilledBox && c.fill == 15 && c.x1 == 720;
        })) << "step " << step;
    }
    EXPECT_TRUE(erases(4, 720, 350, 1180, 890));
    EXPECT_TRUE(erases(5, 720, 350, 1180, 890));
    EXPECT_TRUE(erases(7, 720, 0, 2040, 1300));
    for (const int step : {9, 10, 11}) EXPECT_TRUE(erases(step, 720, 350, 1270, 890)) << "step " << step;
}

// ---- Page 3: y = 6/x extended to negative x ------------------------------------------------

const TableColumns kSixOverX = {{90, 90, 90, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70},
                                {"-1", "-1.2", "-1.5", "-2", "-3", "-6", "*", "6", "3", "2", "1.5", "1.2", "1"}};
const Axes kRightSquare{800, 220, -7, 7, -7, 7, 30};

TEST_F(Section3Test, BothBranches) {
    const PageVisit visit = visit_page(3, "3_both_branches");
    PageModel model;
    model.at(3, 40, 30, "教科書P133 ひろげよう");
    model.same(0, "y=ﾀ6/xﾀ", 20);
    std::vector<std::string> known(13);
    for (int x = 1; x <= 6; ++x) known[static_cast<std::size_t>(x + 6)] = kSixOverX.y_texts[static_cast<std::size_t>(x + 6)];
    add_table_of_x(model, kSixOverX, known);
    add_axes_texts(model, kRightSquare);
    model.key();
    model.key();
    for (int x = -6; x <= 0; ++x) {
        reveal(model, kSixOverX, x);
        model.key();
    }
    for (int k = 0; k < 14; ++k) model.key();
    model.at(7, 40, 200, "これらの点はどのように並んでいますか。");
    model.key();
    model.at(3, 40, 250, "①");
    model.same(0, "xの値が増加すると、yの値は");
    model.key();
    model.same(5, "減少");
    model.same(0, "する。");
    model.key();
    model.at(3, 40, 300, "②");
    model.same(0, "減少の割合は、");
    model.same(5, "一定");
    model.key();
    model.same(5, "ではない");
    model.same(0, "。(比例と違う)");
    model.key();
    model.at(7, 40, 350, "xの値をこまかくとると");
    model.key();
    for (int k = 0; k < 19; ++k) model.key();
    add_axes_texts(model, kRightSquare);
    model.label(5, 1220 - 150, kRightSquare.py(6.0f / 7) - 150, "y=ﾀ6/xﾀ", 1);
    model.key();
    model.at(3, 40, 410, "グラフはなめらかな2つの曲線になる。");
    model.key();
    model.at(7, 40, 460, "教科書P133問2 をしなさい。");

    ASSERT_EQ(model.ends, std::string(50, 'W'));
    expect_page(visit, model);
    expect_axes(visit.step(1), kRightSquare);
    expect_curve(visit.step(1), kRightSquare, 6, 3, 6.0f / 7, 7);
    for (int x = -6; x <= 6; ++x) {
        expect_points(visit.step(17 + x), kRightSquare, x == 0 ? std::vector<Pt>{} : inverse_points(6, {static_cast<float>(x)}), 4);
    }
    for (int i = 1; i <= 5; ++i) expect_points(visit.step(30 + i), kRightSquare, inverse_points(6, {-6.5f + i}), 4);
    for (int i = 1; i <= 11; ++i) expect_points(visit.step(35 + i), kRightSquare, inverse_points(6, {-6.75f + 0.5f * i}), 2);
    expect_points(visit.step(48), kRightSquare, inverse_points(6, steps_from(-6.9f, 0.1f, 60)), 2);
    for (const int quiet : {2, 10, 17, 30, 47}) {
        const std::vector<DrawCall> calls = visit.step(quiet);
        EXPECT_FALSE(std::any_of(calls.begin(), calls.end(), [](const DrawCall& c) {
            return c.kind == DrawKind::Circle || (c.kind == DrawKind::Text && c.y1 < 630);
        })) << "step " << quiet << " draws nothing";
    }
    // Step 49 rubs out exactly the frame, draws the axes again and both branches.
    const std::vector<DrawCall> last_graph = visit.step(49);
    expect_frame_rubbed_out_first(last_graph, kRightSquare);
    expect_axes(last_graph, kRightSquare);
    expect_curve(last_graph, kRightSquare, 6, 5, -7, 7);
}

// The revealed cells come after the first curve, which leaves the cell width at 5000: each
// cell is as wide as its column, and x = 0 shows × without a quotient.
TEST_F(Section3Test, CellsAfterTheCurveKeepTheirWidths) {
    const PageVisit visit = visit_page(3);
    for (int x = -6; x <= 0; ++x) {
        const std::vector<DrawCall> calls = visit.step(9 + x);
        std::vector<DrawCall> cells;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(cells), [](const DrawCall& c) {
            return c.kind == DrawKind::FilledBox && c.colour == 3;
        });
        ASSERT_EQ(cells.size(), 1u) << "x = " << x;
        EXPECT_FLOAT_EQ(cells[0].x1, kSixOverX.left(x));
        EXPECT_FLOAT_EQ(cells[0].x2 - cells[0].x1, kSixOverX.width(x)) << "x = " << x;
    }
}

// The pages that keep a/x for x = -6 to 6 leave 0 for x = 0 and never divide by it (a division
// by zero would end on the error page instead of the sub-menu).
TEST_F(Section3Test, NoQuotientForZero) {
    for (const int entry : {3, 4, 7}) {
        SCOPED_TRACE("page " + std::to_string(entry));
        log_.clear();
        visit_page(entry);
        EXPECT_EQ(fw::T(7), 0);
        for (int k = 1; k <= 13; ++k) EXPECT_TRUE(std::isfinite(fw::T(k))) << "element " << k;
    }
}

// ---- Pages 4 and 7: the answers y = 12/x and y = -12/x -------------------------------------

const Axes kLeftSquare{80, 220, -7, 7, -7, 7, 30};

struct AnswerPage {
    int entry;
    std::string heading, formula;
    float a;
    TableColumns columns;
    std::string capture;
};

const AnswerPage kTwelve = {4, "問2の解答", "y=ﾀ12/xﾀ", 12,
                            {{70, 90, 70, 70, 70, 90, 70, 70, 70, 70, 70, 70, 70},
                             {"-2", "-2.4", "-3", "-4", "-6", "-12", "*", "12", "6", "4", "3", "2.4", "2"}},
                            "4_answer_12_over_x"};
const AnswerPage kMinusTwelve = {7, "問3の解答", "y=-ﾀ12/xﾀ", -12,
                                 {{70, 70, 70, 70, 70, 70, 70, 90, 70, 70, 70, 90, 70},
                                  {"2", "2.4", "3", "4", "6", "12", "*", "-12", "-6", "-4", "-3", "-2.4", "-2"}},
                                 "7_answer_minus_12_over_x"};

void expect_answer_page(const PageVisit& visit, const AnswerPage& page) {
    PageModel model;
    model.at(3, 40, 30, page.heading);
    model.same(0, page.formula, 20);
    add_table_of_x(model, page.columns, kEmptyRow);
    add_axes_texts(model, kLeftSquare);
    model.key();
    for (int x = -6; x <= 6; ++x) reveal(model, page.columns, x);
    model.key();
    model.label(5, 500, kLeftSquare.py(page.a / 7), page.formula, 1);

    EXPECT_FLOAT_EQ(page.columns.left(7) + 54, 1152) << "the table spans 40 to 1152";
    expect_page(visit, model);
    expect_axes(visit.step(1), kLeftSquare);
    // Ten points; x = -1, 0 and 1 have none.
    expect_points(visit.step(2), kLeftSquare, inverse_points(page.a, {-6, -5, -4, -3, -2, 2, 3, 4, 5, 6}), 4);
    expect_curve(visit.step(3), kLeftSquare, page.a, 5, -7, 7);
}

TEST_F(Section3Test, AnswerOfTwelveOverX) { expect_answer_page(visit_page(4, kTwelve.capture), kTwelve); }

TEST_F(Section3Test, AnswerOfMinusTwelveOverX) { expect_answer_page(visit_page(7, kMinusTwelve.capture), kMinusTwelve); }

// These pages set no draw width: right after start-up they draw with 3, after a page that set
// 5 with 5 (cells, points and curve dots alike).
TEST_F(Section3Test, AnswerPagesDrawWithTheWidthTheyFind) {
    for (const auto& [before, width] : {std::pair{Keys{}, 3.0f}, std::pair{choose("3") + choose("8") + choose("9"), 5.0f}}) {
        for (const AnswerPage* page : {&kTwelve, &kMinusTwelve}) {
            log_.clear();
            run(before + choose("3") + choose(std::to_string(page->entry)) + repeat(kAnyKey, 2));
            const PageVisit visit = page_after_prompt(log_, submenu_starts(log_).size() - 2);
            for (const DrawCall& call : visit.calls) {
                if (call.kind == DrawKind::Circle || (call.kind == DrawKind::FilledBox && call.colour == 3)) {
                    ASSERT_EQ(call.pen.width, width) << rt::describe(call);
                }
            }
        }
    }
}

// ---- Page 5: the discussion near the axes --------------------------------------------------

TEST_F(Section3Test, AsymptoteDiscussion) {
    const PageVisit visit = visit_page(5, "5_discussion");
    const Axes axes{720, 50, -10, 10, -10, 10, 25};
    PageModel model;
    model.at(3, 40, 30, "教科書P133 話しあおう");
    add_axes_texts(model, axes);
    model.label(3, 1112, 185, "y=ﾀ6/xﾀ", 1);
    model.key();
    float top = 80;
    for (const char* values : {"x=-10 のとき y=-0.6", "x=-100 のとき y=-0.06", "x=-1000 のとき y=-0.006",
                               "x=-10000 のとき y=-0.0006"}) {
        model.at(0, 67, top, values);
        top += 50;
        model.key();
    }
    model.at(0, 40, 280, " グラフはx軸に近づいていく");
    model.key();
    model.at(0, 40, 350, "問1と同じようになるから");
    model.at(3, 40, 400, "xの値の絶対値が大きくなれば、");
    model.at(5, 40, 450, " グラフはx軸に近づいていく");
    model.at(3, 40, 500, "xの値が0に近づくと、");
    model.at(5, 40, 550, " グラフはy軸に近づいていく");

    ASSERT_EQ(model.ends, std::string(6, 'W'));
    expect_page(visit, model);
    expect_axes(visit.step(1), axes);
    expect_curve(visit.step(1), axes, 6, 3, -10, 10);
}

// ---- Page 6: the graph of y = -6/x ---------------------------------------------------------

const TableColumns kMinusSixOverX = {{70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 90, 90, 70},
                                     {"1", "1.2", "1.5", "2", "3", "6", "*", "-6", "-3", "-2", "-1.5", "-1.2", "-1"}};

// A finer sample of y = -6/x as the page plots it: outside -7 to 7 it goes to y = -20.
Pt parked(float x) {
    const float y = -6 / x;
    return {x, (y > 7 || y < -7) ? -20 : y};
}

TEST_F(Section3Test, NegativeConstantGraph) {
    const PageVisit visit = visit_page(6, "6_negative_constant");
    PageModel model;
    model.at(3, 40, 30, "教科書P134 ひろげよう");
    model.same(0, "y=-ﾀ6/xﾀ", 20);
    add_table_of_x(model, kMinusSixOverX, kEmptyRow);
    add_axes_texts(model, kRightSquare);
    for (int x = -6; x <= 6; ++x) {
        model.key();
        reveal(model, kMinusSixOverX, x);
    }
    model.key();
    for (int x = -6; x <= 6; ++x) model.key();
    model.key();
    model.at(7, 40, 210, "xの値をさらにこまかくとると");
    model.key();
    for (int k = 0; k < 31; ++k) model.key();
    model.key();
    add_axes_texts(model, kRightSquare);
    model.label(5, 1220 - 150, kRightSquare.py(-6.0f / 7) - 150, "y=-ﾀ6/xﾀ", 1);
    model.key();
    model.at(3, 40, 270, "グラフはなめらかな2つの曲線になる。");
    model.key();
    model.at(7, 40, 320, "教科書P134問3 をしなさい。");

    ASSERT_EQ(model.ends, std::string(63, 'W'));
    expect_page(visit, model);
    // Each value and each point comes with its own key: the value of x in step x + 8, its point
    // in step x + 22.
    for (int x = -6; x <= 6; ++x) {
        expect_points(visit.step(x + 22), kRightSquare, x == 0 ? std::vector<Pt>{} : inverse_points(-6, {static_cast<float>(x)}), 4);
    }
    for (int i = 1; i <= 10; ++i) expect_points(visit.step(30 + i), kRightSquare, {parked(-6.5f + i)}, 4);
    for (int i = 1; i <= 20; ++i) expect_points(visit.step(40 + i), kRightSquare, {parked(-6.75f + 0.5f * i)}, 2);
    std::vector<Pt> tenths;
    for (int i = 0; i <= 120; ++i) {
        const float x = -6.9f + static_cast<float>(i) / 10;
        tenths.push_back(parked(x == 0 ? 6 : x));
    }
    expect_points(visit.step(61), kRightSquare, tenths, 2);
    // The sixteen samples from -0.8 to 0.8 but 0 are parked below the page; the sample that
    // lands on exactly 0 in single precision is taken at 6, on the table point (6, -1).
    const auto shown = std::count_if(tenths.begin(), tenths.end(), [](const Pt& p) { return p.y != -20; });
    EXPECT_EQ(shown, 105);
    EXPECT_FLOAT_EQ(tenths[69].x, 6);
    const std::vector<DrawCall> last_graph = visit.step(62);
    expect_frame_rubbed_out_first(last_graph, kRightSquare);
    expect_axes(last_graph, kRightSquare);
    expect_curve(last_graph, kRightSquare, -6, 5, -7, 7);
}

// ---- Page 8: the summary -------------------------------------------------------------------

TEST_F(Section3Test, HyperbolaSummary) {
    const PageVisit visit = visit_page(8, "8_summary");
    const Axes left{114, 255, -6, 6, -6, 6, 30, false, false};
    const Axes right{570, 255, -6, 6, -6, 6, 30, false, false};
    PageModel model;
    model.B1 = 76;
    model.at(3, 76, 30, "<y=ﾀa/xﾀのグラフ>");
    model.row(0, 50, "グラフは、");
    model.same(5, "双曲線");
    model.same(0, "とよばれる曲線になる。");
    add_axes_texts(model, left);
    model.label(3, 159, 180, "a>0のとき");
    add_axes_texts(model, right);
    model.label(3, 615, 180, "a<0のとき");

    EXPECT_EQ(visit.ends, "") << "drawn at once, no key";
    expect_page(visit, model);
    const DrawCall frame = visit.calls.at(1);
    EXPECT_EQ(frame.kind, DrawKind::Box);
    EXPECT_TRUE(near(frame.x1, 38) && near(frame.y1, 16) && near(frame.x2, 798) && near(frame.y2, 141) &&
                frame.colour == 9 && frame.pen.width == 10)
        << rt::describe(frame);
    // Two small graphs without grid: only the axes' lines, and both branches of each curve.
    const auto thin_lines = std::count_if(visit.calls.begin(), visit.calls.end(), [](const DrawCall& c) {
        return c.kind == DrawKind::Line && c.y1 > 150 && c.pen.width != 4;
    });
    EXPECT_EQ(thin_lines, 0) << "below the heading no line but the axes: no grid";
    std::vector<DrawCall> first_half, second_half;
    for (const DrawCall& call : visit.calls) (call.x1 < 520 ? first_half : second_half).push_back(call);
    expect_axes(first_half, left);
    expect_axes(second_half, right);
    expect_curve(first_half, left, 5, 3, -6, 6);
    expect_curve(second_half, right, -5, 3, -6, 6);
    for (const DrawCall& call : visit.calls) {
        if (call.kind == DrawKind::Circle) {
            EXPECT_EQ(call.pen.width, 5);
        }
    }
}

// ---- Every page twice in one run -----------------------------------------------------------

// A call as the page draws it. The page's own clear is drawn with the width the page before
// left; a white box on the white page looks the same at any width, so that width is left out.
std::string as_drawn(const DrawCall& call) {
    if (is_box(call, 0, 0, call.x2, call.y2, 15, 15)) {
        return "white clear to (" + std::to_string(call.x2) + "," + std::to_string(call.y2) + ")";
    }
    return rt::describe(call);
}

TEST_F(Section3Test, EveryPageDrawsTheSameOnItsSecondVisit) {
    Keys keys = choose("3");
    for (int round = 0; round < 2; ++round) {
        for (int entry = 1; entry <= 8; ++entry) keys = keys + choose(std::to_string(entry)) + repeat(kAnyKey, kPageKeys[entry - 1]);
    }
    run(keys);
    ASSERT_EQ(submenu_starts(log_).size(), 17u);
    for (std::size_t k = 0; k < 8; ++k) {
        SCOPED_TRACE("page " + std::to_string(k + 1));
        const PageVisit first = page_after_prompt(log_, k);
        const PageVisit second = page_after_prompt(log_, k + 8);
        ASSERT_FALSE(first.calls.empty());
        ASSERT_EQ(first.calls.size(), second.calls.size());
        for (std::size_t i = 0; i < first.calls.size(); ++i) {
            ASSERT_EQ(as_drawn(first.calls[i]), as_drawn(second.calls[i])) << "call " << i;
        }
    }
}

}  // namespace
