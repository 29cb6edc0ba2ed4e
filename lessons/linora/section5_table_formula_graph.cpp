// Section 5 of the proportion lesson: where the constant of proportion shows in the table, the
// formula and the graph; the formula read from a table in four ways, and a drill that reads
// the formula from the graph of a random proportion.
#include "framework/figures/figure_globals.h"
#include "framework/figures/page_figures.h"
#include "framework/runtime/runtime.h"
#include "framework/shell/answer_entry.h"
#include "framework/shell/key_waits.h"
#include "framework/shell/worked_answers.h"
#include "framework/shell/program.h"
#include "framework/text/fraction_text.h"
#include "framework/text/number_texts.h"
#include "lessons/linora/graph_page_parts.h"
#include "lessons/linora/graph_section_globals.h"
#include "lessons/linora/linora_globals.h"
#include "lessons/linora/sections.h"

namespace linora {
using namespace fw;

namespace {

void show_aim_proportion_table_formula_graph() {
    draw_aim({"比例を表す表・式・グラフのどこに比例定数があらわれるか考えよう。"});
}

// --- The table of y = -3x ----------------------------------------------------------------------

// One row of the value table of y = -3x whose value cells, `width` wide, start at GY5(12):
// the header, "…", a cell for each x from x_from to x_to holding x (or -3x), and "…".
void y_minus3x_table_row(Num top, const Text& header, bool values, Num x_from, Num x_to, Num width) {
    value_cell(GY5(11), top, 58, 0, header);
    value_cell(DSM1, top, 58, 0, "…");
    for (Num x = x_from; x <= x_to; ++x) {
        value_cell(GY5(12) + width * (x - x_from), top, width, 0, printable_number(values ? -3 * x : x));
    }
    value_cell(DSM1, top, width, 0, "…");
}

// The whole table of y = -3x for x from x_from to x_to, columns `width` wide, its column
// centres in GY5(13) on; the x row's top in t0014(11), the y row's in t0014(12) and its bottom
// in t0014(13).
void draw_y_minus3x_table(Num x_from, Num x_to, Num width) {
    GY5(11) = 40;
    GY5(12) = 156;
    for (Num x = x_from; x <= x_to; ++x) GY5(13 + x - x_from) = GY5(12) + width * (x - x_from) + width / 2;
    t0014(11) = 140;
    t0014(12) = 190;
    t0014(13) = 240;
    y_minus3x_table_row(t0014(11), "x", false, x_from, x_to, width);
    y_minus3x_table_row(t0014(12), "y", true, x_from, x_to, width);
}

// --- Formula from a table --------------------------------------------------------------------
// The second and third answer columns start where earlier rows ended: their x and first row
// are kept in GX3(1), GY3(1) and GX3(2), GY3(2).

void first_answer() {
    put_text(7, B1, 300, "<解1>");
    // The lesson's own wording, its doubled "の値" included.
    new_row(0, 50, "ﾀy/xﾀの値の値は一定だから");
    GX3(1) = YI1 + 30;
    GY3(1) = B2;
    wait_key();
    new_row(3, 70, "比例定数 ");
    same_row(0, "a=ﾀ-9/3ﾀ=");
    same_row(3, "-3");
    new_row(5, 50, "y=-3x");
    wait_key();
}

void second_answer() {
    new_row(7, 50, "<解2>");
    new_row(0, 50, "x=1のときのyの値は");
    wait_key();
    put_text(3, GX3(1), GY3(1) - 100 + 50, "比例定数");
    same_row(0, "だから ");
    same_row(5, "y=-3x");
    GX3(2) = YI1;
    GY3(2) = B2;
    wait_key();
}

void third_answer() {
    B1 = GX3(1);
    put_text(7, B1, 350, "<解3>");
    new_row(0, 50, "xが1増えたときyは…");
    wait_key();
    step_arcs(13, 20, 5);
    new_row(3, 50, "3ずつ減少する");
    same_row(0, "から");
    new_row(3, 50, "  比例定数");
    same_row(0, "は");
    same_row(3, "-3");
    new_row(5, 50, "  y=-3x");
    wait_key();
}

void fourth_answer() {
    B1 = GX3(2);
    put_text(7, B1 + 30, GY3(2), "<解4>");
    put_text(3, B1, B2 + 50, "x=3,y=-9");
    same_row(0, "を選び、");
    wait_key();
    new_row(3, 50, "y=ax");
    same_row(0, "に代入する。");
    wait_key();
    new_row(0, 50, "-9=a*3  3a=-9");
    new_row(0, 50, "a=");
    same_row(3, "-3");
    same_row(0, " だから");
    new_row(5, 50, "y=-3x");
}

// The formula y=-3x read from its table: by y/x, by the value at x=1, by the step of y while
// x grows by 1, and by substituting one pair.
void formula_from_table_page() {
    start_page(1320, 1300);
    put_text(3, B1, B2, "Q 表から比例の式を求めよう。");
    draw_y_minus3x_table(-4, 4, 90);
    wait_key();
    first_answer();
    second_answer();
    third_answer();
    fourth_answer();
}

// --- The constant in table, formula and graph ---------------------------------------------

void constant_in_table() {
    put_text(3, B1, B2, "比例定数");
    same_row(5, "-3");
    same_row(0, "が、表・式・グラフのどこに表れるか説明しよう。");
    new_row(7, 50, "<表>");
    draw_y_minus3x_table(-1, 2, 60);
    wait_key();
    // The column of x = 1 again over itself, highlighted.
    table_cell(276, t0014(11), 60, 3, 6, 13, "1");
    table_cell(276, t0014(12), 60, 3, 14, 5, "-3");
    wait_key();
    step_arcs(13, 15, 3);
    // The row under the table hangs from the top of the last arc's label.
    GY3(1) = DSM2;
    wait_key();
    put_text(0, B1 + 80, GY3(1) + 50, "ﾀy/xﾀ=");
    same_row(5, "-3");
    wait_key();
}

void constant_in_formula() {
    B1 = 476;
    B2 = 30;
    new_row(7, 50, "<式>");
    new_row(0, 50, "y=");
    same_row(5, "-3");
    same_row(0, "x");
    wait_key();
    new_row(5, 50, "x=1のときのyの値");
    wait_key();
    new_row(0, 50, "x=1のとき");
    new_row(0, 50, "y=-3*1");
    new_row(0, 50, " =");
    same_row(5, "-3");
    GY3(1) = B2;
    wait_key();
}

// The graph of y=-3x and the pixels of its points (1,0), (1,-3) and (0,-3) in GY5()/t0014()
// entries 1 to 3.
void draw_y_minus3x_graph() {
    rt::runtime().set_draw_width(5);
    draw_page_axes(B1, B2 + 50, -4, 4, -6, 6, 40, 0, 1);
    show_line(-3, 3);
    GY5(1) = TATE + CCC2;
    t0014(1) = t0001;
    GY5(2) = TATE + CCC2;
    t0014(2) = t0001 - CCC2 * (C + YOKO);
    GY5(3) = TATE;
    t0014(3) = t0014(2);
}

void constant_in_graph() {
    B1 = 880;
    B2 = 30;
    new_row(7, 50, "<グラフ>");
    draw_y_minus3x_graph();
    put_label(3, GY5(1) - 14, t0014(1) - 50, "1");
    rt::runtime().set_draw_width(5);
    rt::runtime().line(GY5(1), t0014(1), GY5(2), t0014(2), 7);
    rt::runtime().line(GY5(3), t0014(3), GY5(2), t0014(2), 7);
    rt::runtime().circle(GY5(2), t0014(2), 8, 7, 1, false);
    wait_key();
    put_label(5, GY5(3) - 58, t0014(3) - 25, "-3");
    wait_key();
    put_text(3, GY5(2), t0014(2) - 25, "(1,");
    same_row(5, "-3");
    same_row(3, ")");
    wait_key();
    const StepFigure step = StepFigure::on_line(-1.5f, -0.5f);
    step.draw_run(7);
    step.draw_rise(7);
    step.label_run(3, "1");
    wait_key();
    step.label_rise(5, "-3");
    wait_key();
}

// What each of the three forms is good for, one answer per key.
void merits_of_each_form() {
    B1 = 30;
    put_text(7, B1, GY3(1) + 50, "Q");
    same_row(3, "表・式・グラフのよさは?");
    new_row(7, 50, "表…");
    wait_key();
    same_row(0, "対応するxとyの値がわかりやすい");
    new_row(7, 50, "式…");
    wait_key();
    same_row(0, "表にない値の組も求められる");
    new_row(7, 50, "グラフ…");
    wait_key();
    same_row(0, "視覚的にとらえやすい");
}

// The constant -3 of y=-3x in the table, the formula and the graph, and the merits of each.
void constant_everywhere_page() {
    start_page(1320, 1300);
    constant_in_table();
    constant_in_formula();
    constant_in_graph();
    merits_of_each_form();
}

// --- Formula from a graph ------------------------------------------------------------------

// A random constant a = T(1)/T(2) in lowest terms that is not a whole number, its numerator
// 1 to 5 and unlike the last one remembered in ZY1, its denominator 2 to 9 with a random sign.
// A draw that fails is drawn again at once; each retry lets the window be serviced.
void draw_random_constant() {
    for (;;) {
        T(1) = int_part(rt::runtime().rnd() * 5 + 1);
        T(2) = int_part(rt::runtime().rnd() * 8 + 2);
        X_frac = T(1);
        R1B_frac = T(2);
        format_fraction_text();
        if (R1B_frac != 1) {
            T(1) = X_frac;
            T(2) = R1B_frac;
            if (T(1) != ZY1) break;
        }
        rt::runtime().pause(0);
    }
    ZY1 = T(1);
    NAGASA = int_part(rt::runtime().rnd() * 2);
    if (NAGASA == 0) T(2) = -T(2);
}

// The texts of the example: A's coordinates, its x as a factor, and a as a stacked fraction.
void make_constant_texts() {
    numbers_to_texts();
    A1_s(12) = T(2) < 0 ? "(" + A1_s(2) + ")" : A1_s(2);
    X_frac = T(1);
    R1B_frac = T(2);
    format_fraction_text();
    A1_s(3) = T_s;
}

// The working that finds a from the point A = (T(2), T(1)), one row per key.
void find_constant_from_point() {
    put_text(0, B1, B2, "求める式を");
    same_row(3, "y=ax ");
    same_row(0, "とすると");
    wait_key();
    new_row(0, 60, "グラフは");
    same_row(3, "点A(" + A1_s(2) + "," + A1_s(1) + ")");
    same_row(0, "を通るから");
    draw_point(T(2), T(1), 8, 5, "A", 10, -30);
    wait_key();
    new_row(0, 60, "y=axに");
    same_row(3, "x=" + A1_s(2) + ",y=" + A1_s(1));
    same_row(0, "を代入して");
    wait_key();
    new_row(0, 60, A1_s(1) + "=a*" + A1_s(12));
    wait_key();
    // With a numerator of 1 the equation would say the same again: the row stays empty.
    B2 += 50;
    if (T(1) != 1) put_text(0, B1, B2, A1_s(2) + "a=" + A1_s(1));
    wait_key();
    new_row(3, 70, "a=" + A1_s(3));
    same_row(5, "答　y=" + A1_s(3) + "x", 120);
}

// One example: a new random line on cleared axes, worked out, then the next-step prompt.
void graph_formula_example() {
    draw_random_constant();
    make_constant_texts();
    II = 40;
    B1 = 100;
    B2 = 90;
    GY5(31) = 40;
    white_box(GY5(31), t0014(31), 2000, 1800);
    draw_page_axes(724, 90, -10, 10, -10, 10, 25, 10, 1);
    show_line(T(1) / T(2), 3);
    wait_key();
    find_constant_from_point();
    ask_next_step();
}

// Example: the formula of a proportion read from its graph, on random lines until the
// student answers the next-step prompt with 1; then the method in two rows.
void formula_from_graph_page() {
    start_page(1320, 1300);
    put_text(0, B1, B2, "例 図の比例のグラフで、yをxの式で表しなさい。");
    t0014(31) = B2 + 60;
    repeat_until_next_step(graph_formula_example);
    wait_key();
    formula_from_graph_method(II, "y=ax", 50);
}

}  // namespace

void table_formula_graph_section() {
    show_aim_proportion_table_formula_graph();
    static constexpr Routine pages[] = {formula_from_table_page, constant_everywhere_page,
                                        formula_from_graph_page};
    section_submenu_loop("①表から式　②表式グラフ　③グラフから式　④終了", pages);
}

}  // namespace linora
