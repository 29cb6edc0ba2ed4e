#pragma once
// Globals of the proportion lesson's pages (the framework's are in framework/globals.h and
// framework/figures/figure_globals.h). The lesson's table-cell x positions and saved row
// positions are the framework's arrays GX3() and GY3(), under those names.
#include "framework/globals.h"
#include "framework/shell/page_rows.h"

namespace linora {

using fw::Num;
using fw::Text;

// The text rows of a page and their routines are the framework's.
using namespace fw::page_rows;

// Upper index of the start-up's KAIX() array, 23; kept as the start-up sets it.
extern Num GY4;

// The random drills (finding the constant in section 2, the formula from a graph in section 5):
// the value the last example showed, which the next example must differ from. 0 at start-up,
// never reset, shared by both drills.
extern Num ZY1;

// Text layout beyond the shared rows: the x of the numbered items of a column, or of a
// column's first row, where it differs from the left margin B1.
extern Num II;

// Pages of section 2: the water colour that the tank routines chose last (11 above the
// reference level, 3 up to it), and the page's frame or minute counter.
extern Num XG;
extern Num GY2;

// The lesson's own start-up values, after the framework's.
void set_linora_state();

// Puts every global of the lesson back to 0 or the empty text (this header's and those of
// graph_section_globals.h).
void reset_linora_globals();

}  // namespace linora
