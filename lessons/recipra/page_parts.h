#pragma once
// Figure and table parts that pages of several sections draw the same way.
#include <array>
#include <functional>

#include "framework/figures/page_figures.h"
#include "framework/globals.h"

namespace recipra {

using fw::Num;
using fw::Text;

// The figure calls that every lesson's pages share are the framework's.
using fw::dimension_mark;
using fw::draw_page_grid;
using fw::draw_parallelogram_figure;
using fw::set_grid_point;
using fw::table_cell;
using fw::table_cell_at;

// A number as a page shows it: its text without the leading blank.
Text shown_number(Num value);

// Definition ② of inverse proportion on a new row `gap` below: "the a of y=a/x is called the
// constant of proportionality", revealed in two steps.
void constant_definition(Num gap);

// --- Value tables of y = a/x for x = -6 to 6 ------------------------------------------------

// The width of each value column, for x = -6 to 6; both rows of a table use the same widths.
using ColumnWidths = std::array<Num, 13>;
Num column_width(const ColumnWidths& widths, Num x);

// One row of a table whose header cell stands at GY5(11), framed in `border`: the header, a
// "…" cell, a cell for each x from -6 to 6 (A1) holding column_text(), and a closing "…"
// cell, all in colour 0. GX3(1) is left after the last cell.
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

}  // namespace recipra
