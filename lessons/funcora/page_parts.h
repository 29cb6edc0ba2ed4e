#pragma once
// What funcora's pages open and head themselves with: the clearing box and layout start, the
// heading cells of the answer pages, and cells with two text lines.
#include "framework/globals.h"

namespace funcora {

using fw::Num;
using fw::Text;

// A page's start: a white box from (0, 0) of width x height, the left margin B1, the first row
// B2 and the draw width.
void open_page(Num width, Num height, Num margin, Num first_row, Num draw_width);

// The heading cell (360 x 46, border 3, fill 13, text colour 0) at (x, y) holding `title`, and
// beside it, `gap` right of its right edge, the exercise-number cell holding `number`.
void answer_heading(Num x, Num y, const Text& title, Num gap, const Text& number);
// The heading of a section 4 page: at (40, 30), its number cell 40 px right of it.
void check_heading(const Text& number);
// The heading of a section 5 page at (x, y), its number cell 30 px right of it.
void master_heading(Num x, Num y, const Text& number);
// An exercise-number cell (38 x 44, border 4, fill 3, text colour 13) at (x, y).
void number_cell(Num x, Num y, const Text& number);

// A table cell of two lines, `upper` over `lower`, each centred: border 3, text colour 0.
void two_line_cell(Num x, Num y, Num width, Num height, Num fill, const Text& upper, const Text& lower);

}  // namespace funcora
