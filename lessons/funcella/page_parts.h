#pragma once
// Parts that pages of several sections of the lesson draw the same way.
#include <functional>
#include <vector>

#include "framework/globals.h"

namespace funcella {

using fw::Num;
using fw::Text;

// A table row 50 high: a header cell 152 wide at (x, y) with its text in colour 0, then one
// cell per value, each `width` wide, framed in colour 3. The row continues after the header
// as after a text (YI1 = the header's right end, B2 = y); the value cells leave it alone.
void table_row(Num x, Num y, const Text& header, Num header_fill, Num width, const std::vector<Text>& values,
               Num value_fill, Num value_colour);

// The texts of f(k) for k = first to last, without blanks.
std::vector<Text> number_texts(int first, int last, const std::function<Num(int)>& f);

// The texts of the whole numbers first to last: the x row of a table.
std::vector<Text> counting_texts(int first, int last);

// `count` empty texts: the cells of a row that the page fills later.
std::vector<Text> empty_texts(int count);

}  // namespace funcella
