/*
 * Copies plain arguments into the figure globals and then calls one of the parameterless drawers
 * (draw_grid, draw_table_cell, draw_dotted_arc), so a page states a figure part in one call.
 * draw_page_grid has to come before set_grid_point, which reads the left edge TATE, the bottom
 * edge t0001 and the cell size CCC2 that draw_grid leaves.
 */
#include "framework/figures/figure_parts.h"

#include "framework/figures/figure_globals.h"
#include "framework/figures/figures.h"

namespace fw {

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
    // Grid y counts upward from the bottom edge t0001. With top 60 and 6 rows of 25, t0001 = 210,
    // so gy = 6 gives 60, the grid's top.
    GY5(i) = TATE + CCC2 * gx;
    t0014(i) = t0001 - CCC2 * gy;
}

void sized_table_cell(Num x, Num y, Num width, Num height, Num border, Num fill, Num colour, const Text& text) {
    DSM1 = x;
    DSM2 = y;
    TANI = width;
    X8 = height;
    NO = border;
    TKAI2 = fill;
    YMOTO = colour;
    A_s = text;
    draw_table_cell();
}

void table_cell(Num x, Num y, Num width, Num border, Num fill, Num colour, const Text& text) {
    sized_table_cell(x, y, width, 50, border, fill, colour, text);
}

void dimension_mark(Num x1, Num y1, Num x2, Num y2, Num colour, Num side, Num dot_step, Num bulge,
                    const Text& label) {
    two_colour_dimension_mark(x1, y1, x2, y2, colour, colour, side, dot_step, bulge, label);
}

void two_colour_dimension_mark(Num x1, Num y1, Num x2, Num y2, Num dot_colour, Num label_colour, Num side,
                               Num dot_step, Num bulge, const Text& label) {
    P2 = x1;
    IB8 = y1;
    ZY0 = x2;
    A21 = y2;
    NO = dot_colour;
    YMOTO = label_colour;
    LEM = side;
    TANI = dot_step;
    Y_arc = bulge;
    SIZE = 0;
    ZX1_s = label;
    draw_dotted_arc();
}

}  // namespace fw
