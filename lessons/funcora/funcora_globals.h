#pragma once
// Globals of the applications-of-functions lesson (the framework's, the page text layout B1, B2
// and YI1 among them, are in framework/globals.h and framework/figures/figure_globals.h).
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
