#pragma once
// The text layout of a lesson page: a left margin, the row of the current text and the pen
// after the last fragment drawn on that row. Pages write their lines as fragments: a new row a
// gap below the last one, or the current row continued after its last fragment. Framework
// calls in between (key pauses, figures) move the framework's pen, never this layout.
#include <initializer_list>

#include "framework/globals.h"

namespace fw {

extern Num B1;   // left margin x of the page's rows, px
extern Num B2;   // top y of the current row, px
extern Num YI1;  // x after the last fragment of the row, px

// Puts the three layout values back to 0.
void reset_page_text_globals();

// A text of a figure (a label): drawn through draw_text at (x, y) without moving the layout.
void put_label(Num colour, Num x, Num y, const Text& text);
// One text fragment with its top-left at (x, y); the row then continues after it: YI1 = the pen
// after the text, B2 = y.
void put_text(Num colour, Num x, Num y, const Text& text);
// A fragment on a new row `gap` below the current one, at the left margin.
void new_row(Num colour, Num gap, const Text& text);
// A fragment on a new row `gap` below the current one, at x (an indented line).
void new_row_at(Num colour, Num x, Num gap, const Text& text);
// A fragment continuing the current row, `gap` after the last one.
void same_row(Num colour, const Text& text, Num gap = 0);
// A section's aim: B1 = 44, B2 = 240, "<めあて>" there in colour 3, then each sentence in
// colour 0 on a row of its own, 65 below the last and indented by 32. Neither clears nor waits.
void draw_aim(std::initializer_list<const char*> sentences);

}  // namespace fw
