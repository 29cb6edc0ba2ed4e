#include "lessons/funcella/box_figures.h"

#include <cmath>
#include <vector>

#include "framework/figures/figure_globals.h"
#include "framework/figures/page_figures.h"
#include "framework/shell/page_rows.h"
#include "framework/runtime/runtime.h"
#include "lessons/funcella/funcella_globals.h"

namespace funcella {

using namespace fw;

namespace {

constexpr Num kSheetCm = 16;
constexpr Num kNetCell = 20;  // px a cm on the net
constexpr Num kBoxCell = 40;  // px a cm on the folded box

// What sets the two nets apart.
struct NetStyle {
    Num grid_colour;      // 15: frame only
    bool erase_beyond;    // erase everything right of and below the corner, else the frame
    Num outer_arc_side;   // side of the "16cm" mark along the right edge
    const char* unit;     // appended to the label
};

constexpr NetStyle kLargeNet{15, true, 1, "cm"};
constexpr NetStyle kNet{3, false, -1, ""};

void set_point(Num i, Num x, Num y) {
    GY5(i) = x;
    t0014(i) = y;
}

void compute_box_measures() {
    TEIHEN = kSheetCm - 2 * KIRITORI;
    OKUYUKI = 0.6f * TEIHEN;
    F(1) = 3 * AX / 180;
    F(2) = 60 * AX / 180;
    F(3) = 55 * AX / 180;
}

// The sheet's corners 1 to 4 and the base's corners 5 to 8.
void compute_net_points() {
    const Num c = kNetCell * KIRITORI;
    const Num side = kNetCell * kSheetCm;
    set_point(1, TATE, t0001 - 17 * kNetCell);
    set_point(2, GY5(1), t0014(1) + side);
    set_point(3, GY5(2) + side, t0014(2));
    set_point(4, GY5(3), t0014(1));
    set_point(5, GY5(1) + c, t0014(1) + c);
    set_point(6, GY5(2) + c, t0014(2) - c);
    set_point(7, GY5(3) - c, t0014(3) - c);
    set_point(8, GY5(4) - c, t0014(4) + c);
}

void draw_net(const NetStyle& style) {
    rt::Runtime& page = rt::runtime();
    draw_page_grid(LT2(1), GY3(1), 16, 20, kNetCell, style.grid_colour);
    if (style.erase_beyond) {
        page.filled_box(GY0, XI0, GY0 + 1760, XI0 + 1800, 15, 15);
    } else {
        page.filled_box(GY0, XI0, GY0 + CCC2 * AAA, XI0 + CCC2 * X8, 15, 15);
    }
    compute_box_measures();
    compute_net_points();
    page.set_draw_width(4);
    page.filled_box(GY5(1), t0014(1), GY5(3), t0014(3), 0, 13);
    for (int corner = 1; corner <= 4; ++corner) {
        page.filled_box(GY5(corner), t0014(corner), GY5(corner + 4), t0014(corner + 4), 0, 14);
    }
    if (KIRITORI > 0 && KIRITORI < 8) page.box(GY5(5), t0014(5), GY5(7), t0014(7), 7);
    dimension_mark(GY5(4), t0014(4), GY5(3), t0014(3), 3, style.outer_arc_side, 5, -20, "16cm");
    put_label(3, GY0 + 60, XI0, CCC2_s + style.unit);
}

rt::Point box_point(int i) { return {GY5(i), t0014(i)}; }

std::vector<rt::Point> box_points(std::initializer_list<int> indices) {
    std::vector<rt::Point> points;
    for (const int i : indices) points.push_back(box_point(i));
    return points;
}

void box_line(int from, int to) {
    rt::runtime().line(GY5(from), t0014(from), GY5(to), t0014(to), 0);
}

// The rim 11 to 14 (front-left, front-right, back-right, back-left) and the bottom 15 to 18
// below them.
void compute_box_points() {
    const Num s = kBoxCell;
    set_point(11, TATE, t0001 - s * (1 + KIRITORI));
    set_point(12, GY5(11) + s * TEIHEN, t0014(11) + s * TEIHEN * std::sin(F(1)));
    set_point(13, GY5(12) + s * OKUYUKI * std::cos(F(2)), t0014(12) - s * OKUYUKI * std::sin(F(2)));
    set_point(14, GY5(11) + s * OKUYUKI * std::cos(F(3)), t0014(11) - s * OKUYUKI * std::sin(F(3)));
    for (int i = 15; i <= 18; ++i) set_point(i, GY5(i - 4), t0014(i - 4) + s * KIRITORI);
}

}  // namespace

void draw_box_net_large() { draw_net(kLargeNet); }

void draw_box_net() { draw_net(kNet); }

void draw_folded_box() {
    rt::Runtime& page = rt::runtime();
    draw_page_grid(GY1 + 40, XI0, 19, 10, kBoxCell, 15);
    compute_box_points();
    page.set_draw_width(4);
    page.polyline(box_points({11, 12, 13, 14}), 0, rt::PolyForm::Closed);
    // The inner edges seen through the opening; the faces drawn next cover what lies behind them.
    box_line(14, 18);
    box_line(18, 15);
    box_line(18, 17);
    page.polyline(box_points({11, 15, 16, 12}), 0, rt::PolyForm::Filled, 13);
    page.polyline(box_points({12, 16, 17, 13}), 0, rt::PolyForm::Filled, 13);
}

void draw_box_net_at(Num x, Num y, Num k, const Text& label) {
    LT2(1) = x;
    GY3(1) = y;
    KIRITORI = k;
    CCC2_s = label;
    draw_box_net();
}

void mark_cut_side(Num dot_step, const Text& label) {
    dimension_mark(GY5(1), t0014(1), GY5(5), t0014(1), 3, -1, dot_step, -20, label);
}

void mark_base_side(Num dot_step, const Text& label) {
    dimension_mark(GY5(5), t0014(5), GY5(8), t0014(5), 3, 1, dot_step, -20, label);
}

}  // namespace funcella
