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
using fw::draw_graph;
using fw::draw_page_grid;
using fw::draw_parallelogram_figure;
using fw::draw_point;
using fw::draw_square_axes;
using fw::outline_figure_points;
using fw::set_grid_point;
using fw::set_value_table_anchors;
using fw::table_cell;
using fw::table_cell_at;
using fw::value_table_row;

// Definition ② of inverse proportion on a new row `gap` below: "the a of y=a/x is called the
// constant of proportionality", revealed in two steps.
void constant_definition(Num gap);

// y = a/x as a value table shows it for x: "*" (drawn as ×) where x is 0 and y has no value.
// x is tested first, so a/0 is never computed.
Text inverse_value_text(Num a, Num x);

// The width of each value column of a table of x = -6 to 6; both rows use the same widths.
using ColumnWidths = std::array<Num, 13>;
Num column_width(const ColumnWidths& widths, Num x);

// One row of a table of x = -6 to 6 whose header cell stands at GY5(11), framed in `border`:
// the header, a "…" cell, a cell for each x (A1) holding column_text(), and a closing "…"
// cell, all in colour 0. GX3(1) is left after the last cell.
void draw_value_table_row(const ColumnWidths& widths, Num border, Num top, const Text& header,
                          const std::function<Text()>& column_text);

}  // namespace recipra
