// Section 1 of the proportion lesson: the burning incense stick, the definition of y = ax and
// the section's questions.
#include "framework/figures/figure_globals.h"
#include "framework/figures/page_figures.h"
#include "framework/runtime/runtime.h"
#include "framework/shell/key_waits.h"
#include "framework/shell/program.h"
#include "framework/shell/worked_answers.h"
#include "framework/text/number_texts.h"
#include "lessons/linora/incense_figure.h"
#include "lessons/linora/linora_globals.h"
#include "lessons/linora/page_parts.h"
#include "lessons/linora/sections.h"

namespace linora {
using namespace fw;

namespace {

// --- The incense page ----------------------------------------------------------------------

// Erases the incense figure's frame and draws the ruler and the unburnt stick again.
void redraw_incense_figure() {
    rt::runtime().filled_box(GY0, XI0, GY1, XI1, 15, 15);
    draw_incense_figure();
}

// The stick burnt `mm` millimetres, 1 mm every 20 seconds, with the clock of that moment.
void show_burnt(Num mm) {
    T(1) = mm;
    T(2) = int_part(mm / 3);
    T(3) = mm - 3 * T(2);
    draw_incense_burn_state();
}

// Burns the stick from 0 to 21 mm in 22 frames, 20 pause units each, until the student
// answers 1 at the next-step prompt.
void animate_burning() {
    repeat_until_next_step([] {
        redraw_incense_figure();
        for (int mm = 0; mm <= 21; ++mm) {
            show_burnt(static_cast<Num>(mm));
            rt::runtime().pause(20);
        }
        ask_next_step();
    });
}

// The x row with the minutes 0 to 7 and the empty y row, both with a header cell.
void draw_incense_table() {
    set_value_table_anchors(60, B2 + 60);
    GX3(12) = GY5(12);
    GY3(12) = t0014(12);
    table_cell(GY5(11), t0014(11), 60, 3, 15, 0, "x");
    B2 = DSM2;
    counted_loop(A1, 0, 7, [] { table_cell(GY5(12) + 60 * A1, t0014(11), 60, 3, 15, 0, printable_number(A1)); });
    table_cell(GY5(11), t0014(12), 60, 3, 13, 0, "y");
    B2 = DSM2;
    counted_loop(A1, 0, 7, [] { table_cell(GX3(12) + 60 * A1, GY3(12), 60, 3, 13, 0, ""); });
}

// The stick after x minutes (9 mm, "x" on the clock) with the burnt length marked "y㎜".
void draw_general_picture() {
    redraw_incense_figure();
    T(1) = 9;
    T(2) = 11;
    T(3) = 0;
    draw_incense_burn_state();
    dimension_mark(GY5(3), t0014(3), GY5(3), t0014(3) + CCC2 * T(1), 3, -1, 5, -20, "y㎜");
}

// One key per 20 seconds, from 0 to 21 mm, and one key more.
void burn_step_by_step() {
    redraw_incense_figure();
    for (int mm = 0; mm <= 21; ++mm) {
        show_burnt(static_cast<Num>(mm));
        wait_key();
    }
    wait_key();
}

// For x = 0 to 7: the stick burnt 3x mm, then 3x written into the y cell, a key after each.
void fill_incense_table() {
    for (int x = 0; x <= 7; ++x) {
        show_burnt(3 * static_cast<Num>(x));
        wait_key();
        X_s(1) = printable_number(3 * static_cast<Num>(x));
        table_cell(GX3(12) + 60 * static_cast<Num>(x), GY3(12), 60, 3, 13, 5, X_s(1));
        wait_key();
    }
    wait_key();
}

void incense_conclusions() {
    new_row(0, 70, "① yはxの関数ですか？");
    wait_key();
    put_text(3, B1 + 61, B2 + 50, "xの値を決めると、yの値は");
    put_text(3, B1 + 61, B2 + 50, "1つに決まるから");
    same_row(5, "関数", 30);
    wait_key();
    new_row(0, 50, "② yをxの式で表すと");
    wait_key();
    same_row(5, "y=3x", 40);
    wait_key();
}

// The right column, over the cleared figure: variables and constants, then the definition.
void variables_and_definition() {
    II = 640;
    B1 = 674;
    B2 = 30;
    rt::runtime().filled_box(640, 0, 640 + 1600, 1800, 15, 15);
    put_text(5, B1, B2, "<変数と定数>");
    wait_key();
    put_text(0, II, B2 + 50, "① ");
    same_row(3, "変数…x,y");
    new_row(0, 50, "(いろいろな値をとる文字)");
    wait_key();
    put_text(0, II, B2 + 50, "② ");
    same_row(3, "定数…3");
    wait_key();
    same_row(0, "(決まった数)");
    wait_key();
    new_row(5, 70, "<比例の関係とその性質>");
    wait_key();
    put_text(0, II, B2 + 50, "① yがxの関数で、");
    same_row(5, "y=ax");
    new_row(0, 50, "と表されるとき、");
    new_row(5, 50, "yはxに比例する");
    same_row(0, "という。");
    wait_key();
    put_text(0, II, B2 + 50, "② ");
    same_row(3, "y=ax");
    same_row(0, "の");
    same_row(3, "a");
    same_row(0, "を");
    wait_key();
    new_row(5, 50, "比例定数");
    same_row(0, "という。");
    new_row(3, 50, "(y=3x では 3)");
}

// The incense stick that burns 1 mm every 20 seconds (textbook page 117).
void incense_page() {
    start_page(1600, 1800);
    put_text(7, B1, B2, "P117 燃えた長さは？ ");
    draw_incense_figure();
    wait_key();
    animate_burning();
    new_row(0, 50, "線香に火をつけてからの時間を");
    same_row(3, "x分");
    new_row(0, 50, "燃えた長さを");
    same_row(3, "ymm");
    same_row(0, "とするとき、");
    draw_incense_table();
    draw_general_picture();
    wait_key();
    burn_step_by_step();
    redraw_incense_figure();
    wait_key();
    fill_incense_table();
    incense_conclusions();
    variables_and_definition();
}

// --- The definition page -------------------------------------------------------------------

// The value table of y = 3x for x = 0 to 10, the y values in colour 3.
void draw_y3x_table() {
    set_value_table_anchors(60, B2 + 60);
    table_cell(GY5(11), t0014(11), 60, 0, 15, 0, "x");
    counted_loop(A1, 0, 10, [] { table_cell(GY5(12) + 60 * A1, t0014(11), 60, 0, 15, 0, printable_number(A1)); });
    table_cell(GY5(11), t0014(12), 60, 0, 15, 0, "y");
    counted_loop(A1, 0, 10, [] {
        table_cell(GY5(12) + 60 * A1, t0014(12), 60, 0, 15, 3, printable_number(3 * A1));
        YI1 = DSM1;
        B2 = DSM2;
    });
}

// The definition of proportion, from the table of y = 3x.
void definition_page() {
    start_page(1760, 1800);
    put_text(7, B1, B2, "y=3x");
    draw_y3x_table();
    wait_key();
    read_table_properties("2倍,3倍,…となる", "② x≠0のとき、ﾀy/xﾀの値は？", "どこも 3");
    new_row(5, 70, "<比例の関係とその性質>");
    wait_key();
    proportion_definition_row(50);
    wait_key();
    constant_name_row(50);
    wait_key();
    constant_named();
    same_row(3, "(y=3x では 3)");
    wait_key();
    doubling_row(50);
    wait_key();
    quotient_row(70);
}

// --- Question 1: which formulas are proportions --------------------------------------------

void formula_choice_page() {
    static constexpr FormulaVerdict verdicts[] = {
        {"①　", "○", "5"}, {"②　", "×", ""}, {"③　", "○", "2"}, {"④　", "○", "ﾀ1/2ﾀ"}, {"⑤　", "×", ""},
    };
    formula_verdicts_page("Q1 yがxに比例するのはどれですか。比例定数も答えなさい。",
                          "①y=5x ,②y=ﾀ3/xﾀ ,③ﾀy/xﾀ=2 ,④y=ﾀx/2ﾀ ,⑤y=3x^2",
                          "y=ax か　ﾀy/xﾀ=a の形をしていればよい。", verdicts);
}

// --- Question 2: the area of a 4 cm high rectangle -----------------------------------------

void draw_area_rectangle() {
    draw_page_grid(920, 150, 4, 3, 60, 15);
    set_grid_point(5, 0, 2);
    set_grid_point(6, 0, 0);
    set_grid_point(7, 4, 0);
    set_grid_point(8, 4, 2);
    rt::runtime().set_draw_width(5);
    outline_figure_points(5, 4);
    dimension_mark(GY5(5), t0014(5), GY5(8), t0014(8), 3, -1, 5, 20, "xcm");
    dimension_mark(GY5(5), t0014(5), GY5(6), t0014(6), 3, 1, 10, 20, "4cm");
    put_label(3, GY5(5) + 60, t0014(5) + 30, "ycm^2");
}

void rectangle_area_page() {
    start_page(1760, 1800);
    draw_area_rectangle();
    put_text(3, B1, B2, "Q2 次の場合yはxに比例しますか。また、比例定数も答えなさい。");
    new_row(0, 50, " 縦が4cm,横がxcm の長方形の面積をycm^2 とするとき");
    wait_key();
    new_row(7, 70, "<考え方>");
    new_row(3, 50, "式に表し、y=ax の形かどうかを調べる。");
    wait_key();
    new_row(0, 70, "y=4*x で　");
    same_row(3, "y=4x だから");
    same_row(5, "yはxに比例する。");
    new_row(0, 50, "　比例定数は、");
    wait_key();
    same_row(5, "4");
    same_row(3, "(縦の長さ)");
    wait_key();
    new_row(7, 80, "教科書P118 問1　をやろう。");
}

// --- Exercise 1: the answers -----------------------------------------------------------------

void area_answers_page() {
    triangle_exercise_answers_page({.gap = 50,
                                    .conclusion = "yはxに比例する。",
                                    .first_formula = "y=120x だから",
                                    .first_constant = "120",
                                    .height_label = "xcm",
                                    .base_label = "8cm",
                                    .area_label = "ycm^2",
                                    .second_working = "(2) y=8*x*ﾀ1/2ﾀ",
                                    .second_formula = " y=4x だから",
                                    .second_constant = "4"});
}

void show_aim_proportion_definition() {
    draw_aim({"1 線香の燃えた時間と長さから、比例の関係を調べよう。", "2 比例の関係を式に表そう。"});
}

}  // namespace

void definition_section() {
    show_aim_proportion_definition();
    static constexpr Routine pages[] = {incense_page, definition_page, formula_choice_page, rectangle_area_page,
                                        area_answers_page};
    section_submenu_loop(" ①P117　②定義　③Q1　④Q2　⑤問１　⑥終了", pages);
}

}  // namespace linora
