#pragma once
// Globals of the applications-of-functions lesson (the framework's are in framework/globals.h,
// framework/figures/figure_globals.h and the page text layout in framework/shell/page_rows.h).
#include "framework/globals.h"

namespace funcora {

using fw::Num;
using fw::Text;

// Sample count of the next function graph: > 0 that many steps, else 5000; 0 after each graph.
// (Not the last-key text GGY_s of the framework.)
extern Num GGY;

// Puts every global of this header back to 0.
void reset_funcora_globals();

}  // namespace funcora
