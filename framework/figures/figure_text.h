#pragma once
// Texts inside figures: the measuring and the fraction test that cells and labels share.
#include "framework/globals.h"

namespace fw {

// Notes in SOSU1_label where "ﾀ" stands in the text (0: nowhere) and tells whether the text
// holds a stacked fraction.
bool holds_fraction(const Text& text);

// BAI = the width by which draw_text will advance the pen for the text. The measuring would use
// up the tall-parentheses flag AA1, so the flag is put back for the drawing that follows.
void measure_for_drawing(const Text& text);

// Draws the text with draw_text, its top-left at (x, y); the pen is left after it.
void draw_text_at(Num x, Num y, const Text& text);

}  // namespace fw
