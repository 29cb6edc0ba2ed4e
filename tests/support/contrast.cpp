#include "tests/support/contrast.h"

#include <algorithm>
#include <cmath>

namespace testing_support {

double relative_luminance(const rt::Rgb& colour) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.r) + 0.7152 * channel(colour.g) + 0.0722 * channel(colour.b);
}

double contrast_ratio(int colour_a, int colour_b) {
    const double a = relative_luminance(rt::palette().at(static_cast<std::size_t>(colour_a)));
    const double b = relative_luminance(rt::palette().at(static_cast<std::size_t>(colour_b)));
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace testing_support
