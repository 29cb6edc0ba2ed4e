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

Text inverse_value_text(Num a, Num x) {
    if (x == 0) return "*";
    return shown_number(divide(a, x));
}

Num column_width(const ColumnWidths& widths, Num x) {
    return widths.at(static_cast<std::size_t>(whole_number(x) + 6));
}

void draw_value_table_row(const ColumnWidths& widths, Num border, Num top, const Text& header,
                          const std::function<Text()>& column_text) {
    table_cell_at(GY5(11), top, 54, 0, header, border);
    table_cell_at(GX3(1), top, 54, 0, "…", border);
    counted_loop(A1, -6, 6, [&] { table_cell_at(GX3(1), top, column_width(widths, A1), 0, column_text(), border); });
    table_cell_at(GX3(1), top, 54, 0, "…", border);
}

void draw_page_axes(Num left, Num top, Num x_from, Num x_to, Num y_from, Num y_to, Num unit, Num grid,
                    Num numbers) {
    A41 = left;
    I_axes = top;
    JJ = x_from;
    YI2 = x_to;
    B4 = y_from;
    X_axes = y_to;
    CCC2 = unit;
    NO = grid;
    N = numbers;
    draw_axes();
}

void draw_square_axes(Num left, Num top, Num extent, Num unit, Num grid) {
    draw_page_axes(left, top, -extent, extent, -extent, extent, unit, grid, 0);
}

void draw_graph(Num kind, Num c, Num term, Num colour, const Text& label, Num dx, Num dy) {
    Y_graph = kind;
    C = c;
    YOKO = term;
    TKAI2 = colour;
    ZX1_s = label;
    JYOU = dx;
    AINP_label = dy;
    draw_function_graph();
}

void draw_point(Num x, Num y, Num radius, Num colour, const Text& label, Num dx, Num dy) {
    KAKUDAI = x;
    N2 = y;
    GX1 = radius;
    TKAI2 = colour;
    ZX1_s = label;
    JYOU = dx;
    AINP_label = dy;
    plot_point();
}

}  // namespace recipra
