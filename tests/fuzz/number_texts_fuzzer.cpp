// Number texts: the text of any number and the value of any text. The text of a number has
// at most seven significant digits and reads back within their precision.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/core/numbers.h"
#include "framework/globals.h"
#include "framework/text/number_texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (std::isnan(fw::text_value(text))) std::abort();
    if (size < sizeof(float)) return 0;
    float value;
    std::memcpy(&value, data, sizeof value);
    const std::string shown = fw::number_text(value);
    const std::string printable = fw::printable_number(value);
    if (shown.empty() || printable.find(' ') != std::string::npos) std::abort();
    // Texts without an exponent read back to the value within seven significant digits.
    if (std::isfinite(value) && shown.find('E') == std::string::npos) {
        const float back = fw::text_value(shown);
        if (std::fabs(back - value) > 1e-6f * std::fabs(value) + 1e-30f) std::abort();
    }
    return 0;
}
