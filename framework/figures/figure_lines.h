#pragma once
// Line helpers shared by the grid and the axes.
#include "framework/core/numbers.h"

namespace fw {

// Whether a grid index, taken as a whole number, is a multiple of 5 (0 and -5 included): the
// lines that are drawn bold.
inline bool is_fifth_line(Num index) { return whole_number(index) % 5 == 0; }

}  // namespace fw
