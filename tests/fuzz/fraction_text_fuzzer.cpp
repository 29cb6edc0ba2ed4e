// The fraction text builder with any numerator and denominator (finite or not) and any kind:
// it builds its texts or stops at a run-time error, and the reduced fraction keeps the value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "framework/globals.h"
#include "framework/text/fraction_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 * sizeof(float) + 1) return 0;
    float numerator, denominator;
    std::memcpy(&numerator, data, sizeof numerator);
    std::memcpy(&denominator, data + sizeof numerator, sizeof denominator);
    fw::reset_shell_globals();
    fw::X_frac = numerator;
    fw::R1B_frac = denominator;
    fw::DB = static_cast<float>(data[2 * sizeof(float)] % 4);
    try {
        fw::format_fraction_text();
    } catch (const fw::RuntimeError&) {
        return 0;
    }
    // Small whole fractions reduce exactly: the reduced pair has the same quotient.
    const bool small_whole = std::fabs(numerator) < 1e4f && std::fabs(denominator) < 1e4f &&
                             numerator == std::floor(numerator) && denominator == std::floor(denominator);
    if (small_whole && denominator != 0 && fw::R1B_frac != 0 &&
        std::fabs(fw::X_frac / fw::R1B_frac - numerator / denominator) > 1e-5f * std::fabs(numerator / denominator)) {
        std::abort();
    }
    return 0;
}
