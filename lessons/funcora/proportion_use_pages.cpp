// Section 2, using proportion: the two runners' distance-time graphs with questions 3 to 5,
// and the area of an aluminium plate found from its weight.
#include "framework/figures/figure_globals.h"
#include "framework/figures/page_figures.h"
#include "framework/runtime/runtime.h"
#include "framework/shell/key_waits.h"
#include "framework/shell/page_rows.h"
#include "lessons/funcora/page_parts.h"
#include "lessons/funcora/sections.h"

namespace funcora {
using namespace fw;

namespace {

// Both runners' lines: dotted (50 samples) over the whole grid, then solid over 0 to 15 minutes.
void draw_running_graph() {
    // The grid covers -3 to 18 minutes and -400 to 3600 m at 200 m a step; the first two lines use
    // 50 samples over the interval the axes left.
    draw_distance_axes(680, 18, 3600);
    line_graph(200, kMetresPerStep, 3, 50, "①");
    line_graph(150, kMetresPerStep, 7, 50, "②");
    // Narrowing the interval to 0..15 minutes means the default-sampled pass draws each line solid
    // only over question 4's domain; B4 and X_axes get the grid's distance bounds -400 and 3600.
    JJ = 0;
    YI2 = 15;
    B4 = -400;
    X_axes = 3600;
    line_graph(200, kMetresPerStep, 3, 0, "");
    line_graph(150, kMetresPerStep, 7, 0, "");
}

// Figure point i at (minutes, metres), kept for the arrows.
void running_point(Num i, Num minutes, Num metres) {
    // y is counted in 200 m steps, so 1000 m is 5 steps up; keep_point stores the pixel position
    // that the arrow helpers read back as GY5(i), t0014(i).
    mark_point(minutes, metres, kMetresPerStep);
    keep_point(i);
}

// Points straight down from point i to t0001, the pixel row of distance 0, to read off its time.
void arrow_down_to_time(Num i, Num colour) { draw_arrow(GY5(i), t0014(i), GY5(i), t0001, colour); }

// Points left from point i to TATE, the pixel column of time 0, to read off its distance.
void arrow_left_to_distance(Num i, Num colour) { draw_arrow(GY5(i), t0014(i), TATE, t0014(i), colour); }

}  // namespace

// P139 running: two runners' graphs, their speeds, domains, ranges and distance apart.
void running_graph_page() {
    open_page(1320, 1300, 30, 15, 5);
    put_text(0, B1, B2, "けいたさんとかりんさんは、同時にスタートして一定の速さで走りました。 ");
    new_row(0, 50, "図は、スタートしてからの時間を");
    same_row(3, "x分");
    same_row(0, ",走った道のりを");
    same_row(3, "ym");
    same_row(0, "として");
    new_row(0, 50, "グラフに表したものです。");
    new_row(0, 50, "けいたさんが");
    same_row(3, "①の実線");
    new_row(0, 50, "かりんさんが");
    same_row(3, "②の実線");
    same_row(0, " です。");
    // The row below the introduction is kept so that the later erase clears exactly that far.
    const Num introduction_end = B2;
    draw_running_graph();
    wait_key();
    new_row(7, 50, "問3 ");
    same_row(3, "2人の速さを求めよう。");
    wait_key();
    new_row(0, 70, "けいたさん ");
    wait_key();
    // At 5 minutes and 1000 m, Keita's speed is 1000/5 = 200 m per minute.
    running_point(1, 5, 1000);
    wait_key();
    arrow_down_to_time(1, 3);
    wait_key();
    arrow_left_to_distance(1, 3);
    wait_key();
    same_row(0, "ﾀ1000/5ﾀ=");
    wait_key();
    same_row(3, "200(m／分)");
    wait_key();
    new_row(0, 70, "かりんさん ");
    wait_key();
    // At 8 minutes and 1200 m, the speed is 1200/8 = 150 m per minute.
    running_point(2, 8, 1200);
    wait_key();
    arrow_down_to_time(2, 7);
    wait_key();
    arrow_left_to_distance(2, 7);
    wait_key();
    same_row(0, "ﾀ1200/8ﾀ=");
    wait_key();
    same_row(3, "150(m／分)");
    wait_key();
    new_row(7, 70, "問4(1) ");
    // Question 4(1)'s row is kept as the lower edge of the later erase of question 3.
    const Num domain_question = B2;
    same_row(3, "xの変域と式は?");
    wait_key();
    new_row(0, 60, "けいたさん ");
    wait_key();
    same_row(3, "y=200x");
    wait_key();
    same_row(3, "(0≦x≦15)");
    wait_key();
    new_row(0, 60, "かりんさん ");
    wait_key();
    same_row(3, "y=150x");
    wait_key();
    same_row(3, "(0≦x≦15)");
    wait_key();
    // The introduction goes; the grid, its numbers and question 4(1) stay.
    erase_box(0, 0, 1320, 115);
    // The first box clears the full-width strip above the grid's top at 125; this box clears the
    // left column down to one row past the introduction.
    erase_box(0, 0, 640, introduction_end + 50);
    // Question 4(2) starts again at y 15 in the space just cleared.
    put_text(7, B1, 15, "問4(2)");
    same_row(3, "yの変域は?");
    wait_key();
    same_row(0, "けいたさん ", 30);
    wait_key();
    // At x = 15, the end of the domain, 200·15 = 3000 m.
    running_point(3, 15, 3000);
    wait_key();
    arrow_left_to_distance(3, 3);
    wait_key();
    same_row(3, "(0≦y≦3000)");
    wait_key();
    new_row(0, 60, "かりんさん ");
    wait_key();
    running_point(4, 15, 2250);
    wait_key();
    arrow_left_to_distance(4, 7);
    wait_key();
    same_row(0, "y=150x にx=15 を代入して");
    wait_key();
    new_row(0, 50, "y=150*15=");
    wait_key();
    same_row(0, "2250 だから");
    wait_key();
    new_row(3, 50, "0≦y≦2250");
    wait_key();
    // Question 3 and its answers go; question 4(1) stays.
    erase_box(0, B2 + 50, 640, domain_question);
    new_row(7, 60, "問5");
    same_row(3, "8分間で、2人の道のりの差は?");
    wait_key();
    // The width 8 is used only for point 5 and the arrow between points 2 and 5, both at 8
    // minutes, which spans 1600 − 1200 = 400 m; then the page's width 5 is set again.
    rt::runtime().set_draw_width(8);
    running_point(5, 8, 1600);
    wait_key();
    draw_arrow(GY5(2), t0014(2), GY5(5), t0014(5), 5, true, true);
    rt::runtime().set_draw_width(5);
    wait_key();
    new_row(0, 50, "1600-1200=");
    wait_key();
    same_row(0, "400 だから");
    wait_key();
    new_row(3, 50, "400m");
}

// Explain: the ellipse's area from its weight, since area is proportional to weight.
void aluminium_plate_page() {
    open_page(1760, 1800, 40, 30, 5);
    put_text(0, B1, B2, "厚さが一定のアルミ板から切り取った");
    same_row(3, "①の板の重さが24g");
    same_row(0, "のとき、");
    new_row(3, 50, "②の板の面積");
    same_row(0, "の求め方は？");
    // Two frames of 4 x 3 cells of 70 px, one below the other, with no visible lines.
    draw_page_grid(880, 120, 4, 3, 70, 15);
    // Points 1 to 3 are corners of the rectangle: 3 cells (210 px) for 15 cm and 2 cells (140 px)
    // for 10 cm, matching the 210 x 140 cell drawn from point 1.
    set_grid_point(1, 0, 2);
    set_grid_point(2, 3, 2);
    set_grid_point(3, 3, 0);
    draw_page_grid(GY0, XI1, 4, 3, 70, 15);
    // Point 4 at (1.5, 1) on the second frame is the ellipse's centre.
    set_grid_point(4, 1.5f, 1);
    put_label(7, GY5(1) - 34, t0014(1) - 50, "①");
    table_cell(GY5(1), t0014(1), 210, 0, 13, 3, "長方形", 140);
    dimension_mark(GY5(1), t0014(1), GY5(2), t0014(2), 3, -1, 5, 20, "15cm");
    dimension_mark(GY5(2), t0014(2), GY5(3), t0014(3), 3, -1, 5, 20, "10cm");
    put_label(7, GY0 - 34, XI0 + 20, "②");
    // The radius of 105 px is 1.5 cells of 70 px, so the ellipse reaches from the frame's column 0
    // to column 3.
    rt::runtime().circle(GY5(4), t0014(4), 105, 0, 2.0f / 3, true, 13);
    put_label(3, GY5(4) - 34, t0014(4) - 25, "だ円");
    wait_key();
    new_row(7, 90, "切り取った板の面積は、その重さに比例する");
    same_row(0, "から、");
    new_row(0, 50, "重さを");
    same_row(3, "xg");
    same_row(0, "、面積を");
    same_row(3, "ycm^2");
    same_row(0, "とすると、");
    wait_key();
    same_row(3, "y=ax");
    wait_key();
    new_row(0, 50, "①の板の重さは");
    same_row(3, "24g");
    same_row(0, "で、面積は、");
    wait_key();
    // The rectangle's area is 10·15 = 150 cm².
    new_row_at(0, 67, 50, "10*15=");
    same_row(3, "150(cm^2)");
    same_row(0, " だから");
    wait_key();
    new_row(3, 50, "x=24,y=150 ");
    same_row(0, "を代入して");
    wait_key();
    new_row_at(0, 67, 80, "150=24a  ");
    same_row(0, "a=");
    wait_key();
    // The constant is a = 150/24 = 25/4.
    same_row(0, "ﾀ150/24ﾀ=");
    same_row(3, "ﾀ25/4ﾀ");
    same_row(0, " だから");
    wait_key();
    new_row_at(5, 67, 80, "y=ﾀ25/4ﾀx");
    wait_key();
    new_row(3, 60, "　この式のxに②の重さを代入すれば、面積を求めることができる。");
}

}  // namespace funcora
