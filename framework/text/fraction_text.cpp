#include "framework/text/fraction_text.h"

#include <cmath>
#include <utility>

#include "framework/core/text_ops.h"
#include "framework/globals.h"
#include "framework/text/markup.h"
#include "framework/text/number_texts.h"

namespace fw {
namespace {

// The remainder of a by b with the quotient rounded down. fmod is exact, so the reduction
// works on the exact stored values and always ends.
Num floor_remainder(Num a, Num b) {
    Num remainder = std::fmod(a, b);
    if (remainder != 0 && (remainder < 0) != (b < 0)) remainder += b;
    return remainder;
}

// Reduces the given pair into RAB_frac over DS_frac and sets the kind DB.
void reduce() {
    if (R1B_frac == 0) {
        RAB_frac = X_frac;
        DS_frac = R1B_frac;
        DB = 0;
        return;
    }
    // A denominator of exactly 1 is taken as it is; -1 goes through the reduction.
    if (R1B_frac == 1) {
        RAB_frac = X_frac;
        DS_frac = 1;
        DB = 1;
        return;
    }
    X_frac = std::fabs(X_frac);
    R1B_frac = std::fabs(R1B_frac);
    gcd_lcm();
    RAB_frac = divide(DB1 * X_frac, TKAI);
    DS_frac = divide(R1B_frac, TKAI);
    if (RAB_frac == 0 || DS_frac == 1) {
        DB = 1;
    } else if (DS_frac == Y_frac && DB1 == 1) {
        DB = 3;  // already in lowest terms, both parts positive
    } else {
        DB = 2;
    }
}

// T_s and F_s, the value and the value as a signed term.
void build_value_forms() {
    if (DB == 1) {
        T_s = (DB1 == -1 ? "-" : "") + DA1_s;
    } else if (DB == 2) {
        T_s = (DB1 == -1 ? "-ﾀ" : "ﾀ") + DA1_s + "/" + YAK_s + "ﾀ";
    } else {
        T_s = "ﾀ" + DS1_s + "/" + E2_s + "ﾀ";
    }
    F_s = DB1 == -1 ? T_s : "+" + T_s;
}

Text plain_form(const Text& text) {
    A_s = text;
    strip_markup();
    return A_s;
}

}  // namespace

void gcd_lcm() {
    // Euclid's loop would never end on a value that is not finite.
    if (!std::isfinite(X_frac) || !std::isfinite(R1B_frac)) raise_error(kInvalidArgument);
    DS1 = X_frac;
    TBBO = R1B_frac;
    H_gcd = DS1 * TBBO;
    while (TBBO != 0) {
        DS1 = floor_remainder(DS1, TBBO);
        std::swap(DS1, TBBO);
    }
    TKAI = DS1;
    // Two zeros have no divisor to divide by; their multiple is 0 like that of one zero.
    TBBOYAKY = TKAI == 0 ? 0 : H_gcd / TKAI;
}

void format_fraction_text() {
    Y_frac = R1B_frac;
    KJ2 = X_frac;
    DB1 = R1B_frac * X_frac < 0 ? -1 : 1;
    reduce();
    X_frac = RAB_frac;
    R1B_frac = DS_frac;
    DS1_s = printable_number(KJ2);
    E2_s = printable_number(Y_frac);
    YAK_s = printable_number(R1B_frac);
    DA1_s = printable_number(X_frac);
    YY_s = "ﾀ" + DS1_s + "/" + E2_s + "ﾀ";
    N1 = static_cast<Num>(char_count(DA1_s));
    A_s = char_left(DA1_s, 1);
    if (A_s == "-") DA1_s = char_right(DA1_s, static_cast<int>(N1) - 1);
    if (DB != 0) build_value_forms();
    XX_s = Text(DB1 == 1 ? "+" : "");
    if (DB == 3) {
        U_s = T_s;
        DB_s = F_s;
    } else {
        U_s = YY_s + "=" + T_s;
        DB_s = XX_s + YY_s + "=" + F_s;
    }
    HYOUJI_s = plain_form(T_s);
    M_s = plain_form(F_s);
}

}  // namespace fw
