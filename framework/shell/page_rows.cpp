/*
 * Draws lesson text as chained fragments, keeping the layout in globals: B1 is the left margin, B2
 * the current row's top and YI1 the pen after the last fragment. new_row and same_row derive their
 * positions from these, while put_label draws without updating them.
 */
#include "framework/shell/page_rows.h"

#include "framework/runtime/runtime.h"
#include "framework/text/formula_text.h"

namespace fw {

void start_page(Num width, Num height) {
    rt::Runtime& runtime = rt::runtime();
    runtime.filled_box(0, 0, width, height, 15, 15);
    B1 = 40;
    B2 = 30;
    runtime.set_draw_width(5);
}

void put_label(Num colour, Num x, Num y, const Text& text) {
    YMOTO = colour;
    DSM1 = x;
    DSM2 = y;
    KKAI_s = text;
    draw_text();
}

void put_text(Num colour, Num x, Num y, const Text& text) {
    put_label(colour, x, y, text);
    // draw_text leaves DSM1 past the text, which same_row continues from.
    YI1 = DSM1;
    B2 = DSM2;
}

void new_row(Num colour, Num gap, const Text& text) { new_row_at(colour, B1, gap, text); }

void new_row_at(Num colour, Num x, Num gap, const Text& text) { put_text(colour, x, B2 + gap, text); }

void same_row(Num colour, const Text& text, Num gap) { put_text(colour, YI1 + gap, B2, text); }

void draw_aim(std::initializer_list<const char*> sentences, Num indent) {
    B1 = 44;
    B2 = 240;
    put_text(3, B1, B2, "<めあて>");
    for (const char* sentence : sentences) put_text(0, B1 + indent, B2 + 65, sentence);
}

}  // namespace fw
