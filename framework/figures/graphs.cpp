// Points and function graphs on the frame that the axes or the grid left.
#include <cmath>

#include "framework/figures/figure_globals.h"
#include "framework/figures/figure_text.h"
#include "framework/figures/figures.h"
#include "framework/runtime/runtime.h"

namespace fw {
namespace {

constexpr Num kStandardSteps = 5000;
// Where a curve of a kind other than 3 would start at x = 0, it starts here instead.
constexpr Num kNearZero = 0.002f;
constexpr int kSumKind = 3;
constexpr int kLineKind = 4;

void (*installed_drawer)() = draw_function_graph_standard;

// A step of 0 counts as 1.
void make_steps_usable() {
    if (R1B_axes == 0) R1B_axes = 1;
    if (RTASKAI2 == 0) RTASKAI2 = 1;
}

// The label shifts and the steps hold for one call only.
void reset_one_call_parameters() {
    JYOU = 0;
    AINP_label = 0;
    R1B_axes = 1;
    RTASKAI2 = 1;
}

Num pixel_x(Num x) { return TATE + (CCC2 * x) / R1B_axes; }
Num pixel_y(Num y) { return t0001 - (CCC2 * y) / RTASKAI2; }

Num graph_value(Num x) {
    if (Y_graph == 1) return C / x;
    if (Y_graph == 2) return C * x * x;
    return C * x + YOKO;
}

// Kinds that divide by x (or are drawn like them) never sample x = 0 exactly.
bool avoids_zero() { return Y_graph != kSumKind; }

void draw_dot(Num x, Num y, Num radius) {
    rt::runtime().circle(x, y, radius, whole_number(TKAI2), 1, false);
}

// Draws the kind of graph asked for; false when there is nothing that can be drawn.
bool draw_graph_of_kind(Num steps) {
    if (Y_graph == kLineKind && YOKO == 0) {
        // The vertical line x = BAIX / C: with C = 0 there is no such line to draw.
        if (C == 0) return false;
        BAIX = BAIX / C;
        draw_vertical_line_graph();
        return true;
    }
    if (Y_graph == kLineKind) {
        C = -C / YOKO;
        YOKO = BAIX / YOKO;
        Y_graph = kSumKind;
    }
    plot_curve_in_steps(steps);
    return true;
}

}  // namespace

void plot_point() {
    make_steps_usable();
    FY = pixel_x(KAKUDAI);
    YG = pixel_y(N2);
    draw_dot(FY, YG, GX1);
    YMOTO = TKAI2;
    draw_text_at(FY - 20 + JYOU, YG - 40 + AINP_label, ZX1_s);
    reset_one_call_parameters();
}

void draw_function_graph() { installed_drawer(); }

void install_function_graph_drawer(void (*drawer)()) {
    installed_drawer = drawer ? drawer : draw_function_graph_standard;
}

void draw_function_graph_standard() { draw_function_graph_in_steps(kStandardSteps); }

void plot_curve() { plot_curve_in_steps(kStandardSteps); }

void draw_function_graph_in_steps(Num steps) {
    rt::Runtime& page = rt::runtime();
    const float width = page.draw_width();
    make_steps_usable();
    const bool drawn = draw_graph_of_kind(steps);
    YMOTO = TKAI2;
    // The label hangs from where the graph ended (the last dot drawn, or the line's top end).
    if (drawn) draw_text_at(DSM1 + JYOU, DSM2 + AINP_label, ZX1_s);
    reset_one_call_parameters();
    page.set_draw_width(width);
}

void plot_curve_in_steps(Num steps) {
    TANI = steps;
    Num x = JJ;
    if (avoids_zero() && x == 0) x = kNearZero;
    Num y = graph_value(x);
    // The step is taken from JJ, not from the moved first x, and x is advanced by adding it.
    const Num step = (YI2 - JJ) / TANI;
    counted_loop(A1, 0, TANI, [&] {
        FY = pixel_x(x);
        YG = pixel_y(y);
        if (XI0 <= YG && YG <= XI1) {
            DSM1 = FY;
            DSM2 = YG;
            draw_dot(FY, YG, 1);
        }
        x += step;
        if (avoids_zero() && x == 0) x += step;
        y = graph_value(x);
    });
}

void draw_vertical_line_graph() {
    rt::runtime().set_draw_width(5);
    const Num x = TATE + CCC2 * BAIX;  // the x step is not applied here
    const Num top = t0001 - (CCC2 * X_axes) / RTASKAI2;
    rt::runtime().line(x, t0001 - (CCC2 * B4) / RTASKAI2, x, top, whole_number(TKAI2));
    DSM1 = x + 10;
    DSM2 = top;
}

}  // namespace fw
