#pragma once
// What funcora's pages are made of: the clearing box and layout start, erase boxes, the heading
// cells of the answer pages, scripts of text lines, and the scaled axes, distance grids, lines
// and marked points of the graph pages.
#include <initializer_list>

#include "framework/figures/page_figures.h"
#include "framework/globals.h"

namespace funcora {

using fw::Num;
using fw::Text;

// Graphs, points and arrows are the framework's.
using fw::draw_arrow;
using fw::draw_graph;
using fw::draw_point;

// A page's start: a white box from (0, 0) of width x height, the left margin B1, the first row
// B2 and the draw width.
void open_page(Num width, Num height, Num margin, Num first_row, Num draw_width);

// A white box from (x1, y1) to (x2, y2) over what a page no longer needs.
void erase_box(Num x1, Num y1, Num x2, Num y2);

// The heading cell of an answer page (360 x 46, border 3, fill 13, text colour 0) at (x, y).
void title_cell(Num x, Num y, const Text& title);
// The heading of a section 4 page: at (40, 30), its number cell 40 px right of it.
void check_heading(const Text& number);
// The heading of a section 5 page at (x, y), its number cell 30 px right of it.
void master_heading(Num x, Num y, const Text& number);
// A section 5 page's start: the cleared window at draw width 3, the margin x and first row y,
// and its heading there with `number`.
void open_master_page(Num x, Num y, const Text& number);
// An exercise-number cell (38 x 44, border 4, fill 3, text colour 13) at (x, y).
void number_cell(Num x, Num y, const Text& number);

// One text of a page script: a line of its own at (x, y), or a text continuing the current row
// `gap` after its last text.
struct PageLine {
    bool continued;
    Num x;  // a continued text: the gap
    Num y;
    Num colour;
    const char* text;
};
constexpr PageLine line_at(Num x, Num y, Num colour, const char* text) { return {false, x, y, colour, text}; }
constexpr PageLine continued(Num colour, const char* text, Num gap = 0) { return {true, gap, 0, colour, text}; }
// Draws the lines in order through the page text layout.
void draw_lines(std::initializer_list<PageLine> lines);

// --- Graphs on the axes last drawn ---------------------------------------------------------
// Axes with their top-left at (left, top), x from x_from to x_to and y from y_from to y_to in
// units of (x_step, y_step) per grid step, `cell` px a step; `grid` 0 draws no grid lines and
// numbers; `numbers` -1 leaves the scale numbers out.
void draw_graph_axes(Num left, Num top, Num x_from, Num x_to, Num y_from, Num y_to, Num x_step, Num y_step,
                     Num cell, Num grid, Num numbers);
// Metres (or distance units) per grid step of the distance-time graphs.
inline constexpr Num kMetresPerStep = 200;
// A distance-time grid with its top-left at (left, 125): minutes from -3 to `minutes`, distance
// from -400 to `metres`, 25 px a step, the numbers written as values every fifth line.
void draw_distance_axes(Num left, Num minutes, Num metres);
// The line y = slope·x with y counted in y_step units a grid step, sampled in `samples` steps
// (0: the drawer's default), over the x interval JJ to YI2 that the caller left.
void line_graph(Num slope, Num y_step, Num colour, Num samples, const Text& label);
// A point of radius 6 in colour 5 without a label at (x, y), y in y_step units a grid step.
void mark_point(Num x, Num y, Num y_step);
// Keeps the position of the point just plotted as figure point i.
void keep_point(Num i);

}  // namespace funcora
