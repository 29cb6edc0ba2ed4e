#pragma once
// The figure calls that lesson pages make again and again, each with its parameters as
// arguments: a table cell, a page grid with its points, a dotted dimension mark, and the
// parallelogram figure that two lessons share.
#include "framework/globals.h"

namespace fw {

// One table cell with its top-left at (x, y), 50 high unless told, text centred in `colour`.
void table_cell(Num x, Num y, Num width, Num border, Num fill, Num colour, const Text& text,
                Num height = 50);

// The same cell on white, framed in `border`, after which the running column position GX3(1)
// moves on to the next cell.
void table_cell_at(Num x, Num y, Num width, Num colour, const Text& text, Num border = 0);

// A square grid with its top-left at (left, top): columns x rows cells of `cell` px, thin lines
// in `colour` (15 leaves only the bold lines). Leaves the grid's frame for set_grid_point.
void draw_page_grid(Num left, Num top, Num columns, Num rows, Num cell, Num colour);

// Figure point i at grid units (gx, gy) of the grid last drawn, stored in pixels. A page
// converts only the points it sets, so what other pages left in the arrays never moves.
void set_grid_point(Num i, Num gx, Num gy);

// A dotted dimension mark from (x1, y1) to (x2, y2) on the given side, dots and label in one
// colour, over the whole half-ellipse.
void dimension_mark(Num x1, Num y1, Num x2, Num y2, Num colour, Num side, Num dot_step, Num bulge,
                    const Text& label);
// The same with dots in `dot_colour` and the label in `label_colour`.
void two_colour_dimension_mark(Num x1, Num y1, Num x2, Num y2, Num dot_colour, Num label_colour, Num side,
                               Num dot_step, Num bulge, const Text& label);

// The parallelogram of the practice answers at the top right of the page (base 225 px, height
// 150 px, top side shifted 75 px right): its height with the right-angle mark, the base marked
// "xcm", the height marked `height_label`, `area_label` inside. Sets figure points 1 to 6 in
// pixels and converts no other point, so what earlier pages left never reaches the figure.
void draw_parallelogram_figure(const Text& height_label, const Text& area_label);

}  // namespace fw
