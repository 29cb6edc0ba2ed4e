// Squared paper with every fifth line bold, counted from the left and from the bottom; it also
// sets up the frame and origin that points and graphs are placed in.
#include "framework/figures/figure_globals.h"
#include "framework/figures/figure_lines.h"
#include "framework/figures/figures.h"
#include "framework/runtime/runtime.h"

namespace fw {
namespace {

constexpr Num kInvisible = 15;   // a grid in the page's white only sets up the frame
constexpr Num kBoldColour = 14;
constexpr Num kBoldWidth = 3;
constexpr Num kThinWidth = 1;

// Sets the width and colour for the line of the given index.
int prepare_line(Num index) {
    const bool bold = is_fifth_line(index);
    rt::runtime().set_draw_width(bold ? kBoldWidth : kThinWidth);
    return whole_number(bold ? TKAI2 : NO);
}

}  // namespace

void draw_grid() {
    rt::Runtime& page = rt::runtime();
    BB1 = page.draw_width();
    AX = kFigurePi;
    GY0 = A41;
    XI0 = I_axes;
    GY1 = GY0 + CCC2 * AAA;
    XI1 = XI0 + CCC2 * X8;
    TATE = GY0;
    t0001 = XI1;
    if (NO != kInvisible) {
        TKAI2 = kBoldColour;  // left behind for the pages, whose fill and point colour it also is
        counted_loop(A1, 0, AAA, [&] {
            const Num x = GY0 + CCC2 * A1;
            const int colour = prepare_line(A1);
            page.line(x, XI0, x, XI1, colour);
        });
        counted_loop(A1, 0, X8, [&] {
            const Num y = XI1 - CCC2 * A1;
            const int colour = prepare_line(A1);
            page.line(GY0, y, GY1, y, colour);
        });
    }
    page.set_draw_width(BB1);
}

}  // namespace fw
