#pragma once
// Globals of the inverse-proportion lesson's pages (the framework's are in framework/globals.h),
// and the few routines that keep the page text layout in them.
#include "framework/globals.h"
#include "framework/shell/page_text.h"

namespace recipra {

using fw::Num;
using fw::Text;

// Text layout of a page (the framework's page text layout): the left margin B1, the row B2 of
// the current text and the pen YI1 after the last fragment drawn on the row.
using fw::B1;
using fw::B2;
using fw::YI1;

// The area-6 rectangles of the definition page.
extern Num SENTAKU;  // width x of the rectangle to draw, cm (1 to 6)
extern Num XI2;      // the width whose rectangle and value the reveal loop shows, cm

// The random drills (finding the constant in sections 2 and 4): the value the last example
// remembered, which the next example's value must differ from. 0 at start-up.
extern Num ZY1;

// Puts every global of this header back to 0 or the empty text.
void reset_recipra_globals();

// --- Page text layout ----------------------------------------------------------------------
// A page's first step: a white box from (0, 0) of width x height, B1 = 40, B2 = 30, width 5.
void start_page(Num width, Num height);
// The framework's fragments, rows and aim screen (framework/shell/page_text.h).
using fw::draw_aim;
using fw::new_row;
using fw::put_label;
using fw::put_text;
using fw::same_row;

}  // namespace recipra
