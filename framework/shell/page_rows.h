#pragma once
// The text rows of a lesson page: the left margin, the row being written and where it goes on,
// kept in the program-wide layout globals so that a page chains its fragments left to right.
#include <initializer_list>

#include "framework/globals.h"

namespace fw {

// A page's first step: a white box from (0, 0) of width x height, B1 = 40, B2 = 30, width 5.
void start_page(Num width, Num height);
// One text fragment through draw_text with its top-left at (x, y); the row then continues
// after it: YI1 = the pen after the text, B2 = y.
void put_text(Num colour, Num x, Num y, const Text& text);
// A fragment on a new row, `gap` below the current one, at the left margin.
void new_row(Num colour, Num gap, const Text& text);
// A fragment on a new row `gap` below the current one, at x (an indented line).
void new_row_at(Num colour, Num x, Num gap, const Text& text);
// A fragment continuing the current row, `gap` after the last one.
void same_row(Num colour, const Text& text, Num gap = 0);
// A text of a figure (a label): drawn at (x, y) without moving the row layout.
void put_label(Num colour, Num x, Num y, const Text& text);
// A section's aim: B1 = 44, B2 = 240, "<めあて>" there in colour 3, then each sentence in
// colour 0 on a row of its own, 65 below the last and `indent` right of the margin. Neither
// clears nor waits.
void draw_aim(std::initializer_list<const char*> sentences, Num indent = 32);

}  // namespace fw

// The row globals and routines under one name, for a lesson's namespace to take in whole with
// `using namespace fw::page_rows;` so that its pages write them unqualified.
namespace fw::page_rows {
using fw::B1;
using fw::B2;
using fw::YI1;
using fw::start_page;
using fw::put_text;
using fw::new_row;
using fw::same_row;
using fw::put_label;
using fw::draw_aim;
}  // namespace fw::page_rows
