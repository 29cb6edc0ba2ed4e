// Section 2: a function in a table, a graph and a formula, on the box and a sliding window.
#include "framework/figures/figure_globals.h"
#include "framework/figures/figures.h"
#include "framework/figures/page_figures.h"
#include "framework/shell/page_rows.h"
#include "framework/shell/key_waits.h"
#include "framework/shell/program.h"
#include "framework/text/number_texts.h"
#include "framework/text/small_text.h"
#include "lessons/funcella/box_figures.h"
#include "lessons/funcella/funcella_globals.h"
#include "lessons/funcella/page_parts.h"
#include "lessons/funcella/sections.h"
#include "lessons/funcella/window_figures.h"

namespace funcella {

using namespace fw;

namespace {

Num base_side(int x) { return 16 - 2 * static_cast<Num>(x); }
Num base_area(int x) { return base_side(x) * base_side(x); }

void show_aim_table_graph_formula() {
    clear_whole_page();
    draw_aim({"1 表やグラフで関数のようすを調べよう。", "2 xとyの関係を式に表そう。"}, 0);
}

// The first step of each page: the window cleared, text from x 38, width 5.
void start_section_page(Num width, Num height) {
    start_page(width, height);
    B1 = 38;
}

// The two heading rows of the box pages, after their label ("例1 ", "問3 ").
void box_heading(const char* label) {
    put_text(7, B1, 30, label);
    same_row(0, "小物入れの箱で、切り取る正方形の1辺の長さを");
    same_row(3, "xcm");
    put_text(0, B1 + 61, B2 + 50, "箱の底面の1辺の長さを");
    same_row(3, "ycm");
    same_row(0, "とするとき、");
}

// The table anchors: the header and first value column's x, each row's y, and the first cell
// of the last row, which the page fills step by step.
void set_table_anchors(Num value_x, Num first_row_y, int rows) {
    GY5(11) = B1;
    GY5(12) = value_x;
    for (int row = 0; row < rows; ++row) t0014(11 + row) = first_row_y + 50 * row;
    LT2(12) = value_x;
    GY3(10 + rows) = t0014(10 + rows);
}

// The cut side x against the base side y, the base sides shown or still to come.
void box_side_table(bool values_shown) {
    set_table_anchors(190, B2 + 60, 2);
    table_row(B1, t0014(11), "x(cm)", 15, 60, counting_texts(1, 7), 15, 0);
    table_row(B1, t0014(12), "y(cm)", 13, 60,
              values_shown ? number_texts(1, 7, base_side) : empty_texts(7), 13, values_shown ? 0 : 5);
}

// The net of cut side 4 below the table, without a label.
void first_box_net() { draw_box_net_at(B1, B2 + 70, 4, ""); }

// The axes of a graph of the box without scale numbers: 8 grid units wide, `rows` high.
void box_graph_axes(Num top, Num rows) { draw_page_axes(800, top, 0, 8, 0, rows, 40, 10, -1); }

void small_label(Num x, Num y, const Text& text) {
    YMOTO = 0;
    DSM1 = x;
    DSM2 = y;
    KKAI_s = text;
    draw_small_text();
}

// The cut sides 1 to 7 and the unit under the x axis.
void x_axis_labels() {
    for (int k = 1; k <= 8; ++k) {
        small_label(TATE + 40 * k - 14, t0001, k < 8 ? printable_number(Num(k)) : Text("(cm)"));
    }
}

// A label that ends 10 px left of the y axis, on grid line k; its width is left in BAI.
void y_axis_label(int k, const Text& text) {
    A_s = text;
    measure_small_text();
    small_label(TATE - BAI - 10, t0001 - 40 * k - 15, text);
}

// The seven points (x, f(x)) of the box, each followed by a key.
void plot_box_points(Num y_step, Num (*f)(int)) {
    for (int x = 1; x <= 7; ++x) {
        // The y step holds for this one point only.
        R1B_axes = 1;
        RTASKAI2 = y_step;
        draw_point(Num(x), f(x), 6, 3);
        wait_key();
    }
}

// Example 1: the base side of the box against the cut side, in a table filled beside the
// changing net, then plotted point by point.
void box_table_graph_example_page() {
    start_section_page(1600, 1800);
    box_heading("例1 ");
    box_side_table(false);
    first_box_net();
    mark_cut_side(5, "xcm");
    mark_base_side(5, "ycm");
    wait_key();
    for (int x = 1; x <= 7; ++x) {
        draw_box_net_at(LT2(1), GY3(1), Num(x), "x=" + printable_number(Num(x)));
        mark_base_side(5, "ycm");
        wait_key();
        table_cell(LT2(12) + 60 * (x - 1), GY3(12), 60, 3, 13, 5, printable_number(base_side(x)));
        wait_key();
    }
    box_graph_axes(180, 8);
    x_axis_labels();
    for (int k = 1; k <= 8; ++k) y_axis_label(k, k < 8 ? printable_number(Num(2 * k)) : Text("(cm)"));
    wait_key();
    plot_box_points(2, base_side);
    wait_key();
    put_text(7, TATE - 200, t0001 + 80, "教科書P115 問2　をやってみよう。");
}

void base_area_label() { put_label(3, GY5(5) + 30, t0014(5) + 40, "ycm^2"); }

// Question 2: the base area of the box against the cut side, in a table and a graph whose
// rows stand for 25 cm^2.
void base_area_question_page() {
    start_section_page(1600, 1800);
    put_text(7, B1, 30, "問2 ");
    same_row(0, "箱の底面積を");
    same_row(3, "ycm^2");
    same_row(0, "とするとき、");
    set_table_anchors(190, 90, 3);
    table_row(B1, t0014(11), "x(cm)", 15, 90, counting_texts(1, 7), 15, 0);
    table_row(B1, t0014(12), "辺(cm)", 13, 90, number_texts(1, 7, base_side), 15, 0);
    table_row(B1, t0014(13), "y(cm^2)", 13, 90, empty_texts(7), 13, 5);
    first_box_net();
    mark_cut_side(5, "xcm");
    base_area_label();
    wait_key();
    for (int x = 1; x <= 7; ++x) {
        draw_box_net_at(LT2(1), GY3(1), Num(x), "x=" + printable_number(Num(x)));
        base_area_label();
        wait_key();
        table_cell(LT2(12) + 90 * (x - 1), GY3(13), 90, 3, 13, 5, printable_number(base_area(x)));
        wait_key();
    }
    box_graph_axes(260, 9);
    x_axis_labels();
    for (int k = 2; k <= 8; k += 2) y_axis_label(k, printable_number(Num(25 * k)));
    // The unit is not measured: it goes by the width of "200", 30 px left of where that starts.
    small_label(TATE - BAI - 40, t0001 - 40 * 9 - 15, "(cm^2)");
    wait_key();
    plot_box_points(25, base_area);
}

// The window drawn anew with the opening AKEHABA.
void show_window() {
    draw_window_frame();
    draw_window_opening();
}

// The window opens one unit per answer up to 10 units, closes unit by unit to 0 and opens
// again, until the answer is 1.
void step_window() {
    repeat_until_next_step([] {
        show_window();
        ask_next_step();
        if (AKEHABA == 10) {
            II = -1;
        } else if (AKEHABA == 0) {
            II = 1;
        }
        AKEHABA += II;
    });
}

// Example 2: the opened area of a sliding window against the opened width.
void window_area_example_page() {
    start_section_page(1320, 1300);
    put_text(7, B1, 30, "例2 ");
    same_row(0, "窓をあけた長さを");
    same_row(3, "xcm");
    same_row(0, "、あいた面積を");
    same_row(3, "ycm^2");
    same_row(0, "とするとき、");
    set_table_anchors(190, 90, 2);
    table_row(B1, t0014(11), "x(cm)", 15, 90, counting_texts(0, 7), 15, 0);
    table_row(B1, t0014(12), "y(cm^2)", 13, 90, empty_texts(8), 13, 5);
    draw_page_grid(680, 300, 20, 12, 25, 15);
    set_grid_point(1, 0, 12);
    set_grid_point(2, 0, 0);
    set_grid_point(3, 20, 0);
    set_grid_point(4, 20, 12);
    set_grid_point(5, 10, 12);
    set_grid_point(6, 10, 0);
    draw_window_frame();
    AKEHABA = 0;
    CCC2_s = "xcm";
    draw_window_opening();
    wait_key();
    step_window();
    wait_key();
    for (int x = 0; x <= 7; ++x) {
        CCC2_s = printable_number(Num(x)) + "cm";
        AKEHABA = Num(x);
        show_window();
        wait_key();
        table_cell(LT2(12) + 90 * x, GY3(12), 90, 3, 13, 5, printable_number(Num(130 * x)));
        wait_key();
    }
    B1 = 40;
    wait_key();
    new_row(0, 60, "xが変わればyも変わり、");
    same_row(3, "yの値がただ１つに決まる。");
    new_row(0, 50, "したがって、");
    same_row(3, "yはxの関数である。");
    new_row(0, 50, "式に表すと");
    wait_key();
    new_row(5, 50, "y=130x");
    wait_key();
    new_row(7, 80, "教科書P116 問3　をやろう。");
}

// Question 3: the complete table of the box and its formula.
void box_formula_question_page() {
    start_section_page(1600, 1800);
    box_heading("問3 ");
    box_side_table(true);
    first_box_net();
    mark_cut_side(5, "xcm");
    mark_base_side(5, "ycm");
    wait_key();
    B1 = GY1 + 200;
    B2 += 70;
    new_row(0, 50, "式に表すと");
    wait_key();
    new_row(5, 50, "y=16-2x");
}

}  // namespace

void table_graph_formula_section() {
    show_aim_table_graph_formula();
    static constexpr Routine pages[] = {box_table_graph_example_page, base_area_question_page,
                                        window_area_example_page, box_formula_question_page};
    section_submenu_loop("①例1　②問2　③例2　④問３　⑤終了", pages);
}

}  // namespace funcella
