// Section 5, the review answers of page 144: exercises 1 to 5 (the moving point, the distance
// graph and the equal rectangles have pages of their own).
#include "framework/runtime/runtime.h"
#include "framework/shell/key_waits.h"
#include "lessons/funcora/page_parts.h"
#include "lessons/funcora/sections.h"

namespace funcora {
using namespace fw;

// Exercise 1: four formulas tested at x = 2, y = -1, and the graphs they have.
void master_answer_page_1() {
    open_master_page(40, 30, "1");
    draw_lines({
        line_at(40, 90, 3, "(1)"),
        line_at(121, 90, 0, "x=2,y=-1 を代入して成り立てばよい。"),
        line_at(40, 140, 7, " ア"),
        line_at(121, 140, 0, "2x=2*2=4 y=-1 だから "),
        continued(3, "*"),
        line_at(40, 210, 7, " イ"),
        line_at(121, 210, 0, "-ﾀ1/2ﾀx=-ﾀ1/2ﾀ*2=-1 y=-1 だから "),
        continued(3, "○"),
        line_at(40, 280, 7, " ウ"),
        line_at(121, 280, 0, "ﾀ2/xﾀ=ﾀ2/2ﾀ=1 y=-1 だから "),
        continued(3, "*"),
        line_at(40, 350, 7, " エ"),
        line_at(121, 350, 0, "-ﾀ2/xﾀ=-ﾀ2/2ﾀ=-1 y=-1 だから "),
        continued(3, "○"),
        continued(5, "答　イ,エ", 80),
        line_at(40, 410, 3, "(2)"),
        line_at(121, 410, 0, "y=ax のグラフで、a<0の場合だから"),
        continued(5, "答　イ", 80),
        line_at(40, 490, 3, "(3)"),
        line_at(121, 490, 0, "y=ﾀa/xﾀ のグラフだから"),
        continued(5, "答　ウ,エ", 80),
    });
}

// Exercise 2: four graphs through marked lattice points, then the formula of each.
void master_answer_page_2() {
    open_master_page(40, 30, "2");
    rt::runtime().set_draw_width(5);
    draw_graph_axes(520, 80, -8, 8, -8, 8, 1, 1, 30, 3, 0);
    draw_graph(3, -1, 0, 3, "①");
    mark_point(1, -1, 1);
    draw_graph(1, 16, 0, 3, "②");
    mark_point(4, 4, 1);
    draw_graph(3, 5.0f / 3, 0, 3, "③");
    mark_point(3, 5, 1);
    draw_graph(3, 0.6f, 0, 3, "④", 0, -60);
    mark_point(5, 3, 1);
    wait_key();
    draw_lines({
        line_at(121, 100, 0, "① "),
        continued(5, "イ y=-x"),
        line_at(121, 170, 0, "② "),
        continued(5, "オ y=ﾀ16/xﾀ"),
        line_at(121, 240, 0, "③ "),
        continued(5, "ウ y=ﾀ5/3ﾀx"),
        line_at(121, 310, 0, "④ "),
        continued(5, "エ y=ﾀ3/5ﾀx"),
    });
}

// Exercise 3: x for y = 6 in y = 4x and in y = -24/x.
void master_answer_page_3() {
    open_master_page(40, 30, "3");
    draw_lines({
        line_at(40, 90, 3, "y=6 を代入したときの、xの値を求めればよい。"),
        line_at(40, 140, 7, "(1)"),
        line_at(121, 140, 0, "6=4x"),
        line_at(121, 200, 0, "4x=6"),
        line_at(121, 280, 5, "x="),
        continued(0, "ﾀ6/4ﾀ="),
        continued(5, "ﾀ3/2ﾀ"),
        line_at(40, 360, 7, "(2)"),
        line_at(121, 360, 0, "6=-ﾀ24/xﾀ"),
        line_at(121, 420, 0, "6x=-24"),
        line_at(121, 500, 5, "x="),
        continued(0, "ﾀ-24/6ﾀ="),
        continued(5, "-4"),
    });
}

// Exercise 4: a proportion and, after a key, an inverse proportion through one point each.
void master_answer_page_4() {
    open_master_page(40, 30, "4");
    draw_lines({
        line_at(40, 80, 3, "(1)"),
        line_at(40, 130, 0, "yはxに比例するから、"),
        line_at(40, 180, 0, "求める式を y=axとする。"),
        line_at(40, 230, 0, "点(-5,-30)を通るから"),
        line_at(40, 280, 0, "x=-5,y=-30 を代入して"),
        line_at(40, 330, 0, "-30=-5a"),
        line_at(40, 410, 0, "a=ﾀ-30/-5ﾀ"),
        line_at(40, 470, 0, "a=6"),
        line_at(67, 530, 5, "答 y=6x"),
    });
    wait_key();
    draw_lines({
        line_at(600, 80, 3, "(2)"),
        line_at(600, 130, 0, "yはxに反比例するから、"),
        line_at(600, 200, 0, "求める式を y=ﾀa/xﾀとする。"),
        line_at(600, 260, 0, "点(5,-8)を通るから"),
        line_at(600, 320, 0, "x=5,y=-8 を代入して"),
        line_at(600, 390, 0, "-8=ﾀa/5ﾀ"),
        line_at(600, 450, 0, "a=-8*5"),
        line_at(600, 510, 0, "a=-40"),
        line_at(627, 590, 5, "答 y=-ﾀ40/xﾀ"),
    });
}

// Exercise 5: y = -2x and, after a key, y = 6/x, each found and drawn on one pair of axes.
void master_answer_page_5() {
    open_master_page(30, 30, "5");
    draw_graph_axes(640, 80, -6, 6, -6, 6, 1, 1, 30, 3, 0);
    rt::runtime().set_draw_width(5);
    draw_lines({
        line_at(30, 90, 3, "(1)"),
        continued(0, "yはxに比例し、"),
        line_at(84, 140, 0, "x=2のときy=-4 だから"),
        line_at(84, 210, 0, "比例定数は、ﾀ-4/2ﾀ="),
        continued(3, "-2"),
        line_at(84, 270, 0, "したがって "),
        continued(3, "y=-2x"),
    });
    draw_graph(3, -2, 0, 3, "(1)");
    wait_key();
    draw_lines({
        line_at(30, 330, 3, "(2)"),
        continued(0, "yはxに反比例し、"),
        line_at(84, 380, 0, "x=-3のときy=-2 だから"),
        line_at(84, 430, 0, "比例定数は、-3*(-2)="),
        continued(3, "6"),
        line_at(84, 500, 0, "したがって "),
        continued(3, "y=ﾀ6/xﾀ"),
    });
    draw_graph(1, 6, 0, 7, "(2)");
}

}  // namespace funcora
