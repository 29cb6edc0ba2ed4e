#pragma once
// Globals of the inverse-proportion lesson's pages (the framework's are in framework/globals.h),
// and the few routines that keep the page text layout in them.
#include <initializer_list>

#include "framework/globals.h"

namespace recipra {

using fw::Num;
using fw::Text;

// Text layout of a page: the left margin and the row of the current text, and the pen after
// the last fragment drawn on the row.
extern Num B1;   // left margin x
extern Num B2;   // y of the current row
extern Num YI1;  // x after the last fragment of the row
extern Num II;   // left x of a page's headings and labels where the rows start further right (B1)

// The area-6 rectangles of the definition page.
extern Num SENTAKU;  // width x of the rectangle to draw, cm (1 to 6)
extern Num XI2;      // the width whose rectangle and value the reveal loop shows, cm

// The random drills (finding the constant in sections 2 and 4): the value the last example
// remembered, which the next example's value must differ from. 0 at start-up.
extern Num ZY1;
extern Num NAGASA;  // the sign a graph drill drew: 0 makes the example's y negative

// Puts every global of this header back to 0 or the empty text.
void reset_recipra_globals();

// --- Page text layout ----------------------------------------------------------------------
// A page's first step: a white box from (0, 0) of width x height, B1 = 40, B2 = 30, width 5.
void start_page(Num width, Num height);
// One text fragment through draw_text with its top-left at (x, y); the row then continues
// after it: YI1 = the pen after the text, B2 = y.
void put_text(Num colour, Num x, Num y, const Text& text);
// A fragment on a new row, `gap` below the current one, at the left margin.
void new_row(Num colour, Num gap, const Text& text);
// A fragment continuing the current row, `gap` after the last one.
void same_row(Num colour, const Text& text, Num gap = 0);
// A text of a figure (a label): drawn at (x, y) without moving the row layout.
void put_label(Num colour, Num x, Num y, const Text& text);
// A section's aim: B1 = 44, B2 = 240, "<めあて>" there in colour 3, then each sentence in
// colour 0 on a row of its own, 65 below the last and indented by 32. Neither clears nor waits.
void draw_aim(std::initializer_list<const char*> sentences);

}  // namespace recipra
