#include "lessons/recipra/recipra_globals.h"

#include "framework/runtime/runtime.h"
#include "framework/text/formula_text.h"

namespace recipra {

Num B1;
Num B2;
Num YI1;
Num II;
Num SENTAKU;
Num XI2;
Num ZY1;
Num NAGASA;

void reset_recipra_globals() {
    B1 = 0;
    B2 = 0;
    YI1 = 0;
    II = 0;
    SENTAKU = 0;
    XI2 = 0;
    ZY1 = 0;
    NAGASA = 0;
}

void start_page(Num width, Num height) {
    rt::Runtime& runtime = rt::runtime();
    runtime.filled_box(0, 0, width, height, 15, 15);
    B1 = 40;
    B2 = 30;
    runtime.set_draw_width(5);
}

void put_label(Num colour, Num x, Num y, const Text& text) {
    fw::YMOTO = colour;
    fw::DSM1 = x;
    fw::DSM2 = y;
    fw::KKAI_s = text;
    fw::draw_text();
}

void put_text(Num colour, Num x, Num y, const Text& text) {
    put_label(colour, x, y, text);
    YI1 = fw::DSM1;
    B2 = fw::DSM2;
}

void new_row(Num colour, Num gap, const Text& text) { put_text(colour, B1, B2 + gap, text); }

void same_row(Num colour, const Text& text, Num gap) { put_text(colour, YI1 + gap, B2, text); }

void draw_aim(std::initializer_list<const char*> sentences) {
    B1 = 44;
    B2 = 240;
    put_text(3, B1, B2, "<めあて>");
    for (const char* sentence : sentences) put_text(0, B1 + 32, B2 + 65, sentence);
}

}  // namespace recipra
