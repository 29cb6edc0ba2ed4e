// Dimension arrows: a shaft with an open two-stroke head at one end or at both.
#include <cmath>
#include <utility>

#include "framework/figures/figure_globals.h"
#include "framework/figures/figures.h"
#include "framework/runtime/runtime.h"

namespace fw {
namespace {

constexpr Num kReversed = -1;
constexpr Num kBothEnds = 2;

void exchange_ends() {
    std::swap(P2, LT1);
    std::swap(IB8, IJ);
}

// Draws the shaft from the tail (LT1, IJ) to the tip (P2, IB8) and the head on the tip: two
// strokes from points SIZE1 behind the tip and SIZE1 / 2 to either side of the shaft.
void draw_shaft_and_head() {
    rt::Runtime& page = rt::runtime();
    const int colour = whole_number(NO);
    page.line(LT1, IJ, P2, IB8, colour);
    CCC0 = P2 - LT1;
    HENK3 = IB8 - IJ;
    ZX0 = std::sqrt(CCC0 * CCC0 + HENK3 * HENK3);
    // A shaft of length 0 has no direction: it gets no head, and the head's points all lie on
    // the tip.
    const bool has_direction = ZX0 > 0;
    CY = has_direction ? CCC0 / ZX0 : 0;
    NAKA = has_direction ? HENK3 / ZX0 : 0;
    DY = P2 - SIZE1 * CY;
    Y22 = IB8 - SIZE1 * NAKA;
    const Num half = SIZE1 / 2;
    ZY0 = DY - half * NAKA;
    A21 = Y22 + half * CY;
    FMAESU = DY + half * NAKA;
    t0000 = Y22 - half * CY;
    if (!has_direction) return;
    page.line(ZY0, A21, P2, IB8, colour);
    page.line(FMAESU, t0000, P2, IB8, colour);
}

}  // namespace

void draw_dimension_arrow() {
    if (R1B1 != kReversed) exchange_ends();
    draw_shaft_and_head();
    if (TXM == kBothEnds) {
        TXM = 0;
        exchange_ends();
        draw_shaft_and_head();
    }
    R1B1 = 0;
}

}  // namespace fw
