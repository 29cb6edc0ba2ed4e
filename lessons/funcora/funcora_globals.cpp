/*
 * Defines GGY and its reset to zero.
 */
#include "lessons/funcora/funcora_globals.h"

namespace funcora {

Num GGY;

void reset_funcora_globals() { GGY = 0; }

}  // namespace funcora
