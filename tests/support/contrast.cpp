/*
 * Turns palette entries into packed 0xRRGGBB values and into contrast ratios. palette_hex builds
 * its whole table once, on its first call, from rt::palette(); contrast_ratio looks up both
 * colours in the palette and passes each through relative_luminance before taking the ratio.
 */
#include "tests/support/contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace testing_support {

std::uint32_t palette_hex(int colour) {
    // Filled once by the lambda below on the first call; every later call only indexes it.
    static const std::array<std::uint32_t, rt::kWhite + 1> hexes = [] {
        std::array<std::uint32_t, rt::kWhite + 1> table{};
        // Rounds a channel in 0..1 to the nearest byte, so 0.5 gives lround(127.5) = 128.
        const auto byte = [](double channel) { return static_cast<std::uint32_t>(std::lround(channel * 255)); };
        for (std::size_t k = 0; k < table.size(); ++k) {
            const rt::Rgb& c = rt::palette()[k];
            table[k] = byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
        }
        return table;
    }();
    // at() throws std::out_of_range for a colour outside 0..kWhite instead of reading past the
    // table.
    return hexes.at(static_cast<std::size_t>(colour));
}

double relative_luminance(const rt::Rgb& colour) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.r) + 0.7152 * channel(colour.g) + 0.0722 * channel(colour.b);
}

double contrast_ratio(int colour_a, int colour_b) {
    const double a = relative_luminance(rt::palette().at(static_cast<std::size_t>(colour_a)));
    const double b = relative_luminance(rt::palette().at(static_cast<std::size_t>(colour_b)));
    // The added 0.05 keeps the ratio finite when the darker colour is black: black and white give
    // 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace testing_support
