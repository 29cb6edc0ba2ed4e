// strip_markup with random cp932 bytes: no markup character is left, every other character
// stays, in order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/core/text_ops.h"
#include "framework/globals.h"
#include "framework/text/markup.h"

namespace {

bool is_markup(const std::string& character) {
    return character == "^" || character == "ﾝ" || character == "ﾀ" || character == "=";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string expected;
    for (int n = 1; n <= fw::char_count(text); ++n) {
        if (const std::string c = fw::char_at(text, n); !is_markup(c)) expected += c;
    }
    fw::A_s = text;
    fw::strip_markup();
    if (fw::A_s != expected) std::abort();
    return 0;
}
