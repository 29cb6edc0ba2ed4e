#pragma once
// Figure and table parts that pages of several sections draw the same way.
#include "framework/figures/figure_parts.h"
#include "framework/globals.h"

namespace recipra {

using fw::Num;
using fw::Text;

// A number as a page shows it: its text without the leading blank.
Text shown_number(Num value);

// Definition ② of inverse proportion on a new row `gap` below: "the a of y=a/x is called the
// constant of proportionality", revealed in two steps.
void constant_definition(Num gap);

// The framework's grid, point, cell and dimension-mark shortcuts
// (framework/figures/figure_parts.h).
using fw::dimension_mark;
using fw::draw_page_grid;
using fw::set_grid_point;
using fw::table_cell;

}  // namespace recipra
