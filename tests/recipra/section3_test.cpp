// Section 3 of the inverse-proportion program, the graph of y = a/x, driven from start-up with
// scripted keys: each page's texts, tables, axes, points and curves step by step as the draw log
// shows them, with the sub-menu drawn over the finished page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/globals.h"
#include "tests/recipra/section_page_test.h"
#include "tests/support/page_visits.h"

namespace {

using namespace recipra_testing;

const std::string kAnyKey = "z";  // ends a key pause; ignored by the answer field

// ---- Axes, points and curves ---------------------------------------------------------------

const CellStyle kFramed{.border = 3};  // every cell of these pages: framed in colour 3 on white

double six_over(double x) { return 6 / x; }

// Axes whose frame is not square, by their origin, px per unit and ranges.
Axes frame(float origin_x, float origin_y, float unit, float x_from, float x_to, float y_from, float y_to,
           bool numbers = true) {
    return {.origin_x = origin_x, .origin_y = origin_y, .unit = unit, .extent = 0, .grid = true,
            .numbers = numbers, .x_from = x_from, .x_to = x_to, .y_from = y_from, .y_to = y_to};
}

struct Pt {
    float x, y;  // units
};

// The points of one step, in order: circles of the radius in colour, centred on the axes' pixels.
void expect_points(const std::vector<DrawCall>& calls, const Axes& axes, const std::vector<Pt>& points,
                   float radius, int colour = 5) {
    std::vector<DrawCall> drawn;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(drawn),
                 [&](const DrawCall& call) { return is_dot(call, radius, colour); });
    ASSERT_EQ(drawn.size(), points.size()) << "points of radius " << radius << "\n" << dump(calls);
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_NEAR(drawn[k].x1, axes.x_px(points[k].x), 0.01f) << "point " << k;
        EXPECT_NEAR(drawn[k].y1, axes.y_px(points[k].y), 0.01f) << "point " << k;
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

// A step that waits for its key without drawing anything of the page.
void expect_quiet(const PageVisit& visit, int step) {
    const std::vector<DrawCall> calls = visit.step(step);
    EXPECT_FALSE(std::any_of(calls.begin(), calls.end(), [](const DrawCall& c) {
        return c.kind == DrawKind::Circle || is_page_text(c);
    })) << "step " << step << " draws nothing";
}

// A white box over exactly the frame before anything else of the graph is drawn again.
void expect_frame_rubbed_out_first(const std::vector<DrawCall>& calls, const Axes& axes) {
    const auto erase = std::find_if(calls.begin(), calls.end(), [&](const DrawCall& c) {
        return is_box(c, axes.left(), axes.top(), axes.right(), axes.bottom(), 15, 15);
    });
    ASSERT_NE(erase, calls.end()) << dump(calls);
    EXPECT_TRUE(std::none_of(calls.begin(), erase, [](const DrawCall& c) {
        return c.kind == DrawKind::Circle || c.kind == DrawKind::Line;
    })) << dump(calls);
}

// ---- Tables --------------------------------------------------------------------------------
// ---- Tables --------------------------------------------------------------------------------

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
        model.cell(40, top, 54, 0, x_row ? "x" : "y", kFramed);
        model.cell(94, top, 54, 0, "…", kFramed);
        for (int x = -6; x <= 6; ++x) {
            model.cell(columns.left(x), top, columns.width(x), 0,
                       x_row ? std::to_string(x) : first_y_row[static_cast<std::size_t>(x + 6)], kFramed);
        }
        model.cell(columns.left(7), top, 54, 0, "…", kFramed);
    }
}

void reveal(PageModel& model, const TableColumns& columns, int x) {
    model.cell(columns.left(x), 140, columns.width(x), 5, columns.y_texts[static_cast<std::size_t>(x + 6)], kFramed);
}

const std::vector<std::string> kEmptyRow(13);

// ---- Runs ----------------------------------------------------------------------------------

// The keys each page takes from its first drawing to its end, in menu order.
const int kPageKeys[] = {49, 11, 50, 2, 6, 63, 2, 0};

class Section3Test : public RecipraSectionTest {
protected:
    Section3Test() : RecipraSectionTest(3) {}

    // Page `entry` with all its keys, ending under the sub-menu; captured when a name is given.
    PageVisit open_page(int entry, const std::string& capture_name = "") {
        const PageVisit page = visit_page(entry, repeat(kAnyKey, kPageKeys[entry - 1]), capture_name);
        expect_submenu_over_finished_page(page);
        return page;
    }
};

// ---- Page 1: the graph of y = 6/x from ever finer tables -----------------------------------

TEST_F(Section3Test, PositiveBranchFromFinerTables) {
    const PageVisit visit = open_page(1, "1_positive_branch");
    const Axes axes = frame(850, 570, 50, -1, 7, -1, 7);
    PageModel model;
    model.at(3, 40, 30, "教科書P132 ふりかえり");
    model.same(0, "y=ﾀ6/xﾀ", 20);
    for (const float top : {90.0f, 140.0f}) {
        model.cell(40, top, 54, 0, top == 90 ? "x" : "y", kFramed);
        for (int k = 1; k <= 6; ++k) model.cell(94 + 90 * static_cast<float>(k - 1), top, 90, 0, top == 90 ? std::to_string(k) : "", kFramed);
        model.cell(634, top, 54, 0, "…", kFramed);
    }
    model.axes_texts(axes);
    model.key();
    model.key();
    const char* first_values[] = {"6", "3", "2", "1.5", "1.2", "1"};
    for (int k = 0; k < 6; ++k) {
        model.cell(94 + 90 * static_cast<float>(k), 140, 90, 5, first_values[k], kFramed);
        model.key();
    }
    for (int k = 0; k < 6; ++k) model.key();
    model.at(7, 40, 200, "0.5おきにとると");
    model.key();
    const char* half_steps[] = {"1.5", "2.5", "3.5", "4.5", "5.5"};
    for (const float top : {260.0f, 310.0f}) {
        model.cell(40, top, 58, 0, top == 260 ? "x" : "y", kFramed);
        model.cell(98, top, 58, 0, "…", kFramed);
        for (int k = 0; k < 5; ++k) model.cell(156 + 90 * static_cast<float>(k), top, 90, 0, top == 260 ? half_steps[k] : "", kFramed);
    }
    model.key();
    model.key();
    const char* rounded[] = {"4", "2.4", "1.71", "1.33", "1.09"};
    for (int k = 0; k < 5; ++k) {
        model.cell(156 + 90 * static_cast<float>(k), 310, 90, 5, rounded[k], kFramed);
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
    // No left branch: for x from -1 to 0, 6/x lies below the frame. The label hangs 150 left of
    // and above the last dot, at x = 7.
    add_graph(model, visit, axes, 5, six_over, "y=ﾀ6/xﾀ", -150, -150);
    model.key();
    model.at(3, 40, 530, "なめらかな曲線になる。");
    model.key();
    model.at(7, 40, 580, "教科書P132問1 をしなさい。");

    ASSERT_EQ(model.ends, std::string(49, 'W'));
    expect_page(visit, model);
    expect_axes_lines(visit.step(1), axes);
    for (int k = 1; k <= 6; ++k) expect_points(visit.step(8 + k), axes, inverse_points(6, {static_cast<float>(k)}), 4);
    for (int k = 1; k <= 5; ++k) expect_points(visit.step(23 + k), axes, inverse_points(6, {k + 0.5f}), 4);
    for (int k = 1; k <= 12; ++k) expect_points(visit.step(33 + k), axes, inverse_points(6, {0.75f + 0.5f * k}), 2);
    expect_points(visit.step(47), axes, inverse_points(6, steps_from(0.9f, 0.1f, 60)), 2);
    for (const int quiet : {2, 17, 23, 46}) expect_quiet(visit, quiet);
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
    const float x_left = axes.x_px(5) - 26 * static_cast<float>(zoom.x_label.size()) / 2;
    const float y_left = axes.origin_x - 26 * static_cast<float>(zoom.y_label.size());
    const float y_top = axes.y_px(5) - 13;
    model.axis_text(x_left, axes.origin_y + 4, zoom.x_label);
    model.axis_text(y_left, y_top, zoom.y_label);
    if (zoom.point_on_x) {
        model.axis_text(x_left + 18, axes.origin_y + 4 - 20, ".");
    } else {
        model.axis_text(y_left + 18, y_top - 20, ".");
    }
    model.axes_texts(axes);
    model.key();
}

const Axes kUpperFirst = frame(880, 290, 30, 0, 10, 0, 8);
const Axes kZoomFirst = frame(880, 590, 30, 0, 10, 0, 8, false);
const Axes kUpperSecond = frame(880, 290, 30, 0, 5, 0, 8);
const Axes kZoomSecond = frame(880, 590, 30, 0, 5, 0, 8, false);

TEST_F(Section3Test, AsymptoteZoom) {
    const PageVisit visit = open_page(2, "2_asymptote_zoom");
    PageModel model;
    model.at(3, 40, 30, "教科書P132問1　解答");
    model.axes_texts(kUpperFirst);
    model.key();
    model.row(0, 50, "(1)x=10 のとき y=0.6");
    add_graph(model, visit, kUpperFirst, 3, six_over, "y=ﾀ6/xﾀ", -108, -100);
    model.key();
    add_zoom(model, {"x=100 のとき y=0.06", "100", "005", false}, kZoomFirst);
    add_zoom(model, {"x=1000 のとき y=0.006", "1000", "0005", false}, kZoomFirst);
    add_zoom(model, {"x=10000 のとき y=0.0006", "10000", "00005", false}, kZoomFirst);
    model.at(5, 121, 280, "グラフはx軸に近づいていく");
    model.key();
    model.axes_texts(kUpperSecond);
    model.row(0, 50, "(2)x=1 のとき y=6");
    add_graph(model, visit, kUpperSecond, 3, six_over, "y=ﾀ6/xﾀ", -108, -150);
    model.key();
    add_zoom(model, {"x=0.1 のとき y=60", "05", "50", true}, kZoomSecond);
    add_zoom(model, {"x=0.01 のとき y=600", "005", "500", true}, kZoomSecond);
    add_zoom(model, {"x=0.001 のとき y=6000", "0005", "5000", true}, kZoomSecond);
    add_zoom(model, {"x=0.0001 のとき y=60000", "00005", "50000", true}, kZoomSecond);
    model.at(5, 121, 580, "グラフはy軸に近づいていく");

    ASSERT_EQ(model.ends, std::string(11, 'W'));
    expect_page(visit, model);
    expect_axes_lines(visit.step(1), kUpperFirst);
    for (const int step : {3, 4, 5}) expect_axes_lines(visit.step(step), kZoomFirst);
    expect_axes_lines(visit.step(7), kUpperSecond);
    for (const int step : {8, 9, 10, 11}) expect_axes_lines(visit.step(step), kZoomSecond);

    // Question (1): nine points around x = 100, 1000, 10000, each x moved to x - (x0 - 5) and its
    // height scaled by x0; question (2): the same five points every time.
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
    // The erasures: none before a question's first stage; after it from 160 left of the frame to
    // 300 below it, and in question (2) 240 beyond the right edge; step 7 clears the right side.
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
const Axes kRightSquare{1010, 430, 30, 7, true};

TEST_F(Section3Test, BothBranches) {
    const PageVisit visit = open_page(3, "3_both_branches");
    PageModel model;
    model.at(3, 40, 30, "教科書P133 ひろげよう");
    model.same(0, "y=ﾀ6/xﾀ", 20);
    std::vector<std::string> known(13);
    for (int x = 1; x <= 6; ++x) known[static_cast<std::size_t>(x + 6)] = kSixOverX.y_texts[static_cast<std::size_t>(x + 6)];
    add_table_of_x(model, kSixOverX, known);
    model.axes_texts(kRightSquare);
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
    model.axes_texts(kRightSquare);
    add_graph(model, visit, kRightSquare, 5, six_over, "y=ﾀ6/xﾀ", -150, -150);
    model.key();
    model.at(3, 40, 410, "グラフはなめらかな2つの曲線になる。");
    model.key();
    model.at(7, 40, 460, "教科書P133問2 をしなさい。");

    ASSERT_EQ(model.ends, std::string(50, 'W'));
    expect_page(visit, model);
    expect_axes_lines(visit.step(1), kRightSquare);
    // The branch for x > 0 alone; its label "ﾀ" draws nothing.
    expect_curve(visit.step(1), kRightSquare, 3, six_over, 0, 7);
    for (int x = -6; x <= 6; ++x) {
        expect_points(visit.step(17 + x), kRightSquare, x == 0 ? std::vector<Pt>{} : inverse_points(6, {static_cast<float>(x)}), 4);
    }
    for (int i = 1; i <= 5; ++i) expect_points(visit.step(30 + i), kRightSquare, inverse_points(6, {-6.5f + i}), 4);
    for (int i = 1; i <= 11; ++i) expect_points(visit.step(35 + i), kRightSquare, inverse_points(6, {-6.75f + 0.5f * i}), 2);
    expect_points(visit.step(48), kRightSquare, inverse_points(6, steps_from(-6.9f, 0.1f, 60)), 2);
    for (const int quiet : {2, 10, 17, 30, 47}) expect_quiet(visit, quiet);
    // Step 49 rubs out exactly the frame and draws the axes again under both branches.
    expect_frame_rubbed_out_first(visit.step(49), kRightSquare);
    expect_axes_lines(visit.step(49), kRightSquare);
}

// The revealed cells come after the first curve, which leaves the cell width at 5000: each
// cell is as wide as its column, and x = 0 shows × without a quotient.
TEST_F(Section3Test, CellsAfterTheCurveKeepTheirWidths) {
    const PageVisit visit = open_page(3);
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
        open_page(entry);
        EXPECT_EQ(fw::T(7), 0);
        for (int k = 1; k <= 13; ++k) EXPECT_TRUE(std::isfinite(fw::T(k))) << "element " << k;
    }
}

// ---- Pages 4 and 7: the answers y = 12/x and y = -12/x -------------------------------------

const Axes kLeftSquare{290, 430, 30, 7, true};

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
    model.axes_texts(kLeftSquare);
    model.key();
    for (int x = -6; x <= 6; ++x) reveal(model, page.columns, x);
    model.key();
    const float a = page.a;
    add_graph(model, visit, kLeftSquare, 5, [a](double x) { return a / x; }, page.formula);

    EXPECT_FLOAT_EQ(page.columns.left(7) + 54, 1152) << "the table spans 40 to 1152";
    expect_page(visit, model);
    expect_axes_lines(visit.step(1), kLeftSquare);
    // Ten points; x = -1, 0 and 1 have none.
    expect_points(visit.step(2), kLeftSquare, inverse_points(page.a, {-6, -5, -4, -3, -2, 2, 3, 4, 5, 6}), 4);
}

TEST_F(Section3Test, AnswerOfTwelveOverX) { expect_answer_page(open_page(4, kTwelve.capture), kTwelve); }

TEST_F(Section3Test, AnswerOfMinusTwelveOverX) { expect_answer_page(open_page(7, kMinusTwelve.capture), kMinusTwelve); }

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
    const PageVisit visit = open_page(5, "5_discussion");
    const Axes axes{970, 300, 25, 10, true};
    PageModel model;
    model.at(3, 40, 30, "教科書P133 話しあおう");
    model.axes_texts(axes);
    // The label 108 left of and 100 above the last dot, at x = 10: (1112, 185).
    add_graph(model, visit, axes, 3, six_over, "y=ﾀ6/xﾀ", -108, -100);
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
    expect_axes_lines(visit.step(1), axes);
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
    const PageVisit visit = open_page(6, "6_negative_constant");
    PageModel model;
    model.at(3, 40, 30, "教科書P134 ひろげよう");
    model.same(0, "y=-ﾀ6/xﾀ", 20);
    add_table_of_x(model, kMinusSixOverX, kEmptyRow);
    model.axes_texts(kRightSquare);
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
    model.axes_texts(kRightSquare);
    add_graph(model, visit, kRightSquare, 5, [](double x) { return -6 / x; }, "y=-ﾀ6/xﾀ", -150, -150);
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
    expect_frame_rubbed_out_first(visit.step(62), kRightSquare);
    expect_axes_lines(visit.step(62), kRightSquare);
}

// ---- Page 8: the summary -------------------------------------------------------------------

TEST_F(Section3Test, HyperbolaSummary) {
    const PageVisit visit = open_page(8, "8_summary");
    const Axes left{294, 435, 30, 6};
    const Axes right{750, 435, 30, 6};
    PageModel model;
    model.B1 = 76;
    model.at(3, 76, 30, "<y=ﾀa/xﾀのグラフ>");
    model.row(0, 50, "グラフは、");
    model.same(5, "双曲線");
    model.same(0, "とよばれる曲線になる。");
    model.axes_texts(left);
    model.label(3, 159, 180, "a>0のとき");
    model.axes_texts(right);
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
    expect_axes_lines(first_half, left);
    expect_axes_lines(second_half, right);
    expect_curve(first_half, left, 3, [](double x) { return 5 / x; });
    expect_curve(second_half, right, 3, [](double x) { return -5 / x; });
    for (const DrawCall& call : visit.calls) {
        if (call.kind == DrawKind::Circle) {
            EXPECT_EQ(call.pen.width, 5);
        }
    }
}

}  // namespace
