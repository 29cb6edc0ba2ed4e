#pragma once
// Figure and table parts that pages draw the same way in every lesson: each sets the
// framework's parameters from its arguments and calls one figure routine.
#include "framework/globals.h"

namespace fw {

// A square grid with its top-left at (left, top): columns x rows cells of `cell` px, thin lines
// in `colour` (15 leaves only the bold lines). Leaves the grid's frame for set_grid_point.
void draw_page_grid(Num left, Num top, Num columns, Num rows, Num cell, Num colour);

// Figure point i at grid units (gx, gy) of the grid last drawn, stored in pixels. A page
// converts only the points it sets, so what other pages left in the arrays never moves.
void set_grid_point(Num i, Num gx, Num gy);

// One table cell 50 high with its top-left at (x, y), text centred in colour `colour`.
void table_cell(Num x, Num y, Num width, Num border, Num fill, Num colour, const Text& text);

// A dotted dimension mark from (x1, y1) to (x2, y2) on the given side, dots and label in one
// colour, over the whole half-ellipse.
void dimension_mark(Num x1, Num y1, Num x2, Num y2, Num colour, Num side, Num dot_step, Num bulge,
                    const Text& label);

}  // namespace fw
