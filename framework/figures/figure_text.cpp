/*
 * Small wrappers that load a text into the globals that measure_text and draw_text read; measuring
 * keeps AA1 so the drawing that follows sees the same flag.
 */
#include "framework/figures/figure_text.h"

#include "framework/core/text_ops.h"
#include "framework/figures/figure_globals.h"
#include "framework/text/formula_text.h"

namespace fw {

bool holds_fraction(const Text& text) {
    SOSU1_label = static_cast<Num>(char_find(text, "ﾀ"));
    return SOSU1_label > 0;
}

void measure_for_drawing(const Text& text) {
    const Num tall_parentheses = AA1;
    A_s = text;
    measure_text();
    AA1 = tall_parentheses;
}

void draw_text_at(Num x, Num y, const Text& text) {
    DSM1 = x;
    DSM2 = y;
    KKAI_s = text;
    draw_text();
}

}  // namespace fw
