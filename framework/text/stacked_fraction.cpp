#include "framework/text/stacked_fraction.h"

#include "framework/core/text_ops.h"
#include "framework/globals.h"
#include "framework/runtime/runtime.h"
#include "framework/text/formula_text.h"
#include "framework/text/glyphs.h"
#include "framework/text/text_ink.h"

namespace fw {
namespace {

// The width of one part at the sizes used inside fractions.
Num part_width(const Text& part) {
    A_s = part;
    RTASKAI1 = 1;
    measure_text();
    return BAI;
}

void draw_part(const Text& part, Num x, Num y) {
    DSM1 = x;
    DSM2 = y;
    RTASKAI1 = 1;
    A_s = part;
    draw_glyphs();
}

void draw_rule(Num y, float width) {
    rt::runtime().set_draw_width(width);
    ink_line(DS4, y, DS4 + ITI1, y);
    rt::runtime().set_draw_width(BB1);
}

// The denominator's top: lower when it holds a raised glyph or a radical sign, and lower
// again when the fraction holds a radical sign anywhere.
Num denominator_row() {
    H = static_cast<Num>(byte_find(TII_s, "√"));
    ZX5 = static_cast<Num>(byte_find(TII_s, "^"));
    Num row = AY2 + 28;
    if (H > 0 || ZX5 > 0) row += 8;
    if (AX1 > 0 || AX2 > 0) row += 8;
    return row;
}

}  // namespace

void draw_fraction() {
    DS4 = DSM1;
    AY2 = DSM2;
    AX1 = static_cast<Num>(byte_find(A_s, "!"));
    AX2 = static_cast<Num>(byte_find(A_s, "√"));
    // Split at the first "/"; a text without one is all numerator over an empty denominator.
    H = static_cast<Num>(byte_find(A_s, "/"));
    if (H > 0) {
        ZX3_s = byte_mid(A_s, 1, static_cast<int>(H) - 1);
        TII_s = byte_mid(A_s, static_cast<int>(H) + 1);
    } else {
        ZX3_s = A_s;
        TII_s.clear();
    }
    KAKKO = part_width(ZX3_s);
    KJ3 = part_width(TII_s);
    RTASKAI1 = 0;
    ITI1 = KAKKO >= KJ3 ? KAKKO : KJ3;
    BUN = (ITI1 - KAKKO) / 2;
    BY = (ITI1 - KJ3) / 2;
    Y1 = AY2 + 25;
    draw_rule(Y1, 4);
    // Under a large radical its overline runs on across the fraction.
    if (P == 22) draw_rule(AY2 - 14, 3);
    draw_part(TII_s, DS4 + BY, denominator_row());
    draw_part(ZX3_s, DS4 + BUN, AY2 - 10);
    RTASKAI1 = 0;
    DSM1 = DS4 + ITI1;
    DSM2 = AY2;
}

}  // namespace fw
