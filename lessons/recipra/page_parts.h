#pragma once
// Figure and table parts that pages of several sections draw the same way.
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

// One table cell with its top-left at (x, y), 50 high unless told, text centred in `colour`.
void table_cell(Num x, Num y, Num width, Num border, Num fill, Num colour, const Text& text, Num height = 50);

// y = a/x as a value table shows it for x: "*" (drawn as ×) where x is 0 and y has no value.
// x is tested first, so a/0 is never computed.
Text inverse_value_text(Num a, Num x);

// A dotted dimension mark from (x1, y1) to (x2, y2) on the given side, dots and label in one
// colour, over the whole half-ellipse.
void dimension_mark(Num x1, Num y1, Num x2, Num y2, Num colour, Num side, Num dot_step, Num bulge,
                    const Text& label);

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
