// The pages of section 4 of the inverse-proportion lesson: the formula from a table, where the
// constant shows in the table, the formula and the graph, and the formula from a graph.
#include <cmath>

#include "framework/figures/figure_globals.h"
#include "framework/runtime/runtime.h"
#include "framework/shell/key_waits.h"
#include "framework/shell/worked_answers.h"
#include "framework/text/number_texts.h"
#include "lessons/recipra/page_parts.h"
#include "lessons/recipra/recipra_globals.h"
#include "lessons/recipra/sections.h"

namespace recipra {
using namespace fw;

namespace {

// --- The value table of y = 12/x -----------------------------------------------------------
// Header cells at GY5(11), value cells 90 wide from GY5(12), rows at t0014(11) and t0014(12).

// A cell of the tables: border colour 3, white fill, text in colour 0.
void plain_cell(Num x, Num y, Num width, const Text& text) { table_cell(x, y, width, 3, 15, 0, text); }

// One row: its header and a "…" cell 58 wide, a value cell for each x from `first` to `last`,
// and a closing "…" cell `closing` wide.
void draw_table_row(Num top, const Text& header, Num first, Num last, Num closing, Text (*value)(Num)) {
    plain_cell(GY5(11), top, 58, header);
    plain_cell(DSM1, top, 58, "…");
    counted_loop(A1, first, last, [&] { plain_cell(GY5(12) + 90 * (A1 - first), top, 90, value(A1)); });
    plain_cell(DSM1, top, closing, "…");
}

// The y text of x, kept in A1_s(x + 5) as it is drawn.
Text twelve_over_x(Num x) {
    A1_s(x + 5) = inverse_value_text(12, x);
    return A1_s(x + 5);
}

// Both rows of y = 12/x for x from `first` to `last`; the row layout continues after the y row.
void draw_twelve_over_x_table(Num first, Num last, Num closing) {
    draw_table_row(t0014(11), "x", first, last, closing, printable_number);
    draw_table_row(t0014(12), "y", first, last, closing, twelve_over_x);
    YI1 = DSM1;
    B2 = DSM2;
}

// --- The graph-to-formula drill ------------------------------------------------------------

Text x_text() { return A1_s(1); }
Text y_text() { return A1_s(2); }
Text a_text() { return TITLE_s(1); }
Text size_of_a_text() { return TITLE_s(2); }

// A lattice point A = (x, y) with x from 2 to 7 and y from ±2 to ±5, drawn again until the
// constant a = xy has a size above 10 and differs from the last one shown.
void draw_example_constant() {
    do {
        T(2) = int_part(rt::runtime().rnd() * 4 + 2);
        NAGASA = int_part(rt::runtime().rnd() * 2);
        if (NAGASA == 0) T(2) = -T(2);
        T(1) = int_part(rt::runtime().rnd() * 6 + 2);
        F(1) = T(1) * T(2);
        F(2) = std::fabs(F(1));
    } while (F(1) == ZY1 || F(2) <= 10);
    ZY1 = F(1);
    numbers_to_texts();
}

// A new example's graph over the last one's working; the heading stays.
void draw_example_graph() {
    II = 40;
    B1 = 50;
    B2 = t0014(31);
    GY5(31) = 40;
    rt::runtime().filled_box(GY5(31), t0014(31), GY5(31) + 2000, t0014(31) + 1800, 15, 15);
    draw_square_axes(724, t0014(31), 10, 25, 10);
    draw_graph(1, F(1), 0, 3);
    wait_key();
}

// The working of one example: y = a/x through A, the substitution, a and the formula.
void work_out_example() {
    new_row(0, 20, "求める式を");
    same_row(3, "y=ﾀa/xﾀ ", 10);
    same_row(0, "とすると");
    wait_key();
    new_row(0, 60, "グラフは");
    same_row(3, "点A(" + x_text() + "," + y_text() + ")");
    same_row(0, "を通るから");
    draw_point(T(1), T(2), 8, 5, "A", 10, -30);
    wait_key();
    new_row(0, 60, "y=ﾀa/xﾀに");
    same_row(3, "x=" + x_text() + ",y=" + y_text());
    same_row(0, "を代入して");
    wait_key();
    new_row(0, 70, y_text() + "=ﾀa/" + x_text() + "ﾀ");
    wait_key();
    same_row(0, "ﾀa/" + x_text() + "ﾀ=" + y_text(), 80);
    wait_key();
    new_row(3, 70, "a=" + y_text() + "*" + x_text() + "=" + a_text());
    same_row(5, (F(1) > 0 ? "答　y=ﾀ" : "答　y=-ﾀ") + size_of_a_text() + "/xﾀ", 40);
}

}  // namespace

// --- The section's pages, in menu order ----------------------------------------------------

// The formula from a table, three ways.
void table_to_formula_page() {
    start_page(1320, 1300);
    put_text(3, B1, B2, "Q 表から反比例の式を求めよう。");
    set_value_table_anchors(116, B2 + 70);
    draw_twelve_over_x_table(-4, 4, 90);
    wait_key();
    new_row(7, 70, "<考え①>");
    new_row(0, 50, "xとyの組を1組選んで…");
    GX3(1) = DSM1 + 90;
    GY3(1) = DSM2;
    wait_key();
    new_row(3, 50, "x=3,y=4");
    same_row(0, "を選び、");
    wait_key();
    new_row(3, 50, "y=ﾀa/xﾀ");
    same_row(0, "に代入する。");
    wait_key();
    new_row(0, 70, "4=ﾀa/3ﾀ  ﾀa/3ﾀ=4");
    new_row(0, 60, "a=");
    same_row(3, "12");
    same_row(0, " だから");
    new_row(5, 70, "y=ﾀ12/xﾀ");
    wait_key();
    B1 = GX3(1);
    B2 = GY3(1);
    put_text(7, B1, B2 - 50, "<考え②>");
    new_row(3, 50, "比例定数=x*yの値");
    wait_key();
    new_row(0, 50, " だから a=3*4=");
    same_row(3, "12");
    new_row(5, 70, "  y=ﾀ12/xﾀ");
    wait_key();
    new_row(7, 70, "<考え③>");
    new_row(0, 50, "x=1のときのyの値は…");
    wait_key();
    same_row(3, "比例定数");
    same_row(0, "だから ");
    new_row(5, 70, "  y=ﾀ12/xﾀ");
}

// The constant 12 in the table, the formula and the graph of y = 12/x.
void constant_in_representations_page() {
    start_page(1320, 1300);
    put_text(3, B1, B2, "比例定数");
    same_row(5, "12");
    same_row(0, "が、表・式・グラフのどこに表れるか確認しよう。");
    new_row(7, 50, "<表>");
    set_value_table_anchors(116, B2 + 60);
    draw_twelve_over_x_table(-1, 2, 58);
    wait_key();
    table_cell(GY5(12) + 180, t0014(11), 90, 3, 13, 5, "1");
    table_cell(GY5(12) + 180, t0014(12), 90, 3, 13, 5, "12");
    wait_key();
    put_text(3, GY5(12) + 270, t0014(12) + 60, "2*6=");
    same_row(5, "12");
    wait_key();
    new_row(7, 80, "<式>");
    new_row(0, 50, "y=");
    // The numerator in colour 5, then the bar and x in colour 0 over the same place.
    put_label(5, YI1, B2, "ﾀ12/ ﾀ");
    put_text(0, YI1, B2, "ﾀ   /xﾀ");
    wait_key();
    new_row(5, 70, "x=1のときのyの値");
    wait_key();
    new_row(0, 50, "x=1のとき");
    new_row(0, 70, "y=ﾀ12/1ﾀ");
    same_row(0, " =");
    same_row(5, "12");
    B1 = 640;
    B2 = 30;
    wait_key();

    new_row(7, 50, "<グラフ>");
    rt::Runtime& page = rt::runtime();
    page.set_draw_width(5);
    draw_square_axes(640, B2 + 50, 12, 20, 0);
    draw_graph(1, 12, 0, 3);
    // The mark stands at (2, 6) units, on the drawn curve, and is labelled (1, 12): the axes
    // carry no scale, so the labels alone set it (40 px per unit across, 10 px up).
    GY5(1) = TATE + 2 * CCC2;
    t0014(1) = t0001;
    GY5(3) = TATE;
    t0014(3) = t0001 - 6 * CCC2;
    GY5(2) = GY5(1);
    t0014(2) = t0014(3);
    put_label(3, GY5(1) - 14, t0014(1) + 4, "1");
    page.line(GY5(1), t0014(1), GY5(2), t0014(2), 7);
    page.line(GY5(3), t0014(3), GY5(2), t0014(2), 7);
    page.circle(GY5(2), t0014(2), 8, 7, 1, false);
    wait_key();
    put_label(5, GY5(3) - 58, t0014(3) - 25, "12");
    wait_key();
    put_text(3, GY5(2), t0014(2) - 25, "(1,");
    same_row(5, "12");
    same_row(3, ")");
}

// The formula from a graph: random graphs through a lattice point until the student goes on.
void graph_to_formula_drill_page() {
    start_page(1320, 1300);
    put_text(0, B1, B2, "Q 図の反比例のグラフで、yをxの式で表しなさい。");
    t0014(31) = B2 + 60;
    repeat_until_next_step([] {
        draw_example_constant();
        draw_example_graph();
        work_out_example();
        ask_next_step();
    });
    wait_key();
    formula_from_graph_method(II, "y=ﾀa/xﾀ", 70);
}

}  // namespace recipra
