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

// Axes with the top-left of their frame at (left, top), x from x_from to x_to and y from y_from
// to y_to units of `unit` px; `grid` 0 draws the two axes alone, any other value also a grid,
// with its scale numbers unless `numbers` is -1. Leaves the origin and the frame for draw_graph
// and draw_point.
void draw_page_axes(Num left, Num top, Num x_from, Num x_to, Num y_from, Num y_to, Num unit, Num grid,
                    Num numbers);

// Axes with the top-left of their frame at (left, top), both ranges from -extent to extent
// units of `unit` px; `grid` 0 draws the two axes alone, any other value also a grid with its
// scale numbers. Leaves the origin and the frame for draw_graph and draw_point.
void draw_square_axes(Num left, Num top, Num extent, Num unit, Num grid);

// A graph on the axes last drawn, 5001 samples: kind 1 is y = c/x, kind 3 y = c·x + term; in
// `colour`, with `label` hung from its last dot moved by (dx, dy).
void draw_graph(Num kind, Num c, Num term, Num colour, const Text& label = Text(), Num dx = 0, Num dy = 0);

// A point at (x, y) units on the axes last drawn: a circle of `radius` px in `colour`, with
// `label` 20 left of and 40 above it, moved by (dx, dy).
void draw_point(Num x, Num y, Num radius, Num colour, const Text& label = Text(), Num dx = 0, Num dy = 0);

}  // namespace recipra
