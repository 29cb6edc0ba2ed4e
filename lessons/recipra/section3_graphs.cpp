// Section 3 of the inverse-proportion lesson: the graph of y = a/x, built from ever finer tables
// into the two branches of a hyperbola, for a positive and a negative constant.
#include "lessons/recipra/section3_graphs.h"

#include "framework/figures/figure_globals.h"
#include "framework/figures/figures.h"
#include "framework/runtime/runtime.h"
#include "framework/shell/key_waits.h"
#include "framework/text/number_texts.h"
#include "lessons/recipra/page_parts.h"
#include "lessons/recipra/recipra_globals.h"

namespace recipra {
using namespace fw;

namespace {

// --- Shared by several pages ---------------------------------------------------------------

// The anchors of a value table below the heading row: header cells at the margin, the first
// value column `first_column` px further right, the x row 60 below the heading, the y row and
// the line under the table 50 apart.
void set_table_anchors(Num first_column) {
    GY5(11) = B1;
    GY5(12) = GY5(11) + first_column;
    t0014(11) = B2 + 60;
    t0014(12) = t0014(11) + 50;
    t0014(13) = t0014(12) + 50;
}

// The table of x = -6 to 6 under the heading: the x row filled in, the y row holding
// y_text() for each x (A1). The row layout continues after its last cell.
void draw_table_of_x(const ColumnWidths& widths, const std::function<Text()>& y_text) {
    draw_value_table_row(widths, 3, t0014(11), "x", [] { return printable_number(A1); });
    draw_value_table_row(widths, 3, t0014(12), "y", y_text);
    YI1 = DSM1;
    B2 = DSM2;
}

// Writes the value text into the y row's cell of x = A1, whose left edge is GX3(1), in colour 5.
void reveal_value(const ColumnWidths& widths, const Text& value) {
    table_cell_at(GX3(1), t0014(12), column_width(widths, A1), 5, value, 3);
}

// The square graph of -7 to 7 on both axes at 30 px a unit, with grid and scale numbers, its
// top-left at (left, top).
void draw_seven_unit_axes(Num left, Num top) { draw_square_axes(left, top, 7, 30, 14); }

// Element x + 7 of T() = a/x for x = -6 to 6; element 7 (x = 0) is 0, and a/0 is never computed.
void store_table_values(Num a) {
    counted_loop(A1, -6, 6, [a] { T(whole_number(A1) + 7) = A1 == 0 ? 0 : a / A1; });
}

// Rubs out the graph inside its frame and draws its axes again in the same place.
void redraw_square_axes() {
    rt::runtime().filled_box(GY0, XI0, GY1, XI1, 15, 15);
    draw_seven_unit_axes(GY0, XI0);
}

// --- The zoomed graphs of exercise 1, questions (1) and (2) --------------------------------

// One stage of a zoom: the row of values and the labels that make the same small grid stand
// for other numbers. A label that carries a decimal point holds its digits only.
struct ZoomStage {
    const char* values;
    bool erases;  // every stage but the first of a question rubs out the zoom graph before it
    const char* x_label;
    const char* y_label;
    Num x;  // question (1): the x at the middle of the nine points
};

constexpr ZoomStage kTowardsXAxis[] = {
    {"x=100 のとき y=0.06", false, "100", "005", 100},
    {"x=1000 のとき y=0.006", true, "1000", "0005", 1000},
    {"x=10000 のとき y=0.0006", true, "10000", "00005", 10000},
};
constexpr ZoomStage kTowardsYAxis[] = {
    {"x=0.1 のとき y=60", false, "05", "50", 0},
    {"x=0.01 のとき y=600", true, "005", "500", 0},
    {"x=0.001 のとき y=6000", true, "0005", "5000", 0},
    {"x=0.0001 のとき y=60000", true, "00005", "50000", 0},
};

constexpr Num kLabelSize = 26;

// A scale label of the zoom graph, twice as wide as high, in colour 0.
void write_zoom_label(Num x, Num y, const Text& text) { rt::runtime().text(x, y, text, 2, 1, 0); }

// The decimal point of a label whose top-left is (x, y), over the gap after its first digit.
void write_decimal_point(Num x, Num y) { rt::runtime().text(x + XW - 8, y - 20, ".", 2, 2, 0); }

// The labels of the fifth grid lines: the x label centred under the vertical one, the y label
// ending at the y axis beside the horizontal one; the point goes on the x label in question
// (2), on the y label in question (1).
void write_zoom_labels(const ZoomStage& stage, bool towards_x_axis) {
    const Text x_label = stage.x_label;
    const Text y_label = stage.y_label;
    const Num x_left = TATE + 5 * CCC2 - XW * static_cast<Num>(x_label.size()) / 2;
    const Num x_top = t0001 + 4;
    const Num y_left = TATE - XW * static_cast<Num>(y_label.size());
    const Num y_top = t0001 - 5 * CCC2 - XW / 2;
    write_zoom_label(x_left, x_top, x_label);
    if (!towards_x_axis) write_decimal_point(x_left, x_top);
    write_zoom_label(y_left, y_top, y_label);
    if (towards_x_axis) write_decimal_point(y_left, y_top);
}

// Question (1): nine points k around x on a grid whose unit u stands for x - 5 + u, at the
// heights 6x/k (6/k scaled up by x); question (2): the same five points of y = 6/x every time.
void plot_zoom_points(const ZoomStage& stage, bool towards_x_axis) {
    if (towards_x_axis) {
        counted_loop(A1, stage.x - 4, stage.x + 4, [&] { draw_point(A1 - (stage.x - 5), 6 * stage.x / A1, 8, 3); });
    } else {
        counted_loop(A1, 1, 5, [] { draw_point(A1, 6 / A1, 8, 3); });
    }
}

// The row of values, then the zoom graph under the upper one with the stage's labels and points.
void zoom_stage(const ZoomStage& stage, bool towards_x_axis) {
    rt::Runtime& runtime = rt::runtime();
    put_text(0, B1 + 81, B2 + 50, stage.values);
    // Question (2)'s x labels stand on the frame's right edge and reach beyond it.
    if (stage.erases) runtime.filled_box(GY0 - 160, XI0, GY1 + (towards_x_axis ? 0 : 240), XI1 + 300, 15, 15);
    draw_page_axes(880, 350, 0, towards_x_axis ? 10 : 5, 0, 8, 30, 14, -1);
    XW = kLabelSize;
    runtime.set_font_size(XW);
    write_zoom_labels(stage, towards_x_axis);
    plot_zoom_points(stage, towards_x_axis);
    runtime.set_font_size(16);
    wait_key();
}

// --- The answer pages of y = 12/x and y = -12/x --------------------------------------------

// The table of y = a/x, its points that fit the frame and the curve, over three steps. Drawn
// with the width the last page left (3 after start-up): these pages set none of their own.
void graph_answer_page(const Text& heading, const Text& formula, Num a, const ColumnWidths& widths) {
    rt::runtime().filled_box(0, 0, 1900, 1500, 15, 15);
    B1 = 40;
    B2 = 30;
    put_text(3, B1, B2, heading);
    same_row(0, formula, 20);
    set_table_anchors(108);
    draw_table_of_x(widths, [] { return Text(); });
    draw_seven_unit_axes(80, t0014(13) + 30);
    wait_key();
    GX3(1) = GY5(12);
    counted_loop(A1, -6, 6, [&] { reveal_value(widths, inverse_value_text(a, A1)); });
    store_table_values(a);
    // x = -1 and 1 give 12 or -12, outside the frame; x = 0 has no value.
    counted_loop(A1, -6, 6, [] {
        if (A1 < -1 || A1 > 1) draw_point(A1, T(whole_number(A1) + 7), 4, 5);
    });
    wait_key();
    draw_graph(1, a, 0, 5, formula, 0, 0);
}

// --- The graph of y = -6/x -----------------------------------------------------------------

// A finer sample of y = -6/x: one whose y lies outside the frame is parked at y = -20, below
// the bottom of the page, where it cannot be seen.
void plot_sample(Num x, Num y, Num radius) {
    draw_point(x, (y > 7 || y < -7) ? -20 : y, radius, 5);
}

// --- The summary ---------------------------------------------------------------------------

// A small graph of y = a/x without grid or numbers, with its caption above it.
void small_hyperbola(Num left, Num a, const Text& caption) {
    draw_square_axes(left, B2 + 175, 6, 30, 0);
    draw_graph(1, a, 0, 3, "", 0, 0);
    put_label(3, TATE - 135, XI0 - 75, caption);
}

}  // namespace

// --- The section's pages, in menu order ----------------------------------------------------

// Textbook p. 132 revisited: the graph of y = 6/x from ever finer tables.
void plot_positive_branch_page() {
    start_page(1320, 1300);
    put_text(3, B1, B2, "教科書P132 ふりかえり");
    same_row(0, "y=ﾀ6/xﾀ", 20);
    set_table_anchors(54);
    for (const Num top : {t0014(11), t0014(12)}) {
        const bool x_row = top == t0014(11);
        table_cell(GY5(11), top, 54, 3, 15, 0, x_row ? "x" : "y");
        counted_loop(A1, 1, 6, [&] {
            table_cell(GY5(12) + 90 * (A1 - 1), top, 90, 3, 15, 0, x_row ? printable_number(A1) : Text());
        });
        table_cell(DSM1, top, 54, 3, 15, 0, "…");
    }
    YI1 = DSM1;
    B2 = DSM2;
    draw_page_axes(800, t0014(13) + 30, -1, 7, -1, 7, 50, 14, 1);
    wait_key();
    wait_key();  // the first value comes only with the second key
    counted_loop(A1, 1, 6, [] {
        table_cell(GY5(12) + 90 * (A1 - 1), t0014(12), 90, 3, 15, 5, printable_number(6 / A1));
        wait_key();
    });
    counted_loop(A1, 1, 6, [] {
        draw_point(A1, 6 / A1, 4, 5);
        wait_key();
    });
    new_row(7, 60, "0.5おきにとると");
    wait_key();

    // The half steps: 6/x rounded to two places by hand, while the points use the exact values.
    const char* const rounded[] = {"4", "2.4", "1.71", "1.33", "1.09"};
    for (int k = 1; k <= 5; ++k) A1_s(k) = rounded[k - 1];
    GY5(11) = B1;
    GY5(12) = GY5(11) + 116;
    t0014(11) = B2 + 60;
    t0014(12) = t0014(11) + 50;
    for (const Num top : {t0014(11), t0014(12)}) {
        const bool x_row = top == t0014(11);
        table_cell(GY5(11), top, 58, 3, 15, 0, x_row ? "x" : "y");
        table_cell(DSM1, top, 58, 3, 15, 0, "…");
        counted_loop(A1, 1, 5, [&] {
            table_cell(GY5(12) + 90 * (A1 - 1), top, 90, 3, 15, 0, x_row ? printable_number(A1 + 0.5f) : Text());
        });
    }
    wait_key();
    wait_key();  // again the first value comes only with the second key
    counted_loop(A1, 1, 5, [] {
        table_cell(GY5(12) + 90 * (A1 - 1), t0014(12), 90, 3, 15, 5, A1_s(whole_number(A1)));
        wait_key();
    });
    counted_loop(A1, 1, 5, [] {
        T(whole_number(A1)) = A1 + 0.5f;
        F(whole_number(A1)) = 6 / T(whole_number(A1));
    });
    wait_key();
    counted_loop(A1, 1, 5, [] {
        draw_point(T(whole_number(A1)), F(whole_number(A1)), 4, 5);
        wait_key();
    });

    new_row(7, 170, "さらに細かくとると");
    wait_key();
    new_row(3, 50, "x=0.5 ");
    same_row(0, "のとき ");
    wait_key();
    same_row(3, "y=");
    same_row(0, "6/0.5=");
    same_row(3, "12");
    wait_key();
    new_row(3, 50, "x=12 ");
    same_row(0, "のとき ");
    wait_key();
    same_row(3, "y=");
    same_row(0, "6/12=");
    same_row(3, "0.5");
    wait_key();
    counted_loop(A1, 1, 12, [] {
        const Num x = 0.75f + 0.5f * A1;
        draw_point(x, 6 / x, 2, 5);
        wait_key();
    });
    wait_key();  // a key before the tenth steps, which come all at once
    counted_loop(A1, 0, 59, [] {
        const Num x = 0.9f + A1 / 10;
        draw_point(x, 6 / x, 2, 5);
    });
    wait_key();
    draw_graph(1, 6, 0, 5, "y=ﾀ6/xﾀ", -150, -150);
    wait_key();
    new_row(3, 60, "なめらかな曲線になる。");
    wait_key();
    new_row(7, 50, "教科書P132問1 をしなさい。");
}

// Exercise 1 answered: as x grows the graph nears the x axis, as x shrinks the y axis.
void asymptote_zoom_page() {
    start_page(1320, 1300);
    put_text(3, B1, B2, "教科書P132問1　解答");
    draw_page_axes(880, 50, 0, 10, 0, 8, 30, 14, 1);
    wait_key();
    new_row(0, 50, "(1)x=10 のとき y=0.6");
    draw_graph(1, 6, 0, 3, "y=ﾀ6/xﾀ", -108, -100);
    wait_key();
    for (const ZoomStage& stage : kTowardsXAxis) zoom_stage(stage, true);
    put_text(5, B1 + 81, B2 + 50, "グラフはx軸に近づいていく");
    wait_key();

    rt::runtime().filled_box(GY0 - 160, 0, GY0 - 160 + 1320, 1300, 15, 15);
    draw_page_axes(880, 50, 0, 5, 0, 8, 30, 14, 1);
    new_row(0, 50, "(2)x=1 のとき y=6");
    draw_graph(1, 6, 0, 3, "y=ﾀ6/xﾀ", -108, -150);
    wait_key();
    for (const ZoomStage& stage : kTowardsYAxis) zoom_stage(stage, false);
    put_text(5, B1 + 81, B2 + 50, "グラフはy軸に近づいていく");
}

// Textbook p. 133: the graph of y = 6/x extended to negative x, two smooth curves.
void plot_both_branches_page() {
    static constexpr ColumnWidths kWidths = {90, 90, 90, 70, 70, 70, 70, 70, 70, 70, 70, 70, 70};
    start_page(1320, 1300);
    put_text(3, B1, B2, "教科書P133 ひろげよう");
    same_row(0, "y=ﾀ6/xﾀ", 20);
    set_table_anchors(108);
    GY5(13) = GY5(12) + 270;
    const char* const values[] = {"-1", "-1.2", "-1.5", "-2", "-3", "-6", "*", "6", "3", "2", "1.5", "1.2", "1"};
    for (int k = 1; k <= 13; ++k) A1_s(k) = values[k - 1];
    // The values for positive x are in the table from the start.
    draw_table_of_x(kWidths, [] { return A1 > 0 ? A1_s(whole_number(A1) + 7) : Text(); });
    draw_seven_unit_axes(800, t0014(13) + 30);
    JJ = 0;
    YI2 = 7;
    // The lone fraction marker draws no label.
    draw_graph(1, 6, 0, 3, "ﾀ", -150, -150);
    wait_key();
    wait_key();  // the first value comes only with the second key

    GX3(1) = GY5(12);
    counted_loop(A1, -6, 0, [] {
        reveal_value(kWidths, A1_s(whole_number(A1) + 7));
        wait_key();
    });
    store_table_values(6);
    wait_key();  // likewise before the first point
    counted_loop(A1, -6, 6, [] {
        // x = 0 has no point, but its key is still taken.
        if (A1 != 0) draw_point(A1, T(whole_number(A1) + 7), 4, 5);
        wait_key();
    });

    new_row(7, 60, "これらの点はどのように並んでいますか。");
    wait_key();
    new_row(3, 50, "①");
    same_row(0, "xの値が増加すると、yの値は");
    wait_key();
    same_row(5, "減少");
    same_row(0, "する。");
    wait_key();
    new_row(3, 50, "②");
    same_row(0, "減少の割合は、");
    same_row(5, "一定");
    wait_key();
    same_row(5, "ではない");
    same_row(0, "。(比例と違う)");
    wait_key();
    new_row(7, 50, "xの値をこまかくとると");
    wait_key();

    counted_loop(A1, 1, 5, [] {
        const int i = whole_number(A1);
        T(i) = -6.5f + A1;
        F(i) = 6 / T(i);
    });
    wait_key();
    counted_loop(A1, 1, 5, [] {
        draw_point(T(whole_number(A1)), F(whole_number(A1)), 4, 5);
        wait_key();
    });
    counted_loop(A1, 1, 11, [] {
        const Num x = -6.75f + 0.5f * A1;
        draw_point(x, 6 / x, 2, 5);
        wait_key();
    });
    wait_key();  // a key before the tenth steps, which come all at once
    counted_loop(A1, 0, 59, [] {
        const Num x = -6.9f + A1 / 10;
        draw_point(x, 6 / x, 2, 5);
    });
    wait_key();

    redraw_square_axes();
    draw_graph(1, 6, 0, 5, "y=ﾀ6/xﾀ", -150, -150);
    wait_key();
    new_row(3, 60, "グラフはなめらかな2つの曲線になる。");
    wait_key();
    new_row(7, 50, "教科書P133問2 をしなさい。");
}

// Exercise 2 answered: the graph of y = 12/x.
void graph_y12_answer_page() {
    static constexpr ColumnWidths kWidths = {70, 90, 70, 70, 70, 90, 70, 70, 70, 70, 70, 70, 70};
    graph_answer_page("問2の解答", "y=ﾀ12/xﾀ", 12, kWidths);
}

// Let's discuss: the graph far from the origin and near the axes.
void asymptote_discussion_page() {
    start_page(1320, 1300);
    put_text(3, B1, B2, "教科書P133 話しあおう");
    draw_square_axes(720, 50, 10, 25, 14);
    draw_graph(1, 6, 0, 3, "y=ﾀ6/xﾀ", -108, -100);
    wait_key();
    for (const char* values : {"x=-10 のとき y=-0.6", "x=-100 のとき y=-0.06", "x=-1000 のとき y=-0.006",
                               "x=-10000 のとき y=-0.0006"}) {
        put_text(0, B1 + 27, B2 + 50, values);
        wait_key();
    }
    new_row(0, 50, " グラフはx軸に近づいていく");
    wait_key();
    new_row(0, 70, "問1と同じようになるから");
    new_row(3, 50, "xの値の絶対値が大きくなれば、");
    new_row(5, 50, " グラフはx軸に近づいていく");
    new_row(3, 50, "xの値が0に近づくと、");
    new_row(5, 50, " グラフはy軸に近づいていく");
}

// a < 0: the graph of y = -6/x from its table and ever finer samples.
void negative_constant_graph_page() {
    static constexpr ColumnWidths kWidths = {70, 70, 70, 70, 70, 70, 70, 70, 70, 70, 90, 90, 70};
    start_page(1320, 1300);
    put_text(3, B1, B2, "教科書P134 ひろげよう");
    same_row(0, "y=-ﾀ6/xﾀ", 20);
    set_table_anchors(108);
    draw_table_of_x(kWidths, [] { return Text(); });
    draw_seven_unit_axes(800, t0014(13) + 30);

    GX3(1) = GY5(12);
    counted_loop(A1, -6, 6, [] {
        wait_key();
        reveal_value(kWidths, inverse_value_text(-6, A1));
    });
    wait_key();  // nothing new before the first point
    counted_loop(A1, -6, 6, [] {
        wait_key();
        // x = 0 has no point, but its key is still taken.
        if (A1 != 0) draw_point(A1, -6 / A1, 4, 5);
    });
    wait_key();
    put_text(7, B1, t0014(13) + 20, "xの値をさらにこまかくとると");
    wait_key();
    counted_loop(A1, 1, 10, [] {
        const int i = whole_number(A1);
        T(i) = -6.5f + A1;
        F(i) = -6 / T(i);
    });
    // The finer samples stop short on the right, at 3.5, 3.25 and 5.1: the table points there
    // stand alone until the curve comes.
    counted_loop(A1, 1, 10, [] {
        wait_key();
        plot_sample(T(whole_number(A1)), F(whole_number(A1)), 4);
    });
    counted_loop(A1, 1, 20, [] {
        wait_key();
        const Num x = -6.75f + 0.5f * A1;
        plot_sample(x, -6 / x, 2);
    });
    wait_key();
    counted_loop(A1, 0, 120, [] {
        Num x = -6.9f + A1 / 10;
        if (x == 0) x = 6;  // the sample that lands on 0 is taken at 6 instead
        plot_sample(x, -6 / x, 2);
    });
    wait_key();
    redraw_square_axes();
    draw_graph(1, -6, 0, 5, "y=-ﾀ6/xﾀ", -150, -150);
    wait_key();
    new_row(3, 60, "グラフはなめらかな2つの曲線になる。");
    wait_key();
    new_row(7, 50, "教科書P134問3 をしなさい。");
}

// Exercise 3 answered: the graph of y = -12/x.
void graph_ym12_answer_page() {
    static constexpr ColumnWidths kWidths = {70, 70, 70, 70, 70, 70, 70, 90, 70, 70, 70, 90, 70};
    graph_answer_page("問3の解答", "y=-ﾀ12/xﾀ", -12, kWidths);
}

// Summary: the graph of y = a/x is a hyperbola, for a > 0 and for a < 0. Drawn at once, with
// no key to wait for: the sub-menu follows straight away.
void hyperbola_summary_page() {
    rt::Runtime& runtime = rt::runtime();
    start_page(1320, 1300);
    B1 = 76;
    runtime.set_draw_width(10);
    runtime.box(38, 16, 798, 141, 9);
    put_text(3, B1, B2, "<y=ﾀa/xﾀのグラフ>");
    new_row(0, 50, "グラフは、");
    same_row(5, "双曲線");
    same_row(0, "とよばれる曲線になる。");
    runtime.set_draw_width(5);
    small_hyperbola(114, 5, "a>0のとき");
    small_hyperbola(570, -5, "a<0のとき");
}

}  // namespace recipra
