// Directions of rays from a vertex, the right-angle mark and labels placed outside a vertex.
#include <cmath>
#include <utility>

#include "framework/figures/figure_globals.h"
#include "framework/figures/figure_text.h"
#include "framework/figures/figures.h"
#include "framework/runtime/runtime.h"

namespace fw {
namespace {

// Half height of a label box: a stacked fraction needs 80 px, a plain row 44.
constexpr Num kFractionHalfHeight = 40;
constexpr Num kPlainHalfHeight = 22;

// Direction of the ray from (x0, y0) to (x1, y1) in radians, counter-clockwise from the right
// as seen on the page (window y grows downwards); a point on the vertex counts as to the left.
Num direction(Num x0, Num y0, Num x1, Num y1) {
    const Num dx = x1 - x0;
    const Num dy = y1 - y0;
    if (dy > 0) return 3 * AX / 2 + std::atan(dx / dy);
    if (dy < 0) return AX / 2 + std::atan(dx / dy);
    return dx > 0 ? 0 : AX;
}

}  // namespace

void vector_angle() {
    AX = kFigurePi;
    NAGASA1 = direction(P2, IB8, ZY0, A21);
}

void angle_span() {
    AX = kFigurePi;
    YY1 = direction(P2, IB8, ZY0, A21);
    ZX2 = direction(P2, IB8, FMAESU, t0000);
    NAGASA1 = ZX2;
    if (GGX == -1) std::swap(YY1, ZX2);
    KAKKO1 = (YY1 + ZX2) / 2;
    if (ZX2 < YY1) KAKKO1 = AX + KAKKO1;  // the sweep passes through direction 0
}

void draw_angle_wedge() {
    angle_span();
    HH5 = P2 + SIZE1 * std::cos(YY1);
    ITI = IB8 - SIZE1 * std::sin(YY1);
    ZY3 = P2 + SIZE1 * std::cos(ZX2);
    I_wedge = IB8 - SIZE1 * std::sin(ZX2);
    ZY4 = HH5 + SIZE1 * std::cos(ZX2);
    KASANARIX = ITI - SIZE1 * std::sin(ZX2);
    rt::runtime().polyline({{HH5, ITI}, {ZY4, KASANARIX}, {ZY3, I_wedge}}, whole_number(NO),
                           rt::PolyForm::Open);
}

void label_at_angle() {
    measure_for_drawing(ZX1_s);
    angle_span();
    const Num theta = KAKKO1;
    NAKA = holds_fraction(ZX1_s) ? kFractionHalfHeight : kPlainHalfHeight;
    // The box (BAI wide, 2 * NAKA tall) touches the anchor SIZE1 px out along theta from the
    // side facing the vertex, and slides round it as theta turns.
    const Num left = P2 + SIZE1 * std::cos(theta) + BAI * (std::cos(theta) / 2 - 0.5f) + EX;
    const Num top = IB8 - SIZE1 * std::sin(theta) - 2 * NAKA * (std::sin(theta) / 2 + 0.5f) + CCC3;
    draw_text_at(left, top, ZX1_s);
    GGX = 0;
    EX = 0;
    CCC3 = 0;
    SIZE1 = 0;
    ZX1_s.clear();
}

}  // namespace fw
