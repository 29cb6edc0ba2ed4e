#include "framework/text/formula_text.h"

#include "framework/core/text_ops.h"
#include "framework/globals.h"
#include "framework/runtime/runtime.h"
#include "framework/text/glyphs.h"
#include "framework/text/stacked_fraction.h"
#include "framework/text/text_ink.h"

namespace fw {
namespace {

// The opening "ﾀ" has been taken off KKAI_s. The fraction runs to the next "ﾀ", searched by
// characters so that the second byte of a character such as "座" does not close it; without
// a closing marker the opening one is dropped.
void draw_marked_fraction() {
    SOSU = static_cast<Num>(char_find(KKAI_s, "ﾀ"));
    if (SOSU == 0) return;
    A_s = char_left(KKAI_s, static_cast<int>(SOSU) - 1);
    // The rest is held apart: measuring the fraction's parts runs draw_text again.
    t0007_s = char_right(KKAI_s, static_cast<int>(N1 - SOSU - 1));
    draw_fraction();
    KKAI_s = t0007_s;
}

// The tall root sign, 14 above to 60 below the row, tall enough for a fraction after it.
// Its overline is continued by the glyphs that follow, from the new pen.
void draw_large_radical() {
    rt::runtime().set_draw_width(3);
    const float x = DSM1;
    const float y = DSM2;
    ink_polyline({{x + 4, y + 36}, {x + 8, y + 24}, {x + 16, y + 60}, {x + 30, y - 14},
                  {x + 38, y - 14}},
                 rt::PolyForm::Open);
    LT_s.clear();
    P = 22;
    rt::runtime().set_draw_width(BB1);
    DSM1 += 32;
    AY = DSM1;
}

}  // namespace

void draw_text() {
    for (;;) {
        BB1 = rt::runtime().draw_width();
        N1 = static_cast<Num>(char_count(KKAI_s));
        if (N1 == 0) {
            rt::runtime().set_draw_width(BB1);
            return;
        }
        A_s = char_left(KKAI_s, 1);
        KKAI_s = char_right(KKAI_s, static_cast<int>(N1) - 1);
        if (A_s == "ﾀ") {
            draw_marked_fraction();
        } else if (A_s == "#") {
            draw_large_radical();
        } else if (A_s == "^") {
            X1 = 1;
        } else {
            draw_glyphs();
        }
    }
}

void measure_text() {
    // Held by this call: measuring a fraction measures its parts by nested calls.
    const Num pen_x = DSM1;
    const Num pen_y = DSM2;
    const Text text = A_s;
    // Laid out below the page, where the page-clearing boxes end.
    DSM1 = 0;
    DSM2 = 1800;
    KKAI_s = A_s;
    {
        const MeasuringScope scope;
        draw_text();
    }
    BAI = DSM1;
    DSM1 = pen_x;
    DSM2 = pen_y;
    A_s = text;
}

}  // namespace fw
