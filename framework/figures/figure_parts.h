#pragma once
// Figure parts that lesson pages draw the same way: a grid set up in one call, points converted
// from its cells, table cells and dotted dimension marks with all their parameters at once.
#include "framework/globals.h"

namespace fw {

// A square grid with its top-left at (left, top): columns x rows cells of `cell` px, thin lines
// in `colour` (15 draws nothing and only sets the frame). Leaves the grid's frame for
// set_grid_point.
void draw_page_grid(Num left, Num top, Num columns, Num rows, Num cell, Num colour);

// Figure point i at grid units (gx, gy) of the grid last set up, stored in pixels in GY5() and
// t0014(). A page converts only the points it sets, so what other pages left never moves.
void set_grid_point(Num i, Num gx, Num gy);

// One table cell width x height with its top-left at (x, y), text centred in colour `colour`.
void sized_table_cell(Num x, Num y, Num width, Num height, Num border, Num fill, Num colour, const Text& text);
// The same, 50 high.
void table_cell(Num x, Num y, Num width, Num border, Num fill, Num colour, const Text& text);

// A dotted dimension mark from (x1, y1) to (x2, y2) on the given side, dots and label in one
// colour, over the whole half-ellipse.
void dimension_mark(Num x1, Num y1, Num x2, Num y2, Num colour, Num side, Num dot_step, Num bulge,
                    const Text& label);
// The same with dots in `dot_colour` and the label in `label_colour`.
void two_colour_dimension_mark(Num x1, Num y1, Num x2, Num y2, Num dot_colour, Num label_colour, Num side,
                               Num dot_step, Num bulge, const Text& label);

}  // namespace fw
