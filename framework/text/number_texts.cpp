/*
 * Makes blank-free number texts through A_s and strip_spaces, and fills four text arrays from the
 * matching number arrays, entry by entry.
 */
#include "framework/text/number_texts.h"

#include "framework/text/plain_text.h"

namespace fw {

Text printable_number(Num value) {
    A_s = number_text(value);
    strip_spaces();
    return A_s;
}

void numbers_to_texts() {
    counted_loop(HENK, 1, 80, [] { A1_s(HENK) = printable_number(T(HENK)); });
    counted_loop(HENK, 1, 40, [] { TITLE_s(HENK) = printable_number(F(HENK)); });
    // This loop starts at 0, so entry 0 of GX3, GY3 and both text arrays is filled too.
    counted_loop(HENK, 0, 20, [] {
        U_s_arr(HENK) = printable_number(GX3(HENK));
        V_s(HENK) = printable_number(GY3(HENK));
    });
}

}  // namespace fw
