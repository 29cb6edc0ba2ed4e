#include "lessons/recipra/page_parts.h"

#include "framework/figures/figure_globals.h"
#include "framework/figures/figures.h"
#include "framework/shell/key_waits.h"
#include "framework/text/plain_text.h"
#include "lessons/recipra/recipra_globals.h"

namespace recipra {

using namespace fw;

Text shown_number(Num value) {
    A_s = number_text(value);
    strip_spaces();
    return A_s;
}

void constant_definition(Num gap) {
    new_row(0, gap, "② ");
    same_row(3, "y=ﾀa/xﾀ");
    same_row(0, "の");
    same_row(3, "a");
    same_row(0, "を");
    wait_key();
    same_row(5, "比例定数");
    same_row(0, "という。");
}

void draw_page_grid(Num left, Num top, Num columns, Num rows, Num cell, Num colour) {
    A41 = left;
    I_axes = top;
    AAA = columns;
    X8 = rows;
    CCC2 = cell;
    NO = colour;
    draw_grid();
}

void set_grid_point(Num i, Num gx, Num gy) {
    GY5(i) = TATE + CCC2 * gx;
    t0014(i) = t0001 - CCC2 * gy;
}

void table_cell(Num x, Num y, Num width, Num border, Num fill, Num colour, const Text& text) {
    DSM1 = x;
    DSM2 = y;
    TANI = width;
    X8 = 50;
    NO = border;
    TKAI2 = fill;
    YMOTO = colour;
    A_s = text;
    draw_table_cell();
}

Num column_width(const ColumnWidths& widths, Num x) {
    return widths.at(static_cast<std::size_t>(whole_number(x) + 6));
}

void row_cell(Num x, Num y, Num width, Num border, Num colour, const Text& text) {
    table_cell(x, y, width, border, 15, colour, text);
    GX3(1) = DSM1;
}

void draw_value_table_row(const ColumnWidths& widths, Num border, Num top, const Text& header,
                          const std::function<Text()>& column_text) {
    row_cell(GY5(11), top, 54, border, 0, header);
    row_cell(GX3(1), top, 54, border, 0, "…");
    counted_loop(A1, -6, 6, [&] { row_cell(GX3(1), top, column_width(widths, A1), border, 0, column_text()); });
    row_cell(GX3(1), top, 54, border, 0, "…");
}

Text table_value_text(Num a, Num x) {
    if (x == 0) return "*";
    return shown_number(divide(a, x));
}

void draw_page_axes(Num left, Num top, Num x_from, Num x_to, Num y_from, Num y_to, Num cell, Num grid,
                    Num numbers) {
    A41 = left;
    I_axes = top;
    JJ = x_from;
    YI2 = x_to;
    B4 = y_from;
    X_axes = y_to;
    CCC2 = cell;
    NO = grid;
    N = numbers;
    draw_axes();
}

void plot_graph_point(Num x, Num y, Num radius, Num colour) {
    KAKUDAI = x;
    N2 = y;
    GX1 = radius;
    TKAI2 = colour;
    ZX1_s.clear();
    JYOU = 0;
    AINP_label = 0;
    plot_point();
}

void draw_inverse_graph(Num a, Num colour, const Text& label, Num dx, Num dy) {
    Y_graph = 1;
    C = a;
    YOKO = 0;
    TKAI2 = colour;
    ZX1_s = label;
    JYOU = dx;
    AINP_label = dy;
    draw_function_graph();
}

void dimension_mark(Num x1, Num y1, Num x2, Num y2, Num colour, Num side, Num dot_step, Num bulge,
                    const Text& label) {
    P2 = x1;
    IB8 = y1;
    ZY0 = x2;
    A21 = y2;
    NO = colour;
    YMOTO = colour;
    LEM = side;
    TANI = dot_step;
    Y_arc = bulge;
    SIZE = 0;
    ZX1_s = label;
    draw_dotted_arc();
}

}  // namespace recipra
