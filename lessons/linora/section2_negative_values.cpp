// Section 2 of the proportion lesson: the water tank with negative times, negative constants,
// the properties of proportion and finding the constant from one pair of values.
#include "framework/figures/figure_globals.h"
#include "framework/figures/page_figures.h"
#include "framework/runtime/runtime.h"
#include "framework/shell/key_waits.h"
#include "framework/shell/program.h"
#include "framework/shell/worked_answers.h"
#include "framework/text/formula_text.h"
#include "framework/text/number_texts.h"
#include "lessons/linora/linora_globals.h"
#include "lessons/linora/page_parts.h"
#include "lessons/linora/sections.h"
#include "lessons/linora/water_tank_figure.h"

namespace linora {
using namespace fw;

namespace {

// --- Shared by several pages ---------------------------------------------------------------

// Properties ① and ② as the table of a proportion with negative values shows them, in three
// key steps; the last one ends without a key.
void two_properties_from_table() {
    new_row(0, 70, "①xの値が2倍,3倍,4倍 になると、");
    new_row(3, 50, "　yの値は ");
    wait_key();
    same_row(3, "2倍,3倍,4倍 になる");
    wait_key();
    new_row(0, 70, "②x≠0のとき、");
    same_row(3, "ﾀy/xﾀ");
    same_row(0, "の値は");
    wait_key();
    same_row(5, "一定で、比例定数");
    same_row(0, "になる。");
    same_row(3, "ﾀy/xﾀ=a");
}

// --- Example 1: the water tank -------------------------------------------------------------

// The tank's points: walls at 1000 and 1200, bottom 620, top 120, the reference level halfway,
// the faucet's pipe 16 px above the top; the minute labels end 10 px left of the left wall.
void set_tank_points() {
    A_s = "0分";
    measure_text();
    GY5(31) = 1000;
    GY5(32) = GY5(31) + 200;
    GY5(34) = GY5(32);
    GY5(35) = GY5(31) - 10 - BAI;
    t0014(31) = 620;
    t0014(32) = t0014(31) - 500;
    t0014(33) = t0014(32) - 16;
    t0014(34) = t0014(31) - 250;
}

// The water rises 5 px a frame from the bottom to the top in 100 frames, 10 pause units each.
void fill_tank() {
    counted_loop(GY2, 1, 100, [] {
        t0014(30) = t0014(31) - 5 * GY2;
        draw_tank_water();
        draw_tank_stream();
        rt::runtime().pause(10);
    });
    rt::runtime().box(GY5(31), t0014(31), GY5(32), t0014(32), 0);
}

// The tank at GY2 minutes, then 2 x GY2 written into the y cell of that minute.
void tank_minute_into_table(Num cell_width) {
    T(1) = GY2;
    A1_s(1).clear();
    A1_s(2).clear();
    draw_tank_time_marker();
    table_cell(GX3(15 + GY2), GY3(15 + GY2), cell_width, 0, 15, 3, A1_s(3));
}

void tank_example_page() {
    start_page(1600, 1800);
    set_tank_points();
    put_text(7, B1, B2, "例1 ");
    same_row(3, "水そうに1分間に2cmの割合で水面が高くなるように水をいれます。");
    draw_tank_faucet();
    rt::runtime().filled_box(GY5(31), t0014(31), GY5(32), t0014(32), 0, 1);
    wait_key();
    fill_tank();
    wait_key();
    draw_reference_label();
    rt::runtime().line(GY5(31), t0014(34), GY5(32), t0014(34), 3);
    new_row(0, 50, "ある時刻を基準に、");
    wait_key();
    same_row(3, "x分後");
    same_row(0, "に");
    T(1) = 3;
    A1_s(1) = Text("x");
    A1_s(2) = Text("y");
    draw_tank_time_marker();
    same_row(3, "ycm");
    same_row(0, "高くなるとすると、");
    draw_signed_xy_table();
    wait_key();
    counted_loop(GY2, 0, 4, [] {
        tank_minute_into_table(60);
        wait_key();
    });
    wait_key();
    counted_loop(
        GY2, -1, -4,
        [] {
            tank_minute_into_table(GY2 == -1 ? 60 : 90);
            YI1 = DSM1;
            B2 = DSM2;
            wait_key();
        },
        -1);
    new_row(0, 70, "yをxの式で表すと、");
    wait_key();
    same_row(3, "y=2x", 50);
    wait_key();
    new_row(3, 70, "変数が負の値");
    same_row(0, "をとるときも、");
    same_row(5, "yはxに比例する");
    same_row(0, "という。");
    wait_key();
    two_properties_from_table();
    wait_key();
    new_row(7, 80, "教科書P120 問2　をやろう。");
}

// --- Question 2: y = -2x -------------------------------------------------------------------

// One row of the table of y = -2x: "x" or "y", "…", nine cells 90 wide, "…" 90 wide.
template <class CellText>
void minus_two_x_row(Num top, const Text& header, CellText cell_text) {
    table_cell(GY5(11), top, 60, 0, 15, 0, header);
    table_cell(DSM1, top, 60, 0, 15, 0, "…");
    GX3(1) = DSM1;
    for (int x = -4; x <= 4; ++x) table_cell_at(GX3(1), top, 90, 0, cell_text(static_cast<Num>(x)));
    table_cell_at(GX3(1), top, 90, 0, "…");
}

// y = -2(-4) and y = -2(-3) worked out, each value then written into its cell.
void worked_minus_two_x_value(const Text& substitution, const Text& value) {
    new_row(0, 50, substitution);
    same_row(3, value);
    table_cell_at(GX3(1), t0014(12), 90, 3, value);
    wait_key();
}

void negative_constant_answer_page() {
    start_page(1760, 1800);
    put_text(3, B1, B2, "問2 解答");
    same_row(3, "  y=-2x ", 30);
    set_value_table_anchors(120, B2 + 60);
    minus_two_x_row(t0014(11), "x", [](Num x) { return printable_number(x); });
    minus_two_x_row(t0014(12), "y", [](Num) { return Text(); });
    GY3(1) = t0014(12);
    wait_key();
    put_text(0, B1, GY3(1) + 70, "y=-2x に");
    same_row(3, "x=-4");
    same_row(0, "を代入して");
    wait_key();
    GX3(1) = GY5(12);
    worked_minus_two_x_value("y=-2*(-4)=", "8");
    worked_minus_two_x_value("y=-2*(-3)=", "6");
    for (int x = -2; x <= 4; ++x) {
        table_cell_at(GX3(1), t0014(12), 90, 3, printable_number(-2 * static_cast<Num>(x)));
        wait_key();
    }
    wait_key();
    two_properties_from_table();
}

// --- Summary -------------------------------------------------------------------------------

void proportion_properties_summary_page() {
    start_page(1760, 1800);
    new_row(5, 50, "<比例の関係とその性質>");
    wait_key();
    proportion_definition_row(70);
    wait_key();
    constant_name_row(70);
    wait_key();
    constant_named();
    put_text(3, B1 + 40, B2 + 50, "(y=2x では 2 , y=-2x では -2)");
    wait_key();
    doubling_row(70);
    wait_key();
    quotient_row(70);
    wait_key();
    new_row(7, 70, "これらの性質は、変域が負の数でも成り立つ。");
    new_row(7, 50, "また、比例定数が負の数でも成り立つ。");
}

// --- Explain: which table is a proportion --------------------------------------------------

void which_is_proportional_page() {
    start_two_tables_page("どちらが比例の関係？ 理由は？", "(ア)", "(イ)");
    value_table_row(GY5(11), t0014(11), "x", {1, 2, 3, 4});
    value_table_row(GY5(11), t0014(12), "y", {-8, -6, -4, -2});
    value_table_row(GY5(13), t0014(11), "x", {-4, -3, -2, -1});
    value_table_row(GY5(13), t0014(12), "y", {12, 9, 6, 3});
    wait_key();
    explain_table_choice({.conclusion = "比例の関係は ",
                          .answer = "(イ)",
                          .formula = "① y=-3x",
                          .ratio_reason = "② xの値が2倍,3倍,4倍 になると yの値も2倍,3倍,4倍 になるから",
                          .constant_reason = "③ ﾀy/xﾀ=-3 となるから",
                          .constant_reason_gap = 70});
}

// --- Example 1 of finding the constant: a random drill -------------------------------------

// A new example: the constant a from 2 to 5 (one higher when it equals the last example's,
// which then stays remembered: only the drawn value is compared), x from 3 to 9, y = ax.
void draw_find_constant_values() {
    rt::Runtime& runtime = rt::runtime();
    Num a = int_part(runtime.rnd() * 4 + 2);
    if (a == ZY1) {
        a = a + 1;
    } else {
        ZY1 = a;
    }
    const Num x = int_part(runtime.rnd() * 7 + 3);
    T(1) = a;
    F(2) = x;
    T(2) = a * x;
    numbers_to_texts();
}

// One worked example on a cleared page, a key after each step, the next-step prompt last.
void show_find_constant_example() {
    const Text& a = A1_s(1);
    const Text& x = TITLE_s(2);
    const Text& y = A1_s(2);
    rt::runtime().filled_box(0, 0, 1320, 1300, 15, 15);
    II = 40;
    B1 = 121;
    B2 = 30;
    put_text(7, II, B2, "例題1　");
    same_row(0, "yはxに比例し、x=" + x + "のときy=" + y + "です。");
    new_row(0, 50, "このとき、yをxの式で表しなさい。");
    wait_key();
    put_text(7, II, B2 + 50, "<解答>");
    new_row(0, 50, "求める式を");
    same_row(3, "y=ax");
    same_row(0, "として");
    new_row(3, 50, "x=" + x + ",y=" + y);
    same_row(0, "を代入すると");
    wait_key();
    new_row(0, 50, y + "=a*" + x);
    wait_key();
    new_row(0, 55, x + "a=" + y);
    wait_key();
    new_row(0, 70, "a=ﾀ" + y + "/" + x + "ﾀ=" + a);
    wait_key();
    new_row(5, 70, "答　y=" + a + "x");
    ask_next_step();
}

void find_constant_example_page() {
    repeat_until_next_step([] {
        draw_find_constant_values();
        show_find_constant_example();
    });
    put_text(5, II, B2 + 80, "y=ax として aを求める");
    wait_key();
    put_text(7, 400, B2 + 50, "教科書P120 問3　をしなさい。");
}

// --- Question 3: the answers ---------------------------------------------------------------

// "Let the formula be y = ax" opening a worked answer at (x, y).
void let_formula_be(Num x, Num y, const Text& opening) {
    put_text(0, x, y, opening);
    same_row(3, "y=ax");
    same_row(0, "として");
}

void find_constant_answers_page() {
    rt::runtime().filled_box(0, 0, 1320, 1300, 15, 15);
    II = 40;
    B1 = 67;
    B2 = 30;
    put_text(3, II, B2, "問3 解答");
    wait_key();
    let_formula_be(II, B2 + 50, "(1)求める式を");
    new_row(3, 50, "x=8,y=32");
    new_row(0, 50, "を代入すると");
    new_row(0, 50, "32=a*8");
    new_row(0, 55, "8a=32");
    new_row(0, 70, "a=ﾀ32/8ﾀ");
    same_row(3, "=4");
    new_row(5, 70, "答　y=4x");
    wait_key();
    II = 640;
    B1 = 694;
    B2 = 30;
    let_formula_be(II, B2, "(2)求める式を");
    new_row(3, 50, "x=-4,y=40");
    new_row(0, 50, "を代入すると");
    new_row(0, 50, "40=a*(-4)");
    new_row(0, 55, "-4a=40");
    new_row(3, 55, "a=-10");
    new_row(5, 70, "答　y=-10x");
}

// --- Practice: the answers, with the parallelogram -----------------------------------------

void exercise_answers_page() {
    rt::runtime().filled_box(0, 0, 1320, 1300, 15, 15);
    II = 30;
    B1 = 84;
    B2 = 30;
    rt::runtime().set_draw_width(5);
    put_text(3, II, B2, "練習問題 解答");
    draw_parallelogram_figure("5cm", "ycm^2");
    put_text(7, II, B2 + 60, "(ｱ)");
    wait_key();
    same_row(3, "y=");
    same_row(0, "x*5=");
    same_row(3, "5x");
    put_text(7, II, B2 + 70, "(ｲ)");
    wait_key();
    same_row(3, "y=");
    same_row(0, "1000-3*x=");
    same_row(3, "1000-3x");
    put_text(7, II, B2 + 80, "(ｳ)");
    wait_key();
    same_row(3, "y=ﾀx/80ﾀ");
    wait_key();
    new_row(0, 70, "したがって、yがxに比例するのは ");
    same_row(5, "(ｱ)と(ｳ)");
}

// Clears the whole window, then the aim in two numbered parts, each wrapped onto a second row.
void show_aim_proportion_negative() {
    clear_whole_page();
    B1 = 44;
    B2 = 240;
    put_text(3, B1, B2, "<めあて>");
    new_row(0, 65, "1 y=ax について、");
    put_text(0, B1 + 54, B2 + 50, "xの変域やaが負の数の場合を調べよう。");
    new_row(0, 65, "2 yがxに比例するとき、");
    put_text(0, B1 + 54, B2 + 50, "1組のx,yの値から、yをxの式で表そう。");
}

}  // namespace

void negative_values_section() {
    show_aim_proportion_negative();
    static constexpr Routine pages[] = {
        tank_example_page,          negative_constant_answer_page, proportion_properties_summary_page,
        which_is_proportional_page, find_constant_example_page,    find_constant_answers_page,
        exercise_answers_page};
    section_submenu_loop("①例1　②問2　③まとめ　④説明しよう　⑤例題１　⑥問３　⑦練習問題　⑧終了", pages);
}

}  // namespace linora
