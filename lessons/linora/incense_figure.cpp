/*
 * Draws the incense-stick figure on a 20 px page grid: the frame, figure points 1 to 6, the
 * unburnt stick and the ruler, then any one burn state given by T(1) to T(3).
 * draw_incense_burn_state reads the points that draw_incense_figure set, so the figure must be
 * drawn first. Right-aligned labels get their width from measure_text through A_s and BAI.
 */
#include "lessons/linora/incense_figure.h"

#include "framework/figures/figure_globals.h"
#include "framework/figures/page_figures.h"
#include "framework/runtime/runtime.h"
#include "framework/text/formula_text.h"
#include "framework/text/number_texts.h"
#include "lessons/linora/linora_globals.h"

namespace linora {
using namespace fw;

namespace {

// The stick is drawn as a line this wide; its burnt part covers the tip of an earlier state.
constexpr float kStickWidth = 20;

// A text drawn with its right end at x.
void right_aligned_label(Num colour, Num right, Num top, const Text& text) {
    A_s = text;
    measure_text();
    // measure_text leaves the width of A_s in BAI, so subtracting it puts the text's right end at
    // `right`.
    put_label(colour, right - BAI, top, text);
}

void draw_ruler() {
    rt::Runtime& page = rt::runtime();
    page.set_draw_width(3);
    page.line(GY5(1), t0014(1), GY5(2), t0014(2), 0);
    // There are 26 ticks, one for each mm from 0 to 25, spaced CCC2 px apart from point 1.
    for (int mm = 0; mm <= 25; ++mm) {
        const Num y = t0014(1) + CCC2 * static_cast<Num>(mm);
        page.line(GY5(1) - 10, y, GY5(1) + 10, y, 0);
    }
    for (int k = 0; k <= 4; ++k) {
        // k from 0 to 4 writes 0, 5, 10, 15 and 20 mm, each label 24 px above its tick.
        const Num y = t0014(6) + 5 * CCC2 * static_cast<Num>(k);
        A1_s(1) = printable_number(static_cast<Num>(5 * k));
        right_aligned_label(0, GY5(6), y - 24, A1_s(1) + "㎜");
        page.line(GY5(6), y, GY5(6) + 40, y, 0);
    }
}

Text seconds_text(Num periods) {
    // T(3) counts 20-second periods: 0 gives "00", 1 gives "20", and any other value gives "40".
    if (periods == 0) return "00";
    return periods == 1 ? "20" : "40";
}

}  // namespace

void draw_incense_figure() {
    draw_page_grid(920, 60, 12, 29, 20, 15);
    set_grid_point(1, 6, 26);
    set_grid_point(2, 6, 1);
    set_grid_point(3, 7.5f, 26);
    set_grid_point(4, 7.5f, 1);
    set_grid_point(5, 7.5f, 29);
    set_grid_point(6, 5, 26);
    rt::Runtime& page = rt::runtime();
    page.set_draw_width(kStickWidth);
    page.line(GY5(3), t0014(3), GY5(4), t0014(4), 8);
    draw_ruler();
}

void draw_incense_burn_state() {
    rt::Runtime& page = rt::runtime();
    const Num tip_x = GY5(3);
    // The tip moves CCC2 px for each burnt mm; at 20 px a mm, 3 mm puts it 60 px from point 3.
    const Num tip_y = t0014(3) + CCC2 * T(1);
    page.set_draw_width(kStickWidth);
    // The wide colour-14 line over the stick's first part shows the burnt length.
    page.line(tip_x, t0014(3), tip_x, tip_y, 14);
    page.set_draw_width(3);
    page.circle(tip_x, tip_y, 8, 5, 1, false);
    page.line(tip_x, tip_y, tip_x - 20, tip_y, 3);
    page.set_draw_width(5);
    // This 180 x 44 white box from 62 px left of point 5 erases the previous clock before the new
    // one is written.
    page.filled_box(GY5(5) - 62, t0014(5), GY5(5) - 62 + 180, t0014(5) + 44, 15, 15);
    A1_s(2) = T(2) >= 10 ? Text("x") : printable_number(T(2));
    // The minutes end at point 5's x and the seconds start there, so the two read as one time.
    right_aligned_label(3, GY5(5), t0014(5), A1_s(2) + "分");
    A1_s(3) = seconds_text(T(3));
    put_label(3, GY5(5), t0014(5), A1_s(3) + "秒");
}

}  // namespace linora
