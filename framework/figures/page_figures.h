#pragma once
// The figure calls that lesson pages make again and again, each with its parameters as
// arguments: a table cell, a page grid with its points, coordinate axes with their points and
// graphs, a dotted dimension mark, and the parallelogram figure that two lessons share.
#include <initializer_list>

#include "framework/globals.h"

namespace fw {

// One table cell with its top-left at (x, y), 50 high unless told, text centred in `colour`.
void table_cell(Num x, Num y, Num width, Num border, Num fill, Num colour, const Text& text,
                Num height = 50);

// A table cell of two lines, `upper` over `lower`, each centred: border 3, text colour 0.
void two_line_table_cell(Num x, Num y, Num width, Num height, Num fill, const Text& upper, const Text& lower);

// The same cell on white, framed in `border`, after which the running column position GX3(1)
// moves on to the next cell.
void table_cell_at(Num x, Num y, Num width, Num colour, const Text& text, Num border = 0);

// The anchors of a two-row value table at the left margin: its header column GY5(11) = B1, its
// first value column GY5(12) `header_width` to the right, its x row's top t0014(11) = x_row_top
// and its y row's top t0014(12) 50 below.
void set_value_table_anchors(Num header_width, Num x_row_top);

// A row of a small value table from (left, top): the header in a cell 54 wide, then a cell 90
// wide for each value, all without border, the texts in colour 0.
void value_table_row(Num left, Num top, const Text& header, std::initializer_list<Num> values);

// A square grid with its top-left at (left, top): columns x rows cells of `cell` px, thin lines
// in `colour` (15 leaves only the bold lines). Leaves the grid's frame for set_grid_point.
void draw_page_grid(Num left, Num top, Num columns, Num rows, Num cell, Num colour);

// Figure point i at grid units (gx, gy) of the grid last drawn, stored in pixels. A page
// converts only the points it sets, so what other pages left in the arrays never moves.
void set_grid_point(Num i, Num gx, Num gy);

// The closed outline in colour 0, width 5, through figure points first to first + count - 1,
// without vertex labels.
void outline_figure_points(Num first, Num count);

// Coordinate axes whose area has its top-left at (left, top): x from x_from to x_to and y from
// y_from to y_to in units of `cell` px, steps of one unit. `grid` 0 draws the two axes alone,
// any other value also a grid with its scale numbers; `numbers` -1 leaves the scale numbers
// out. Leaves the origin and the frame for draw_point and draw_graph.
void draw_page_axes(Num left, Num top, Num x_from, Num x_to, Num y_from, Num y_to, Num cell, Num grid,
                    Num numbers = 0);

// The same axes with both ranges from -extent to extent units.
void draw_square_axes(Num left, Num top, Num extent, Num unit, Num grid);

// A point at (x, y) units on the axes last drawn: a circle of `radius` px in `colour`, with
// `label` 20 left of and 40 above it, moved by (dx, dy).
void draw_point(Num x, Num y, Num radius, Num colour, const Text& label = {}, Num dx = 0, Num dy = 0);

// A graph on the axes last drawn by the installed drawer: kind 1 is y = c/x, kind 3
// y = c·x + term; in `colour`, with `label` hung from its last dot moved by (dx, dy).
void draw_graph(Num kind, Num c, Num term, Num colour, const Text& label = {}, Num dx = 0, Num dy = 0);

// An arrow from (x1, y1) to (x2, y2) in `colour` with a head of 16 px: at the second end, at
// the first end (head_at_start), or at both (both_heads).
void draw_arrow(Num x1, Num y1, Num x2, Num y2, Num colour, bool head_at_start = false, bool both_heads = false);

// A dotted dimension mark from (x1, y1) to (x2, y2) on the given side, dots and label in one
// colour, over the whole half-ellipse.
void dimension_mark(Num x1, Num y1, Num x2, Num y2, Num colour, Num side, Num dot_step, Num bulge,
                    const Text& label);
// The same with dots in `dot_colour` and the label in `label_colour`.
void two_colour_dimension_mark(Num x1, Num y1, Num x2, Num y2, Num dot_colour, Num label_colour, Num side,
                               Num dot_step, Num bulge, const Text& label);

// The parallelogram of the practice answers at the top right of the page (base 225 px, height
// 150 px, top side shifted 75 px right): its height with the right-angle mark, the base marked
// "xcm", the height marked `height_label`, `area_label` inside. Sets figure points 1 to 6 in
// pixels and converts no other point, so what earlier pages left never reaches the figure.
void draw_parallelogram_figure(const Text& height_label, const Text& area_label);

// The triangle of the first exercise's answers at the top right of the page (base 4 grid units
// of 60 px, height 3, its apex above the point 1 unit from the left end): the dotted height
// marked `height_label`, the outline, the base marked `base_label`, `area_label` right of the
// apex. Sets figure points 1 to 4 and converts no other point, so what earlier pages left
// never reaches the figure.
void draw_triangle_area_figure(const Text& height_label, const Text& base_label, const Text& area_label);

}  // namespace fw
