#pragma once
// Figure and table parts that pages of several sections draw the same way.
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

}  // namespace recipra
