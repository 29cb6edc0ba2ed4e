/*
 * Gives lesson pages argument-taking versions of the parameterless figure routines: each function
 * copies its arguments into the shared globals, then calls the routine that reads them. Cells
 * chain along a row because draw_table_cell leaves DSM1 at the cell's right edge, which
 * table_cell_at copies into GX3(1). set_grid_point, draw_point and draw_graph convert units with
 * TATE, t0001 and CCC2, so the grid or axes must be set up first.
 */
#include "framework/figures/page_figures.h"

#include "framework/figures/figure_globals.h"
#include "framework/figures/figures.h"
#include "framework/runtime/runtime.h"
#include "framework/shell/page_rows.h"
#include "framework/text/number_texts.h"

namespace fw {

namespace {

// Pixel position of figure point i: x from GY5, y from t0014.
rt::Point figure_point(Num i) { return {GY5(i), t0014(i)}; }

// The colour of a point or graph, and its label with the label's shift from its usual place.
void set_drawing_and_label(Num colour, const Text& label, Num dx, Num dy) {
    TKAI2 = colour;
    ZX1_s = label;
    JYOU = dx;
    AINP_label = dy;
}

// The frame of the next table cell: its top-left, size, border, fill and text colour.
void set_cell_frame(Num x, Num y, Num width, Num height, Num border, Num fill, Num colour) {
    DSM1 = x;
    DSM2 = y;
    TANI = width;
    X8 = height;
    NO = border;
    TKAI2 = fill;
    YMOTO = colour;
}

}  // namespace

void table_cell(Num x, Num y, Num width, Num border, Num fill, Num colour, const Text& text, Num height) {
    set_cell_frame(x, y, width, height, border, fill, colour);
    A_s = text;
    draw_table_cell();
}

void two_line_table_cell(Num x, Num y, Num width, Num height, Num fill, const Text& upper, const Text& lower) {
    set_cell_frame(x, y, width, height, 3, fill, 0);
    YY_s = upper;
    T_s = lower;
    draw_two_line_table_cell();
}

void table_cell_at(Num x, Num y, Num width, Num colour, const Text& text, Num border) {
    table_cell(x, y, width, border, 15, colour, text);
    // Fill 15 is the page's white. draw_table_cell has left DSM1 at left + width, which becomes
    // the next cell's x.
    GX3(1) = DSM1;
}

void set_value_table_anchors(Num header_width, Num x_row_top) {
    GY5(11) = B1;
    GY5(12) = GY5(11) + header_width;
    t0014(11) = x_row_top;
    t0014(12) = t0014(11) + 50;
}

void value_table_row(Num left, Num top, const Text& header, std::initializer_list<Num> values) {
    table_cell_at(left, top, 54, 0, header);
    // Each value cell starts at GX3(1). With left 100, the header spans 100 to 154 and the values
    // start at 154, 244 and 334.
    for (Num value : values) table_cell_at(GX3(1), top, 90, 0, printable_number(value));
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

void outline_figure_points(Num first, Num count) {
    for (Num i = 1; i <= count; ++i) {
        R1A(1, i) = GY5(first + i - 1);
        R1A(2, i) = t0014(first + i - 1);
    }
    // The polygon has HABA vertices, width 5 and colour 0. draw_polygon raises kTooManyItems above
    // 10 vertices, and the empty ZX1_s makes it skip the labels.
    HABA = count;
    XW = 5;
    NO = 0;
    ZX1_s.clear();
    draw_polygon();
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

void draw_square_axes(Num left, Num top, Num extent, Num unit, Num grid) {
    draw_page_axes(left, top, -extent, extent, -extent, extent, unit, grid);
}

void draw_point(Num x, Num y, Num radius, Num colour, const Text& label, Num dx, Num dy) {
    KAKUDAI = x;
    N2 = y;
    GX1 = radius;
    set_drawing_and_label(colour, label, dx, dy);
    // plot_point puts the label 20 px left of and 40 px above the dot before the shift, then
    // clears the shifts for the next call.
    plot_point();
}

void draw_graph(Num kind, Num c, Num term, Num colour, const Text& label, Num dx, Num dy) {
    Y_graph = kind;
    C = c;
    YOKO = term;
    set_drawing_and_label(colour, label, dx, dy);
    // graph_value reads kind 1 as c/x, kind 2 as c·x·x and other kinds as c·x + term. For example,
    // kind 3 with c 2 and term 1 gives y = 5 at x = 2.
    draw_function_graph();
}

void draw_arrow(Num x1, Num y1, Num x2, Num y2, Num colour, bool head_at_start, bool both_heads) {
    P2 = x1;
    IB8 = y1;
    LT1 = x2;
    IJ = y2;
    NO = colour;
    SIZE1 = 16;
    R1B1 = head_at_start || both_heads ? -1 : 1;
    // both_heads alone also makes R1B1 -1, so TXM 2 is what tells the two-headed case apart from a
    // head at the start.
    TXM = both_heads ? 2 : 1;
    draw_dimension_arrow();
}

void dimension_mark(Num x1, Num y1, Num x2, Num y2, Num colour, Num side, Num dot_step, Num bulge, const Text& label) {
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

void draw_parallelogram_figure(const Text& height_label, const Text& area_label) {
    // Colour 15 draws no lines and only sets the frame: left 840 and bottom 60 + 6 × 25 = 210.
    draw_page_grid(840, 60, 12, 6, 25, 15);

    // Base from (0, 0) to (9, 0), top side from (3, 6) to (12, 6); the foot of the height at
    // (3, 0); the area's label at (5, 5).
    set_grid_point(2, 0, 0);
    // Point 1 at (3, 6) lands at (840 + 75, 210 − 150) = (915, 60).
    set_grid_point(1, 3, 6);
    set_grid_point(3, 9, 0);
    set_grid_point(4, 12, 6);
    set_grid_point(5, 3, 0);
    set_grid_point(6, 5, 5);

    rt::Runtime& runtime = rt::runtime();
    // Point 1 is repeated at the end so that the open polyline closes the outline.
    runtime.polyline({figure_point(1), figure_point(2), figure_point(3), figure_point(4), figure_point(1)}, 0,
                     rt::PolyForm::Open);
    runtime.line(GY5(1), t0014(1), GY5(5), t0014(5), 3);

    // The right-angle mark sits at the foot, point 5, between the rays to point 2 and point 1.
    P2 = GY5(5);
    IB8 = t0014(5);
    ZY0 = GY5(2);
    A21 = t0014(2);
    FMAESU = GY5(1);
    t0000 = t0014(1);
    NO = 5;
    SIZE1 = 30;
    GGX = -1;
    draw_angle_wedge();

    dimension_mark(GY5(2), t0014(2), GY5(3), t0014(3), 3, 1, 5, 20, "xcm");
    CCC3 = 15;
    dimension_mark(GY5(1), t0014(1), GY5(5), t0014(5), 3, -1, 1, 0, height_label);
    put_label(7, GY5(6), t0014(6), area_label);
}

void draw_triangle_area_figure(const Text& height_label, const Text& base_label, const Text& area_label) {
    // The frame has left 800 and bottom 150 + 3 × 60 = 330, so the apex, point 1, lands at (860,
    // 150).
    draw_page_grid(800, 150, 5, 3, 60, 15);
    // The apex at (1, 3), the base from (0, 0) to (4, 0), the foot of the height at (1, 0).
    set_grid_point(1, 1, 3);
    set_grid_point(2, 0, 0);
    set_grid_point(3, 4, 0);
    set_grid_point(4, 1, 0);
    rt::runtime().set_draw_width(5);
    dimension_mark(GY5(1), t0014(1), GY5(4), t0014(4), 3, -1, 1, 0, height_label);
    outline_figure_points(1, 3);
    dimension_mark(GY5(2), t0014(2), GY5(3), t0014(3), 3, 1, 10, 20, base_label);
    // The area label goes one cell (60 px) right of the apex.
    put_label(3, GY5(1) + CCC2, t0014(1), area_label);
}

}  // namespace fw
