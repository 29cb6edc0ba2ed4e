#include "framework/runtime/text_encoding.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace rt {
namespace {

// Converts with one iconv descriptor per direction; an unconvertible input sequence is
// replaced (replacement non-empty) or skipped, one byte at a time.
std::string convert(const char* to, const char* from, std::string_view input,
                    std::string_view replacement) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert cp932");
    std::string output;
    std::string in(input);
    char* in_ptr = in.data();
    std::size_t in_left = in.size();
    char buffer[256];
    while (in_left > 0) {
        char* out_ptr = buffer;
        std::size_t out_left = sizeof buffer;
        const std::size_t result = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
        output.append(buffer, static_cast<std::size_t>(out_ptr - buffer));
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            output += replacement;
            // Skip the offending input: one character in UTF-8, one byte in cp932.
            std::size_t skip = 1;
            if (std::string_view(from) == "UTF-8") {
                while (skip < in_left && (static_cast<unsigned char>(in_ptr[skip]) & 0xC0) == 0x80) ++skip;
            }
            in_ptr += skip;
            in_left -= skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return output;
}

bool is_ascii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

}  // namespace

std::string cp932_to_utf8(std::string_view cp932) {
    if (is_ascii(cp932)) return std::string(cp932);
    return convert("UTF-8", "CP932", cp932, "\xEF\xBF\xBD");
}

std::string utf8_to_cp932(std::string_view utf8) {
    if (is_ascii(utf8)) return std::string(utf8);
    return convert("CP932", "UTF-8", utf8, "");
}

}  // namespace rt
