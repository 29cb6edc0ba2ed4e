// Dotted dimension arcs: a half-ellipse of dots between two points, labelled at its middle.
#include <cmath>

#include "framework/figures/figure_globals.h"
#include "framework/figures/figures.h"
#include "framework/runtime/runtime.h"

namespace fw {
namespace {

// Below this a bulge counts in steps of 16 px.
constexpr Num kBulgeStepLimit = 16;

// The half-ellipse is laid out along +x from the first end point (its centre half a length
// further on) and then turned about that point onto the segment.
struct ArcLayout {
    Num x1, y1;       // first end point
    Num half_length;  // semi-axis along the segment
    Num across;       // semi-axis across it (the bulge)
    Num turn;         // direction of the segment
};

Num bulge_in_pixels(Num bulge) {
    if (bulge > 0 && bulge < kBulgeStepLimit) return bulge * 16;
    return bulge < 0 ? -bulge : bulge;
}

// Puts the point of the given parameter angle (degrees) in (LT1, IJ), its distance from the
// first end point in GX1.
void arc_point(const ArcLayout& arc, Num degrees) {
    const Num t = degrees * AX / 180;
    // The bulge is divided by the half length and multiplied by it again (the bulge up to
    // rounding); coinciding end points have no half length to divide by and take it as it is.
    const Num across = arc.half_length == 0 ? arc.across : arc.across / arc.half_length * arc.half_length;
    const Num ux = arc.x1 + arc.half_length + arc.half_length * std::cos(t);
    const Num uy = arc.y1 - across * std::sin(t);
    P2 = arc.x1;
    IB8 = arc.y1;
    ZY0 = ux;
    A21 = uy;
    vector_angle();
    GX1 = std::sqrt((ux - arc.x1) * (ux - arc.x1) + (uy - arc.y1) * (uy - arc.y1));
    LT1 = arc.x1 + GX1 * std::cos(arc.turn + NAGASA1);
    IJ = arc.y1 - GX1 * std::sin(arc.turn + NAGASA1);
}

void draw_dot() { rt::runtime().circle(LT1, IJ, 0.5f, whole_number(NO), 1, false); }

}  // namespace

void draw_dotted_arc() {
    Y_arc = bulge_in_pixels(Y_arc);
    const Num x1 = P2, y1 = IB8, x2 = ZY0, y2 = A21;
    const Num half_length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)) / 2;
    vector_angle();
    const ArcLayout arc{x1, y1, half_length, Y_arc, NAGASA1};

    // Parameter 180 is the first end point, 0 and 360 the second; 270 lies right of the
    // direction of travel, 90 left of it.
    // A partial arc needs a side; LEM = 0 always gets the whole upper half.
    const Num start = LEM > 0 ? 180 : 0;
    const Num end = SIZE > 0 && LEM != 0 ? start + SIZE : start + 180;
    // A step that does not move the counter forward (0, negative, or lost to rounding) gets
    // the arc its first dot only: the end always lies after the start.
    counted_loop(A1, start, end, [&arc] {
        arc_point(arc, A1);
        draw_dot();
    }, TANI);

    arc_point(arc, (start + end) / 2);
    P2 = LT1;
    IB8 = IJ;
    ZY0 = x1;
    A21 = y1;
    FMAESU = x2;
    t0000 = y2;
    SIZE1 = 0;
    GGX = LEM;  // only exactly -1 exchanges the rays, so other sides below 0 label on the chord's side
    label_at_angle();
    ZX1_s.clear();
    SIZE = 0;
}

}  // namespace fw
