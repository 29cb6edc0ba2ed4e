/*
 * Converts text between cp932 and UTF-8 through two iconv descriptors kept in one file-wide
 * Converters value. Either conversion opens both descriptors on first use; open_text_converters
 * can also open them, and reopen_text_converters closes them and opens them again. Pure-ASCII
 * input is returned unchanged and never touches a descriptor. When a descriptor could not be
 * opened, ascii_only stands in for convert.
 */
#include "framework/runtime/text_encoding.h"

#include <cerrno>

#include "framework/runtime/install_command.h"

namespace rt {
namespace {

// The value iconv_open returns on failure; a descriptor equal to it is never passed to iconv or
// iconv_close.
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);
const std::string_view kReplacement = "\xEF\xBF\xBD";

struct Converters {
    // Set after any attempt to open, even a failed one, so a missing converter is not tried again
    // on every conversion.
    bool opened = false;
    iconv_t to_utf8 = kNoConverter;
    iconv_t to_cp932 = kNoConverter;
};

Converters converters;

void close_converters() {
    for (iconv_t* cd : {&converters.to_utf8, &converters.to_cp932}) {
        if (*cd != kNoConverter) iconv_close(*cd);
        *cd = kNoConverter;
    }
    converters.opened = false;
}

std::string missing_converter_message() {
    if (converters.to_utf8 != kNoConverter && converters.to_cp932 != kNoConverter) return {};
    return "missing text converter: the C library cannot convert between CP932 and UTF-8 (its "
           "gconv module CP932.so); install it with: " + install_command("libc6") +
           "; on newer systems its package is libc-gconv-modules-extra";
}

Converters& open_converters() {
    if (!converters.opened) reopen_text_converters(nullptr);
    return converters;
}

// Converts with an open descriptor; an unconvertible input sequence is replaced (replacement
// non-empty) or skipped: one character when the input is UTF-8, one byte when it is cp932.
std::string convert(iconv_t cd, bool from_utf8, std::string_view input, std::string_view replacement) {
    // Resets the descriptor's shift state, so that nothing left from an earlier text carries into
    // this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string output;
    // A copy, because iconv advances a non-const char pointer through its input.
    std::string in(input);
    char* in_ptr = in.data();
    std::size_t in_left = in.size();
    char buffer[256];
    while (in_left > 0) {
        char* out_ptr = buffer;
        std::size_t out_left = sizeof buffer;
        const std::size_t result = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
        output.append(buffer, static_cast<std::size_t>(out_ptr - buffer));
        // E2BIG only means the 256-byte buffer is full; the loop drains it and goes on. Any other
        // failure skips input: for a three-byte UTF-8 character, skip starts at 1 and the loop
        // counts its two 10xxxxxx continuation bytes, giving 3.
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            output += replacement;
            std::size_t skip = 1;
            if (from_utf8) {
                while (skip < in_left && (static_cast<unsigned char>(in_ptr[skip]) & 0xC0) == 0x80) ++skip;
            }
            in_ptr += skip;
            in_left -= skip;
            // Resets the shift state again after the skipped bytes.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return output;
}

bool is_ascii(unsigned char c) { return c < 0x80; }

bool is_ascii(std::string_view text) {
    for (const char c : text) {
        if (!is_ascii(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// Without a converter: ASCII passes, every other byte becomes the replacement.
std::string ascii_only(std::string_view text, std::string_view replacement) {
    std::string output;
    for (const char c : text) {
        if (is_ascii(static_cast<unsigned char>(c))) {
            output += c;
        } else {
            output += replacement;
        }
    }
    return output;
}

}  // namespace

std::string reopen_text_converters(ConverterOpener opener) {
    close_converters();
    if (!opener) opener = iconv_open;
    converters.to_utf8 = opener("UTF-8", "CP932");
    converters.to_cp932 = opener("CP932", "UTF-8");
    // Marked open even when either descriptor failed; missing_converter_message then reports the
    // failure.
    converters.opened = true;
    return missing_converter_message();
}

std::string open_text_converters() {
    open_converters();
    return missing_converter_message();
}

std::string cp932_to_utf8(std::string_view cp932) {
    if (is_ascii(cp932)) return std::string(cp932);
    const iconv_t cd = open_converters().to_utf8;
    if (cd == kNoConverter) return ascii_only(cp932, kReplacement);
    return convert(cd, false, cp932, kReplacement);
}

std::string utf8_to_cp932(std::string_view utf8) {
    if (is_ascii(utf8)) return std::string(utf8);
    const iconv_t cd = open_converters().to_cp932;
    // Without a converter, every non-ASCII byte is dropped, since the replacement is empty.
    if (cd == kNoConverter) return ascii_only(utf8, "");
    return convert(cd, true, utf8, "");
}

}  // namespace rt
