// Section 5, exercise 6: the point P moving along side BC of the square ABCD key by key, then
// the area of triangle ABP as a function of BP.
#include "framework/figures/figure_globals.h"
#include "framework/figures/page_figures.h"
#include "framework/figures/figures.h"
#include "framework/runtime/runtime.h"
#include "framework/shell/key_waits.h"
#include "framework/shell/page_rows.h"
#include "lessons/funcora/page_parts.h"
#include "lessons/funcora/sections.h"

namespace funcora {
using namespace fw;

namespace {

// Cells of 30 px along BC; P stands `k` cells from B, k = 0 to kLastStep.
constexpr Num kCell = 30;
constexpr int kLastStep = 10;

void put_p_at_step(int k) { GY5(6) = GY5(2) + kCell * static_cast<Num>(k); }

// The square ABCD with its corner letters, triangle ABP filled, and P with its letter.
void draw_square_and_triangle() {
    HABA = 4;
    XW = 5;
    NO = 0;
    YMOTO = 0;
    SIZE1 = 10;
    ZX1_s = Text("A");
    draw_polygon();
    rt::Runtime& runtime = rt::runtime();
    runtime.set_draw_width(5);
    // With P on B the triangle has no area: the fill then only retraces side AB.
    runtime.polyline({{GY5(1), t0014(1)}, {GY5(2), t0014(2)}, {GY5(6), t0014(6)}, {GY5(1), t0014(1)}}, 0,
                     rt::PolyForm::Filled, 14);
    runtime.circle(GY5(6), t0014(6), 6, 3, 1, false);
    put_label(3, GY5(6) - 14, t0014(6) + 10, "P");
}

// The figure area right of the text; the box runs past the page's right edge.
void erase_figure() { erase_box(830, 50, 830 + 1280, 50 + 450); }

// The figure with P eight cells from B: AB, BP and AD with their dimension arcs, and the area's
// label inside the square.
void draw_final_figure() {
    erase_figure();
    put_p_at_step(8);
    draw_square_and_triangle();
    EX = 27;
    two_colour_dimension_mark(GY5(1), t0014(1), GY5(2), t0014(2), 7, 3, 1, 6, -20, "12cm");
    two_colour_dimension_mark(GY5(2), t0014(2), GY5(6), t0014(6), 7, 3, 1, 3, -20, "xcm");
    two_colour_dimension_mark(GY5(1), t0014(1), GY5(4), t0014(4), 7, 3, -1, 3, -20, "12cm");
    put_label(3, GY5(5), t0014(5), "ycm^2");
}

// P moves one cell along BC for every key but "1" (past C it starts again at B); "1" ends the
// loop and the final figure follows.
void animate_moving_point() {
    draw_page_grid(880, 100, 10, 10, kCell, 15);
    set_grid_point(1, 0, 10);
    set_grid_point(2, 0, 0);
    set_grid_point(3, 10, 0);
    set_grid_point(4, 10, 10);
    GY5(5) = GY5(2) + kCell;
    t0014(5) = t0014(1) + kCell * 3.5f;
    t0014(6) = t0014(2);
    for (int i = 1; i <= 4; ++i) {
        R1A(1, i) = GY5(i);
        R1A(2, i) = t0014(i);
    }
    int k = 0;
    put_p_at_step(k);
    bool moving = true;
    while (moving) {
        draw_square_and_triangle();
        KKAI_s = "1で次へ、他のキーで動く";
        bottom_message_wait();
        moving = GGY_s != "1";
        if (moving) erase_figure();
        k = k == kLastStep ? 0 : k + 1;
        put_p_at_step(k);
    }
    draw_final_figure();
}

}  // namespace

// Exercise 6: P on side BC of the square, y the area of triangle ABP.
void master_answer_page_6() {
    open_master_page(40, 30, "6");
    animate_moving_point();
    wait_key();
    new_row_at(3, 40, 60, "(1)");
    put_text(0, 121, B2, "三角形ABPの底辺は、");
    same_row(3, "xcm");
    new_row_at(0, 121, 50, "高さは、");
    same_row(3, "12cm");
    same_row(0, "だから", 30);
    new_row_at(0, 121, 70, "面積は、ﾀ1/2ﾀ*x*12=");
    same_row(3, "6x(cm^2)");
    new_row_at(0, 121, 60, "したがって ");
    same_row(5, "y=6x");
    wait_key();
    new_row_at(3, 40, 60, "(2)");
    put_text(0, 121, B2, "点PがBのとき、");
    same_row(3, "x=0");
    new_row_at(0, 121, 50, "点PがCのとき、");
    same_row(3, "x=12");
    new_row_at(0, 121, 50, "したがって、xの変域は、");
    same_row(5, "0≦x≦12");
    wait_key();
    new_row_at(3, 40, 60, "(3)");
    put_text(0, 121, B2, "y=6xに、y=30を代入して");
    new_row_at(0, 121, 50, "30=6x  ");
    same_row(3, "x=5");
    new_row_at(5, 121, 50, "5cm 進んだとき");
}

}  // namespace funcora
