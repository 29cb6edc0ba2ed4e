// Section 5, exercises 7 and 8: the distance graph of a walk at 300 a minute, and the equal
// rectangles under y = 8/x.
#include <initializer_list>
#include <vector>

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

// Figure point i at pixel (x, y).
void set_point(Num i, Num x, Num y) {
    // GY5 holds the x and t0014 the y of each numbered point; every helper below reads both by the
    // same index.
    GY5(i) = x;
    t0014(i) = y;
}

// The figure's points: A and B where the page plotted them, P, Q, R, S, M and O from them and
// the origin.
enum FigurePoint { kA = 1, kB, kP, kQ, kR, kS, kM, kO };

// The helper reads the corners at call time, so the points must already be set; a is repeated at
// the end to close the outline.
void fill_rectangle(FigurePoint a, FigurePoint b, FigurePoint c, FigurePoint d, int fill) {
    std::vector<rt::Point> corners;
    for (const FigurePoint i : {a, b, c, d, a}) corners.push_back({GY5(i), t0014(i)});
    rt::runtime().polyline(corners, 0, rt::PolyForm::Filled, fill);
}

void letter(FigurePoint i, Num dx, Num dy, const Text& text) { put_label(0, GY5(i) + dx, t0014(i) + dy, text); }

// draw_angle_wedge takes its input only through globals: the vertex in P2/IB8 and the two arm
// points in ZY0/A21 and FMAESU/t0000.
void right_angle(FigurePoint vertex, FigurePoint first, FigurePoint second) {
    P2 = GY5(vertex);
    IB8 = t0014(vertex);
    ZY0 = GY5(first);
    A21 = t0014(first);
    FMAESU = GY5(second);
    t0000 = t0014(second);
    SIZE1 = 20;
    NO = 3;
    GGX = -1;
    draw_angle_wedge();
}

// The helper's arguments go to dimension_mark in its own order (3, side, dot_step, bulge, label),
// which differs from this helper's order.
void side_mark(FigurePoint from, FigurePoint to, Num side, Num bulge, Num dot_step, const Text& label) {
    dimension_mark(GY5(from), t0014(from), GY5(to), t0014(to), 3, side, dot_step, bulge, label);
}

// The curve, A and B on it, the two filled rectangles, the letters and the right angles.
void draw_equal_areas_figure() {
    rt::runtime().set_draw_width(5);
    draw_graph_axes(720, 20, -1, 7, -1, 7, 1, 1, 60, 0, -1);
    // The first argument 1 is the form the pages use for y = a/x (draw_graph(1, 16, ...) for y =
    // 16/x), and 3 the form for y = ax.
    draw_graph(1, 8, 0, 0, "y=ﾀ8/xﾀ", -120, -180);
    // A = (2, 4) and B = (6, 4/3) both lie on the curve, since 2*4 = 6*4/3 = 8. keep_point stores
    // the pixel position that mark_point left in FY and YG.
    mark_point(2, 4, 1);
    keep_point(kA);
    mark_point(6, 4.0f / 3, 1);
    keep_point(kB);
    // P and Q take TATE as x at A's and B's heights, R and S take t0001 as y under A and B, M is
    // A's x with B's y, and O is (TATE, t0001).
    set_point(kP, TATE, t0014(kA));
    set_point(kQ, TATE, t0014(kB));
    set_point(kR, GY5(kA), t0001);
    set_point(kS, GY5(kB), t0001);
    set_point(kM, GY5(kA), t0014(kB));
    set_point(kO, TATE, t0001);
    // The rectangle APQM gets fill 13 and BMRS fill 11; the two share only the corner M.
    fill_rectangle(kA, kP, kQ, kM, 13);
    fill_rectangle(kB, kM, kR, kS, 11);
    letter(kA, 4, -50, "A");
    letter(kB, -14, -50, "B");
    letter(kP, -30, -25, "P");
    letter(kQ, -30, -25, "Q");
    letter(kR, -14, 4, "R");
    letter(kS, -14, 4, "S");
    letter(kM, -30, 4, "M");
    // ① sits next to M, in the rectangle QORM that the text names as common to APOR and BSOQ.
    put_label(3, GY5(kM) + 30, t0014(kM) - 50, "①");
    // One right angle is drawn at each of P, Q, R and S, between the two sides that meet there.
    right_angle(kP, kA, kO);
    right_angle(kQ, kP, kM);
    right_angle(kR, kM, kS);
    right_angle(kS, kR, kB);
}

}  // namespace

// Exercise 7: y = 300x, its domain, its graph and the time for 1200.
void master_answer_page_7() {
    open_master_page(30, 15, "7");
    rt::runtime().set_draw_width(5);
    // The time axis runs from -3 to 12 and the distance axis from -400 to 3400, labelled in steps
    // of kMetresPerStep.
    draw_distance_axes(800, 12, 3400);
    wait_key();
    draw_lines({
        line_at(30, 75, 3, "(1)"),
        continued(0, "道のり=(速さ)*(時間) だから"),
        line_at(84, 125, 5, "y=300x"),
    });
    wait_key();
    draw_lines({
        line_at(30, 185, 3, "(2)"),
        continued(0, "3000/300=10 だから"),
        line_at(84, 235, 5, "0≦x≦10"),
    });
    wait_key();
    // The line is drawn twice: first with a sample count of 50, then, after JJ and YI2 are set,
    // with 0, which falls back to draw_function_graph's default of 5000 steps.
    line_graph(300, kMetresPerStep, 3, 50, "");
    JJ = 0;
    YI2 = 10;
    line_graph(300, kMetresPerStep, 3, 0, "");
    wait_key();
    put_text(3, 30, 295, "(4)");
    wait_key();
    // The point (4, 1200) on the line is kept as point 1, the start of both arrows: one to the x
    // TATE at its height, one to the y t0001 below it.
    mark_point(4, 1200, kMetresPerStep);
    keep_point(1);
    draw_arrow(GY5(1), t0014(1), TATE, t0014(1), 3, true);
    wait_key();
    draw_arrow(GY5(1), t0014(1), GY5(1), t0001, 3);
    wait_key();
    draw_lines({
        continued(0, "y=300x にy=1200を代入して"),
        line_at(84, 345, 0, "1200=300x"),
        line_at(84, 395, 3, "x=4"),
        line_at(84, 445, 5, "4分後"),
    });
}

// Exercise 8: the rectangles APQM and BSRM under y = 8/x have equal areas.
void master_answer_page_8() {
    open_master_page(30, 15, "8");
    draw_equal_areas_figure();
    draw_lines({
        line_at(30, 75, 0, "色のついた部分の面積と斜線の部分の面積は"),
        line_at(30, 125, 3, "①の部分"),
        continued(0, "が共通だから、黄色と水色の長方形"),
        line_at(30, 175, 0, "の面積が等しいことをいえばよい。"),
    });
    wait_key();
    draw_lines({
        line_at(30, 225, 0, "点Aのx座標を"),
        continued(3, "a"),
        continued(0, "とすると、y座標は"),
        continued(3, "ﾀ8/aﾀ"),
    });
    wait_key();
    draw_lines({line_at(30, 285, 3, "AP=a,PO=ﾀ8/aﾀ"), continued(0, "だから、")});
    // Each side gets its mark only once the text row naming its length is shown; AP and BS bulge
    // by 20 on side -1, PO and OS by 30 on side 1.
    side_mark(kP, kA, -1, 20, 10, "a");
    side_mark(kP, kO, 1, 30, 10, "ﾀ8/aﾀ");
    wait_key();
    draw_lines({line_at(30, 345, 0, "長方形APORの面積は、"), continued(0, "a*ﾀ8/aﾀ="), continued(3, "8")});
    wait_key();
    draw_lines({
        line_at(30, 395, 0, "点Bのx座標を"),
        continued(3, "b"),
        continued(0, "とすると、y座標は"),
        continued(3, "ﾀ8/bﾀ"),
    });
    wait_key();
    draw_lines({line_at(30, 455, 3, "OS=b,BS=ﾀ8/bﾀ"), continued(0, "だから、")});
    side_mark(kO, kS, 1, 30, 5, "b");
    side_mark(kB, kS, -1, 20, 15, "ﾀ8/bﾀ");
    wait_key();
    draw_lines({line_at(30, 515, 0, "長方形BSOQの面積は、"), continued(0, "b*ﾀ8/bﾀ="), continued(3, "8")});
    wait_key();
    draw_lines({
        continued(0, "したがって、長方形APORの面積と", 30),
        line_at(30, 575, 0, "長方形BSOQの面積は等しく、長方形QORMは共通だから"),
        line_at(30, 625, 3, "長方形APQMと長方形BSRMの面積は等しい。"),
    });
}

}  // namespace funcora
