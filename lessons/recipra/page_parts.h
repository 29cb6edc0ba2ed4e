#pragma once
// Figure and table parts that pages of several sections draw the same way.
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

// Definition ② of inverse proportion on a new row `gap` below: "the a of y=a/x is called the
// constant of proportionality", revealed in two steps.
void constant_definition(Num gap);

// y = a/x as a value table shows it for x: "*" (drawn as ×) where x is 0 and y has no value.
// x is tested first, so a/0 is never computed.
Text inverse_value_text(Num a, Num x);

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
