#pragma once
// The palette's colours as the screen shows them, and the contrast of two of them as the
// accessibility guidelines measure it: the ratio of their relative luminances, each increased
// by 0.05, the lighter over the darker (1 to 21).
#include <cstdint>

#include "framework/runtime/page.h"

namespace testing_support {

// 0xRRGGBB of a palette colour (0 to 15).
std::uint32_t palette_hex(int colour);

// The relative luminance of a colour (0 for black to 1 for white).
double relative_luminance(const rt::Rgb& colour);
// The contrast ratio of two palette colours.
double contrast_ratio(int colour_a, int colour_b);

}  // namespace testing_support
