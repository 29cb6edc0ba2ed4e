#pragma once
// Globals of the inverse-proportion lesson's pages (the framework's are in framework/globals.h).
#include "framework/globals.h"
#include "framework/shell/page_rows.h"

namespace recipra {

using fw::Num;
using fw::Text;

// The text rows of a page and their routines are the framework's.
using namespace fw::page_rows;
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

}  // namespace recipra
