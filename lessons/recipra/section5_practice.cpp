// The pages of section 5 of the inverse-proportion lesson: the worked answers of the practice
// exercises on graphs of inverse proportion.
#include <initializer_list>

#include "framework/runtime/runtime.h"
#include "framework/shell/key_waits.h"
#include "framework/shell/program.h"
#include "lessons/recipra/page_parts.h"
#include "lessons/recipra/recipra_globals.h"
#include "lessons/recipra/sections.h"

namespace recipra {
using namespace fw;

namespace {

// A cleared page with the title cell "P136 練習問題" and the page's number beside it, drawn 3 wide.
void draw_practice_title(const Text& number) {
    clear_whole_page();
    II = 40;
    B2 = 30;
    rt::runtime().set_draw_width(3);
    table_cell(II, B2, 360, 3, 13, 0, "P136 練習問題", 48);
    YI1 = DSM1;
    B2 = DSM2;
    table_cell(YI1 + 20, B2, 38, 4, 3, 13, number, 44);
    YI1 = DSM1;
    B2 = DSM2;
}

// Both pages' axes: x and y from -7 to 7 at 40 px per unit, with the grid and its numbers.
void draw_practice_axes() { draw_square_axes(480, 30, 7, 40, 3); }

struct LatticePoint {
    Num x, y;
};

// Points of a curve whose coordinates are whole numbers, in colour 5.
void draw_lattice_points(std::initializer_list<LatticePoint> points) {
    for (const LatticePoint& point : points) draw_point(point.x, point.y, 6, 5);
}

// One answer: the formula on a new row and, after it, the number of its curve.
void answer_row(const Text& formula, const Text& curve) {
    new_row(0, 70, formula);
    same_row(5, curve);
}

}  // namespace

// --- The section's pages, in menu order ----------------------------------------------------

// Exercise 1: the graphs of y = 10/x and y = -4/x through their lattice points.
void practice_graphs_page() {
    draw_practice_title("1");
    rt::runtime().set_draw_width(5);
    draw_practice_axes();
    draw_graph(1, 10, 0, 3, "(1)y=ﾀ10/xﾀ", -100, -80);
    draw_lattice_points({{2, 5}, {5, 2}, {-2, -5}, {-5, -2}});
    wait_key();
    draw_graph(1, -4, 0, 3, "(2)y=-ﾀ4/xﾀ", -100, 40);
    draw_lattice_points({{1, -4}, {2, -2}, {4, -1}, {-1, 4}, {-2, 2}, {-4, 1}});
}

// Exercise 2: four curves, and which of them belongs to each of three formulas.
void practice_matching_page() {
    draw_practice_title("2");
    B1 = 40;
    draw_practice_axes();
    draw_graph(1, 2, 0, 0, "①");
    draw_graph(1, 5, 0, 3, "②", 0, -50);
    draw_graph(1, -18, 0, 7, "③");
    // Named in no answer: the fourth curve is there to be told apart.
    draw_graph(1, -9, 0, 9, "④");
    wait_key();
    answer_row("(1) y=ﾀ5/xﾀ ", "②");
    answer_row("(2) y=-ﾀ18/xﾀ ", "③");
    answer_row("(3) y=ﾀ2/xﾀ ", "①");
}

}  // namespace recipra
