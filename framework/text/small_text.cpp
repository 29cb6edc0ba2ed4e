#include "framework/text/small_text.h"

#include "framework/core/text_ops.h"
#include "framework/globals.h"
#include "framework/runtime/runtime.h"
#include "framework/text/text_ink.h"

namespace fw {
namespace {

SmallLabelRenderer installed_renderer = draw_small_text_standard;

// Draws A_s at font size 8 in italic serif, as in formulas, then returns to the Gothic face.
void draw_italic_letter() {
    rt::Runtime& rt = rt::runtime();
    rt.set_font_name("Times New Roman");
    rt.set_font_size(8);
    rt.set_font_italic(true);
    small_label_text(4, -12, 7, 4);
    // Size 13 reaches no glyph: the next character or the end sets the size again.
    rt.set_font_name("ゴシック");
    rt.set_font_size(13);
    rt.set_font_italic(false);
}

// Draws the character in A_s at the pen and moves the pen on.
void draw_small_character() {
    float advance = 20;
    if (A_s == "." || A_s == ",") {
        small_label_text(0, 0, 3, 2);
        advance = 8;
    } else if (A_s == "(") {
        small_label_text(-8, 0, 3, 2);
        advance = 12;
    } else if (A_s == ")") {
        small_label_text(0, 0, 3, 2);
        advance = 8;
    } else if (A_s == " ") {
        // a blank takes room without ink
    } else if (A_s.size() == 2) {
        small_label_text(0, 0, 2, 2);
        advance = 30;
    } else if (A_s == "a" || A_s == "x" || A_s == "c") {
        draw_italic_letter();
    } else if (A_s == "y") {
        small_label_text(0, -6, 3, 2);
    } else {
        small_label_text(0, 0, 3, 2);
    }
    DSM1 += advance;
}

}  // namespace

void small_label_text(float dx, float dy, int h, int v) {
    ink_text(DSM1 + dx, DSM2 + dy, A_s, h, v);
}

void draw_small_text_with(SmallLabelRule first_rule) {
    rt::Runtime& rt = rt::runtime();
    while (!KKAI_s.empty()) {
        A_s = char_left(KKAI_s, 1);
        KKAI_s = char_mid(KKAI_s, 2);
        rt.set_font_bold(true);
        rt.set_font_size(15);
        if (!(first_rule && first_rule())) draw_small_character();
    }
    rt.set_font_bold(false);
    rt.set_font_size(16);
}

void draw_small_text_standard() { draw_small_text_with(nullptr); }

void draw_small_text() { installed_renderer(); }

void install_small_label_renderer(SmallLabelRenderer renderer) {
    installed_renderer = renderer ? renderer : draw_small_text_standard;
}

void measure_small_text() {
    AA = DSM1;
    BB = DSM2;
    DSM1 = 0;
    DSM2 = 1800;
    XJ1_s = A_s;
    KKAI_s = A_s;
    {
        const MeasuringScope scope;
        draw_small_text();
    }
    BAI = DSM1;
    DSM1 = AA;
    DSM2 = BB;
    KKAI_s = XJ1_s;
}

}  // namespace fw
