// Section 1 of the inverse-proportion lesson: the definition from rectangles of a fixed area,
// the properties, the first questions and the answers of exercise 1.
#include <algorithm>

#include "framework/figures/figure_globals.h"
#include "framework/figures/figures.h"
#include "framework/runtime/runtime.h"
#include "framework/shell/key_waits.h"
#include "framework/text/number_texts.h"
#include "framework/shell/program.h"
#include "framework/shell/worked_answers.h"
#include "lessons/recipra/page_parts.h"
#include "lessons/recipra/recipra_globals.h"
#include "lessons/recipra/sections.h"

namespace recipra {
using namespace fw;

namespace {

// --- The value table of y = 6/x for x = 1 to 6 ---------------------------------------------
// The page sets the header's left x in GY5(11) and the x row's top in t0014(11); the rest of
// the anchors follow from them.

void set_table_anchors() {
    GY5(12) = GY5(11) + 60;
    t0014(12) = t0014(11) + 50;
    GX3(12) = GY5(12);
    GY3(12) = t0014(12);
}

// The y cell of column x: empty, or holding 6/x in colour 5.
void y6_value_cell(Num x, bool with_value) {
    table_cell(GX3(12) + 70 * (x - 1), GY3(12), 70, 3, 13, 5, with_value ? printable_number(6 / x) : Text());
}

// Both rows: the x row with x = 1 to 6 and the y row, its values shown or left empty.
void draw_y6_table(bool with_values) {
    table_cell(GY5(11), t0014(11), 60, 3, 15, 0, "x");
    YI1 = DSM1;
    B2 = DSM2;
    counted_loop(A1, 1, 6,
                 [] { table_cell(GY5(12) + 70 * (A1 - 1), t0014(11), 70, 3, 15, 0, printable_number(A1)); });
    table_cell(GY5(11), t0014(12), 60, 3, 13, 0, "y");
    YI1 = DSM1;
    B2 = DSM2;
    counted_loop(A1, 1, 6, [with_values] { y6_value_cell(A1, with_values); });
}

// --- Rectangles of area 6 ------------------------------------------------------------------

void draw_area6_grid() {
    draw_page_grid(760, 100, 6, 6, 60, 0);
}

// The grid with its "1cm" marks on the top-right cell and the label "A" at the origin.
void setup_area6_grid() {
    draw_area6_grid();
    set_grid_point(2, 0, 0);
    set_grid_point(4, 6, 6);
    set_grid_point(5, 5, 6);
    set_grid_point(6, 6, 5);
    dimension_mark(GY5(5), t0014(5), GY5(4), t0014(4), 0, -1, 10, 20, "1cm");
    dimension_mark(GY5(4), t0014(4), GY5(6), t0014(6), 0, -1, 10, 20, "1cm");
    put_label(0, GY5(2) - 14, t0014(2) + 10, "A");
}

// The rectangle SENTAKU wide and 6/SENTAKU high from the origin, with the grid over its fill.
void draw_area6_rectangle() {
    set_grid_point(0, SENTAKU, 6 / SENTAKU);
    rt::runtime().filled_box(GY5(2), t0014(2), GY5(0), t0014(0), 3, 13);
    draw_area6_grid();
    rt::runtime().box(GY5(2), t0014(2), GY5(0), t0014(0), 3);
}

// Clears the page right of x = 640, where the figure and the definition go.
void clear_right_part() { rt::runtime().filled_box(640, 0, 640 + 1600, 1800, 15, 15); }

// --- The area-18 rectangle -----------------------------------------------------------------
// Points 1 to 4 are its corners in pixels (top left, bottom left, bottom right, top right);
// point 5 holds its width and height in cm.

// The rectangle on the grid frame wiped white, with its dotted width and height and its area.
void draw_area18_rectangle() {
    rt::runtime().set_draw_width(5);
    rt::runtime().filled_box(GY0, XI0, GY1, XI1, 15, 15);
    outline_figure_points(1, 4);
    dimension_mark(GY5(1), t0014(1), GY5(4), t0014(4), 3, -1, 10, -15, "xcm");
    dimension_mark(GY5(1), t0014(1), GY5(2), t0014(2), 3, 1, 10, -15, "ycm");
    put_label(7, (GY5(1) + GY5(4)) / 2 - 40.5f, (t0014(1) + t0014(2)) / 2 - 25, "18cm^2");
}

// The arrow keys make the rectangle one cm wider or narrower (2 to 9 cm), its height following
// as 18/x; Enter ends with the rectangle of the current width on the page.
void resize_area18_rectangle() {
    for (;;) {
        KKAI_s = "←→で動く,ENTERで終了";
        bottom_message_wait();
        if (GGY_s == rt::kEnterKey) return;
        if (GGY_s != rt::kRightKey && GGY_s != rt::kLeftKey) continue;
        GY5(5) = std::clamp(GY5(5) + (GGY_s == rt::kRightKey ? 1.0f : -1.0f), 2.0f, 9.0f);
        t0014(5) = 18 / GY5(5);
        GY5(3) = GY5(1) + CCC2 * GY5(5);
        GY5(4) = GY5(3);
        t0014(1) = t0014(2) - CCC2 * t0014(5);
        t0014(4) = t0014(1);
        draw_area18_rectangle();
    }
}

// --- The pages, in menu order --------------------------------------------------------------

// P128: rectangles of area 6 cm², the table of y = 6/x and the definition of inverse proportion
void area6_rectangles_page() {
    start_page(1600, 1800);
    put_text(7, B1, B2, "面積が6cm^2の長方形をつくろう！ ");
    setup_area6_grid();
    SENTAKU = 2;
    draw_area6_rectangle();
    wait_key();

    new_row(0, 50, "横の長さを");
    same_row(3, "xcm");
    new_row(0, 50, "縦の長さを");
    same_row(3, "ycm");
    same_row(0, "とするとき、");
    dimension_mark(GY5(2), t0014(2), GY5(0), t0014(2), 3, 1, 8, -20, "xcm");
    dimension_mark(GY5(0), t0014(0), GY5(0), t0014(2), 3, -1, 5, -20, "ycm");
    GY5(11) = B1;
    t0014(11) = B2 + 60;
    set_table_anchors();
    draw_y6_table(false);
    wait_key();

    counted_loop(XI2, 1, 6, [] {
        clear_right_part();
        setup_area6_grid();
        SENTAKU = XI2;
        draw_area6_rectangle();
        wait_key();
        y6_value_cell(XI2, true);
        wait_key();
    });
    wait_key();

    new_row(0, 70, "① yはxの関数ですか？");
    wait_key();
    put_text(3, B1 + 61, B2 + 50, "xの値を決めると、yの値は");
    put_text(3, B1 + 61, B2 + 50, "1つに決まるから");
    same_row(5, "関数", 30);
    wait_key();
    new_row(0, 70, "② yをxの式で表すと");
    wait_key();
    same_row(5, "y=ﾀ6/xﾀ", 40);
    wait_key();

    B1 = 640 + 34;
    B2 = 30;
    clear_right_part();
    new_row(5, 70, "<反比例の関係とその性質>");
    wait_key();
    new_row(0, 60, "① yがxの関数で、");
    same_row(5, "y=ﾀa/xﾀ");
    put_text(0, B1 + 34, B2 + 60, "と表されるとき、");
    put_text(5, B1 + 34, B2 + 50, "yはxに反比例する");
    same_row(0, "という。");
    wait_key();
    constant_definition(60);
    put_text(3, B1 + 34, B2 + 70, "(y=ﾀ6/xﾀ では 6)");
}

// Properties: x times 2, 3, ... makes y 1/2, 1/3, ... times; the product xy is constant
void inverse_properties_page() {
    start_page(1760, 1800);
    put_text(7, B1, B2, "y=ﾀ6/xﾀ");
    GY5(11) = YI1 + 30;
    t0014(11) = B2;
    set_table_anchors();
    draw_y6_table(true);
    wait_key();

    read_table_properties("ﾀ1/2ﾀ倍,ﾀ1/3ﾀ倍,…となる", "② x*yの値は？", "どこも 6");
    new_row(5, 70, "<反比例の関係とその性質>");
    wait_key();
    new_row(0, 60, "① yがxの関数で、");
    same_row(5, "y=ﾀa/xﾀ");
    same_row(0, "と表されるとき、");
    same_row(5, "yはxに反比例する");
    same_row(0, "という。");
    wait_key();
    constant_definition(60);
    wait_key();
    new_row(0, 60, "③ xの値が");
    same_row(3, "2倍、3倍…");
    same_row(0, "になると、yの値は");
    same_row(3, "ﾀ1/2ﾀ倍,ﾀ1/3ﾀ倍");
    same_row(0, "…になる。");
    wait_key();
    new_row(0, 60, "④ ");
    same_row(3, "xy");
    same_row(0, "の値は");
    same_row(5, "一定で、比例定数");
    same_row(0, "になる。　");
    same_row(5, "xy=a");
}

// Q1: which of five formulas are inverse proportions, and their constants
void which_formula_quiz_page() {
    static constexpr FormulaVerdict verdicts[] = {
        {"①　", "×", ""}, {"②　", "○", "3"}, {"③　", "×", ""}, {"④　", "○", "12"}, {"⑤　", "×", ""},
    };
    formula_verdicts_page("Q1 yがxに反比例するのはどれですか。比例定数も答えなさい。",
                          "①y=5x ,②y=ﾀ3/xﾀ ,③ﾀy/xﾀ=2 ,④xy=12 ,⑤y=3x^2",
                          "y=ﾀa/xﾀ か　xy=a の形をしていればよい。", verdicts);
}

// Q2: the rectangle of area 18 cm², resized with the arrow keys
void area18_rectangle_page() {
    start_page(1760, 1800);
    draw_page_grid(760, 200, 13, 11, 35, 3);
    set_grid_point(1, 4, 3);
    set_grid_point(2, 4, 0);
    set_grid_point(3, 10, 0);
    set_grid_point(4, 10, 3);
    GY5(5) = 6;
    t0014(5) = 3;
    put_text(3, B1, B2, "Q2 次の場合yはxに反比例しますか。また、比例定数も答えなさい。");
    new_row(0, 50, "面積18cm^2 の長方形の 横をxcm,縦をycm とするとき");
    draw_area18_rectangle();
    wait_key();

    resize_area18_rectangle();
    wait_key();
    new_row(3, 70, "<考え方>");
    same_row(7, "式に表し、y=ﾀa/xﾀの形かどうかを調べる。");
    wait_key();
    new_row(0, 70, "x*y=18 で　");
    wait_key();
    same_row(3, "y=ﾀ18/xﾀ だから");
    same_row(5, "yはxに反比例する。");
    new_row(0, 70, "比例定数は、");
    wait_key();
    same_row(5, "18");
    same_row(3, "(面積)");
    wait_key();
    new_row(7, 80, "教科書P130 問1　をやろう。");
}

// Exercise 1: the worked answers, with the triangle of area 18 cm²
void exercise1_answers_page() {
    triangle_exercise_answers_page({.gap = 70,
                                    .conclusion = "yはxに反比例する。",
                                    .first_formula = "y=ﾀ50/xﾀ だから",
                                    .first_constant = "50",
                                    .height_label = "ycm",
                                    .base_label = "xcm",
                                    .area_label = "18cm^2",
                                    .second_working = "(2) x*y*ﾀ1/2ﾀ=18  xy=36",
                                    .second_formula = " y=ﾀ36/xﾀ だから",
                                    .second_constant = "36"});
}

// The aim of the section, drawn on the page that the main menu cleared.
void show_aim_definition() {
    draw_aim(
        {"1 面積が一定な長方形の縦と横の関係から、反比例の関係を調べよう。", "2 反比例の関係を式に表そう。"});
}

}  // namespace

void inverse_definition_section() {
    show_aim_definition();
    static constexpr Routine pages[] = {area6_rectangles_page, inverse_properties_page,
                                        which_formula_quiz_page, area18_rectangle_page,
                                        exercise1_answers_page};
    section_submenu_loop(" ①P128　②性質　③Q１　④Q2　⑤問1　⑥終了", pages);
}

}  // namespace recipra
