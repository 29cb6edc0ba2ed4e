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

// Called on every pass of a counting loop; the runtime in force installs it to keep its window
// serviced, so that closing the window ends even a long loop that draws nothing.
inline void (*counting_loop_service)() = nullptr;

// The most passes a counting loop makes: twice the samples of a function curve, and far more
// lines, dots or labels than a page of 1440 x 900 pixels can show apart.
inline constexpr int kMaxLoopPasses = 10000;

// A counted loop as the lessons write it: the body runs once before the first test, so a loop
// from 1 to 0 still runs once; the counter is left one step past the bound. Bounds that are
// huge or not finite end it too: it stops when a step no longer moves the counter (a step of
// 0, or one lost to rounding beside a large counter) and after kMaxLoopPasses passes.
template <class Body>
void counted_loop(Num& counter, Num first, Num last, Body&& body, Num step = 1) {
    counter = first;
    for (int pass = 1;; ++pass) {
        body();
        if (counting_loop_service) counting_loop_service();
        const Num before = counter;
        counter += step;
        if (counter == before || pass >= kMaxLoopPasses) return;
        if (!(step >= 0 ? counter <= last : counter >= last)) return;
    }
}

}  // namespace fw
