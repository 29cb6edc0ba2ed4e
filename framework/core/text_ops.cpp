/*
 * Works on cp932 text by listing the byte offsets where characters start, a lead byte joining the
 * following byte into one character. The character operations map 1-based character positions onto
 * those offsets and cut with substr, while the byte operations count positions in bytes directly.
 * Starts and counts beyond the text clip to it.
 */
#include "framework/core/text_ops.h"

#include <vector>

namespace fw {
namespace {

// Byte offsets at which the characters of the text start, plus the text's size at the end.
std::vector<std::size_t> char_starts(std::string_view text) {
    std::vector<std::size_t> starts;
    std::size_t i = 0;
    while (i < text.size()) {
        starts.push_back(i);
        // A lead byte as the last byte has no trail byte, so it advances by one and counts as a
        // character of its own.
        i += is_lead_byte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    }
    // The closing end offset lets starts[n] bound character n; e.g. "a", a lead byte and its trail
    // byte give {0, 1, 3}.
    starts.push_back(text.size());
    return starts;
}

}  // namespace

bool is_lead_byte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

int char_count(std::string_view text) {
    return static_cast<int>(char_starts(text).size()) - 1;
}

std::string char_mid(std::string_view text, int start, int count) {
    const auto starts = char_starts(text);
    const int total = static_cast<int>(starts.size()) - 1;
    if (start < 1) start = 1;
    if (start > total || count == 0) return {};
    // The end clips to the total; e.g. total 5, start 4, count 3 gives last 5, so two characters.
    const int last = count < 0 || start - 1 + count > total ? total : start - 1 + count;
    return std::string(text.substr(starts[start - 1], starts[last] - starts[start - 1]));
}

std::string char_at(std::string_view text, int n) {
    return n < 1 ? std::string() : char_mid(text, n, 1);
}

std::string char_left(std::string_view text, int count) {
    return count <= 0 ? std::string() : char_mid(text, 1, count);
}

std::string char_right(std::string_view text, int count) {
    const int total = char_count(text);
    if (count <= 0) return {};
    // Takes the characters from total - count + 1 to the end; e.g. 5 characters and count 2 start
    // at 4.
    return count >= total ? std::string(text) : char_mid(text, total - count + 1);
}

int char_find(std::string_view text, std::string_view needle, int from) {
    const auto starts = char_starts(text);
    const int total = static_cast<int>(starts.size()) - 1;
    for (int n = from < 1 ? 1 : from; n <= total; ++n) {
        if (text.substr(starts[n - 1]).starts_with(needle)) return n;
    }
    return 0;
}

int byte_find(std::string_view text, std::string_view needle, int from) {
    if (from < 1) from = 1;
    // A from just past the end is still searched, so an empty needle there gives size + 1.
    if (static_cast<std::size_t>(from - 1) > text.size()) return 0;
    const auto at = text.find(needle, static_cast<std::size_t>(from - 1));
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

std::string byte_mid(std::string_view text, int start, int count) {
    if (start < 1) start = 1;
    // Unlike byte_find, a start just past the end gives the empty text.
    if (static_cast<std::size_t>(start - 1) >= text.size() || count == 0) return {};
    const auto length = count < 0 ? std::string_view::npos : static_cast<std::size_t>(count);
    return std::string(text.substr(static_cast<std::size_t>(start - 1), length));
}

}  // namespace fw
