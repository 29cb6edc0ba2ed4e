/*
 * Draws the sliding-window figure as boxes on the runtime page. The frame shows both panes closed
 * with fill 10. The opening variant splits the left pane at GY5(1) + CCC2 * AKEHABA and fills the
 * opened part with 11. It then blanks a strip below the window and, for a non-zero opening, adds
 * the area label and the dotted width mark.
 */
#include "lessons/funcella/window_figures.h"

#include "framework/figures/figure_globals.h"
#include "framework/figures/figures.h"
#include "framework/figures/page_figures.h"
#include "framework/shell/page_rows.h"
#include "framework/runtime/runtime.h"
#include "lessons/funcella/funcella_globals.h"

namespace funcella {

using namespace fw;

namespace {

void pane(Num x1, Num y1, Num x2, Num y2, int fill) { rt::runtime().filled_box(x1, y1, x2, y2, 2, fill); }

void right_pane() { pane(GY5(5), t0014(5), GY5(3), t0014(3), 10); }

// The width mark under the bottom edge: dots in colour 3, its label in colour 5.
void mark_opening(Num right) {
    P2 = GY5(2);
    IB8 = t0014(2);
    ZY0 = right;
    A21 = t0014(2);
    LEM = 1;
    Y_arc = 20;
    TANI = 5;
    NO = 3;
    SIZE = 0;
    ZX1_s = CCC2_s;
    YMOTO = 5;
    draw_dotted_arc();
}

}  // namespace

void draw_window_frame() {
    rt::Runtime& page = rt::runtime();
    page.set_draw_width(10);
    pane(GY5(1), t0014(1), GY5(6), t0014(6), 10);
    right_pane();
    page.set_draw_width(5);
    dimension_mark(GY5(1), t0014(1), GY5(2), t0014(2), 3, 1, 5, 20, "130cm");
}

void draw_window_opening() {
    rt::Runtime& page = rt::runtime();
    // For example, CCC2 = 40 and AKEHABA = 3 put this edge 120 px right of GY5(1); AKEHABA = 0
    // gives a zero-wide open part.
    const Num right = GY5(1) + CCC2 * AKEHABA;
    page.set_draw_width(10);
    pane(GY5(1), t0014(1), right, t0014(2), 11);
    pane(right, t0014(1), GY5(6), t0014(6), 10);
    right_pane();
    page.set_draw_width(5);
    // Blanks the strip before the check below, so a mark from an earlier call is covered even when
    // the new opening is 0.
    page.filled_box(GY0 - 40, XI1 + 6, GY0 - 40 + 1600, XI1 + 6 + 180, 15, 15);
    if (AKEHABA == 0) return;
    put_label(5, GY5(1) + 6, t0014(1) + 4 * CCC2, "ycm^2");
    mark_opening(right);
}

}  // namespace funcella
