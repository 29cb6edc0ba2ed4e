#pragma once
// Numbers of the lessons: single-precision values, their text forms and the checked arithmetic
// through which a bad argument becomes a run-time error instead of a silent wrong value.
#include <source_location>
#include <string>
#include <string_view>

#include "framework/core/errors.h"

namespace fw {

using Num = float;

// The text form of a number: a leading blank for a number that is not negative, else "-";
// at most seven significant digits, no trailing zeros and no zero before the decimal point
// ("0.5" gives " .5", "-0.25" gives "-.25"); very large or small magnitudes in E notation.
std::string number_text(Num value);

// The value of a text: an optional sign, digits and one decimal point, read up to the first
// character that does not fit; leading blanks are skipped and the empty text gives 0.
Num text_value(std::string_view text);

// A number made whole for use as a count, a selector or a seed (rounded to nearest); a value
// that is not finite or beyond the range of an int is an invalid argument.
int whole_number(Num value, std::source_location where = std::source_location::current());

// The greatest whole number not above the value.
Num int_part(Num value, std::source_location where = std::source_location::current());

// A quotient whose divisor must not be zero.
Num divide(Num dividend, Num divisor, std::source_location where = std::source_location::current());

// A counted loop as the lessons write it: the body runs once before the first test, so a loop
// from 1 to 0 still runs once; the counter is left one step past the bound.
template <class Body>
void counted_loop(Num& counter, Num first, Num last, Body&& body, Num step = 1) {
    counter = first;
    do {
        body();
        counter += step;
    } while (step >= 0 ? counter <= last : counter >= last);
}

}  // namespace fw
