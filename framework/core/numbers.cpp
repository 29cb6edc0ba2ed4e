/*
 * Implements the lessons' number texts and the checked conversions and division, where each check
 * raises a run-time error at the caller's line instead of returning a wrong value.
 */
#include "framework/core/numbers.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace fw {

std::string number_text(Num value) {
    if (std::isnan(value)) return " NaN";
    if (std::isinf(value)) return value > 0 ? " Inf" : "-Inf";
    char digits[32];
    // %.7G keeps seven significant digits, drops trailing zeros and switches to E notation for
    // very large or small magnitudes; the sign is added afterwards.
    std::snprintf(digits, sizeof digits, "%.7G", static_cast<double>(std::fabs(value)));
    std::string text = digits;
    if (text.starts_with("0.")) text.erase(0, 1);
    if (text == "0") value = 0;  // no "-0"
    return (value < 0 ? "-" : " ") + text;
}

Num text_value(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string number;
    // Only one sign is taken, so "--5" stops at the second sign and reads as 0.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            number += c;
        } else if (c == '.' && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    // A buffer holding nothing, or only a sign or a point, converts to 0.
    return std::strtof(number.c_str(), nullptr);
}

int whole_number(Num value, std::source_location where) {
    // The negated test also rejects NaN, which fails every comparison.
    if (!(std::fabs(value) < 2.0e9f)) raise_error(kInvalidArgument, where);
    return static_cast<int>(std::lround(value));
}

Num int_part(Num value, std::source_location where) {
    if (!std::isfinite(value)) raise_error(kInvalidArgument, where);
    return std::floor(value);
}

Num divide(Num dividend, Num divisor, std::source_location where) {
    if (divisor == 0) raise_error(kDivisionByZero, where);
    return dividend / divisor;
}

}  // namespace fw
