#pragma once
// Figure and table parts that pages of several sections draw the same way.
#include <array>
#include <functional>

#include "framework/globals.h"

namespace recipra {

using fw::Num;
using fw::Text;

// A number as a page shows it: its text without the leading blank.
Text shown_number(Num value);

// Definition ② of inverse proportion on a new row `gap` below: "the a of y=a/x is called the
// constant of proportionality", revealed in two steps.
void constant_definition(Num gap);

// A square grid with its top-left at (left, top): columns x rows cells of `cell` px, thin lines
// in `colour` (15 leaves only the bold lines). Leaves the grid's frame for set_grid_point.
void draw_page_grid(Num left, Num top, Num columns, Num rows, Num cell, Num colour);

// Figure point i at grid units (gx, gy) of the grid last drawn, stored in pixels. A page
// converts only the points it sets, so what other pages left in the arrays never moves.
void set_grid_point(Num i, Num gx, Num gy);

// One table cell 50 high with its top-left at (x, y), text centred in colour `colour`.
void table_cell(Num x, Num y, Num width, Num border, Num fill, Num colour, const Text& text);

// --- Value tables of y = a/x for x = -6 to 6 ------------------------------------------------

// The width of each value column, for x = -6 to 6; both rows of a table use the same widths.
using ColumnWidths = std::array<Num, 13>;
Num column_width(const ColumnWidths& widths, Num x);

// One cell of a table row at (x, y), 50 high on white, framed in `border`; the running column
// position GX3(1) moves on to the next cell.
void row_cell(Num x, Num y, Num width, Num border, Num colour, const Text& text);

// One row of a table whose header cell stands at GY5(11): the header, a "…" cell, a cell for
// each x from -6 to 6 (A1) holding column_text(), and a closing "…" cell, all in colour 0.
void draw_value_table_row(const ColumnWidths& widths, Num border, Num top, const Text& header,
                          const std::function<Text()>& column_text);

// The value of y = a/x for x as a table shows it: "*" (drawn as ×) where x is 0 and y has no
// value; the test comes first, so a/0 is never computed.
Text table_value_text(Num a, Num x);

// --- Graphs -------------------------------------------------------------------------------

// Axes with their top-left at (left, top), x from x_from to x_to and y from y_from to y_to,
// `cell` px per unit (unit steps 1); `grid` 0 draws neither grid nor numbers, and `numbers`
// -1 leaves the scale numbers out. Leaves the origin and the frame for the points and graphs.
void draw_page_axes(Num left, Num top, Num x_from, Num x_to, Num y_from, Num y_to, Num cell, Num grid,
                    Num numbers);

// A point at (x, y) in units of the axes last drawn, of the given radius and colour, unlabelled.
void plot_graph_point(Num x, Num y, Num radius, Num colour);

// The graph of y = a/x over the x range JJ to YI2 of the axes last drawn, in `colour`, with
// `label` drawn (dx, dy) from its last dot.
void draw_inverse_graph(Num a, Num colour, const Text& label, Num dx, Num dy);

// A dotted dimension mark from (x1, y1) to (x2, y2) on the given side, dots and label in one
// colour, over the whole half-ellipse.
void dimension_mark(Num x1, Num y1, Num x2, Num y2, Num colour, Num side, Num dot_step, Num bulge,
                    const Text& label);

}  // namespace recipra
