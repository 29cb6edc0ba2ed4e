#include "lessons/funcella/number_line_figures.h"

#include <vector>

#include "framework/core/text_ops.h"
#include "framework/figures/figure_globals.h"
#include "framework/shell/page_rows.h"
#include "framework/runtime/runtime.h"
#include "framework/shell/key_waits.h"
#include "lessons/funcella/funcella_globals.h"

namespace funcella {

using fw::FY;
using fw::TATE;
using fw::YG;
using fw::t0001;

namespace {

// Places on a short line, from its left end L: the first and second marks and the right end.
constexpr Num kFirstMark = 60;
constexpr Num kSecondMark = 210;
constexpr Num kLineLength = 270;
constexpr Num kUnit = 30;  // px a unit on the 0..10 line
constexpr Num kMarkRadius = 10;

void line(Num x1, Num y1, Num x2, Num y2, int colour) { rt::runtime().line(x1, y1, x2, y2, colour); }

// The highlighted part of a short line, a band 3 px high.
void band(Num x1, Num x2, Num y) { rt::runtime().filled_box(x1, y - 1, x2, y + 1, 3, 3); }

// An end point: a filled dot when it belongs to the set, else a circle's outline.
void end_mark(Num x, Num y, bool included) {
    rt::runtime().circle(x, y, kMarkRadius, 3, 1, included);
}

// A mark's label below the line, 14 px left of the mark per character.
void mark_label(Num mark_x, Num y, const Text& label) {
    fw::put_label(0, mark_x - 14 * fw::char_count(label), y + 10, label);
}

// The arrowhead at `tip`, its base 20 px back towards `tip - 20 * direction`.
void arrowhead(Num tip, Num y, Num direction) {
    const Num base = tip - 20 * direction;
    rt::runtime().polyline({{tip, y}, {base, y - 10 * direction}, {base, y + 10 * direction}}, 3,
                           rt::PolyForm::Filled, 3);
}

// Moves YG to the line of the text row and draws the base line; returns the line's y.
Num short_base_line() {
    YG += 25;
    line(FY, YG, FY + kLineLength, YG, 0);
    return YG;
}

}  // namespace

void draw_ray_on_number_line() {
    const Num y = short_base_line();
    const Num left = FY;
    const bool rightward = PP1_s == ">";
    const Num mark = left + (rightward ? kFirstMark : kSecondMark);
    if (rightward) {
        band(left + 63, left + 266, y);
        arrowhead(left + kLineLength, y, 1);
    } else {
        band(left + 4, left + 207, y);
        arrowhead(left, y, -1);
    }
    mark_label(mark, y, R_s);
    end_mark(mark, y, GX3_s == "=");
}

void draw_interval_on_number_line() {
    const Num y = short_base_line();
    const Num a = FY + kFirstMark;
    const Num b = FY + kSecondMark;
    band(a + 3, b - 4, y);
    mark_label(a, y, R_s);
    mark_label(b, y, PP1_s);
    end_mark(a, y, D_s == "=");
    end_mark(b, y, AAA_s == "=");
}

void draw_domain_number_line() {
    const Num zero = TATE;
    const Num ten = TATE + 10 * kUnit;
    const Num y = t0001;
    rt::runtime().filled_box(zero - 60, y - 60, ten + 60, y + 60, 15, 15);
    line(zero - 60, y, ten + 60, y, 0);
    line(zero, y, ten, y, 3);
    line(zero, y - 4, zero, y + 4, 0);
    line(ten, y - 4, ten, y + 4, 0);
    fw::put_label(0, FY - 14, y - 55, "x");
    fw::put_label(0, zero - 14, y + 12, "0");
    fw::put_label(0, ten - 27, y + 12, "10");
    // The domain 0<x≦10 leaves out 0: the point there is open.
    end_mark(FY, y, FY != zero);
}

void move_point_with_arrow_keys() {
    for (;;) {
        fw::KKAI_s = "←→で動く,ENTERで終了";
        fw::bottom_message_wait();
        const Text& key = fw::GGY_s;
        if (key != rt::kRightKey && key != rt::kLeftKey && key != rt::kEnterKey) continue;
        if (key == rt::kRightKey) FY += kUnit;
        if (key == rt::kLeftKey) FY -= kUnit;
        if (FY > TATE + 10 * kUnit) FY = TATE + 10 * kUnit;
        if (FY < TATE) FY = TATE;
        if (key == rt::kEnterKey) return;
        draw_domain_number_line();
    }
}

}  // namespace funcella
