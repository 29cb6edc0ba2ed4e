#pragma once
// Line helpers shared by the grid and the axes.
#include <cmath>

#include "framework/core/numbers.h"

namespace fw {

// Whether a grid index, taken as a whole number, is a multiple of 5 (0 and -5 included): the
// lines that are drawn bold. An index too large to be a whole number (or not finite) lies far
// off the page and is no such line.
inline bool is_fifth_line(Num index) {
    return std::fabs(index) < 2.0e9f && whole_number(index) % 5 == 0;
}

}  // namespace fw
