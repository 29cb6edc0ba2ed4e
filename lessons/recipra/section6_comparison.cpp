// The pages of section 6 of the inverse-proportion lesson: proportion and inverse proportion
// compared in their tables, formulas and graphs.
#include "framework/figures/figure_globals.h"
#include "framework/runtime/runtime.h"
#include "framework/shell/key_waits.h"
#include "framework/text/number_texts.h"
#include "framework/shell/program.h"
#include "lessons/recipra/page_parts.h"
#include "lessons/recipra/recipra_globals.h"
#include "lessons/recipra/sections.h"

namespace recipra {
using namespace fw;

namespace {

// --- The two value tables ------------------------------------------------------------------

// A cell of the tables: 44 wide, black frame, white fill, text in colour 3, drawn in the width
// the page found.
void compare_cell(Num x, Num top, const Text& text) { table_cell(x, top, 44, 0, 15, 3, text); }

// One row from x = 44: its header, "…", a cell for each x from 0 to 3 and a closing "…".
void draw_compare_row(Num top, const Text& header, Text (*value)(Num)) {
    compare_cell(44, top, header);
    compare_cell(DSM1, top, "…");
    counted_loop(A1, 0, 3, [&] { compare_cell(DSM1, top, value(A1)); });
    compare_cell(DSM1, top, "…");
}

Text twice_x(Num x) { return printable_number(2 * x); }
Text six_over_x(Num x) { return inverse_value_text(6, x); }

// A new row of the right-hand column, indented by 44.
void indented_row(Num colour, Num gap, const Text& text) { put_text(colour, B1 + 44, B2 + gap, text); }

// One formula found by substitution, a key after each step: what is substituted into which
// form, the equation on a row `gap` below, then the constant and the formula after it.
void worked_substitution(const Text& substitution, Num gap, const Text& equation, const Text& constant,
                         const Text& formula) {
    new_row(0, 90, substitution);
    wait_key();
    new_row(0, gap, equation);
    wait_key();
    same_row(0, constant);
    wait_key();
    same_row(3, formula);
    wait_key();
}

// A question on a new row answered for ① the proportion and, on an indented row `gap` below
// the first answer, for ② the inverse proportion, a key before each answer.
void answer_for_both(const Text& question, const Text& proportion_answer, Num gap, const Text& inverse_answer) {
    new_row(0, 70, question);
    indented_row(0, 50, "①");
    wait_key();
    same_row(3, proportion_answer);
    indented_row(0, gap, "②");
    wait_key();
    same_row(3, inverse_answer);
}

// --- The figure of the graphs page ---------------------------------------------------------

// Axes from -6 to 6 at 30 px per unit, and the graphs ア y=6/x, イ y=x+1 and ウ y=2x. The page
// sets no draw width: the dots take the one the last page left.
void draw_three_graphs_figure() {
    draw_square_axes(748, 100, 6, 30, 0);
    draw_graph(1, 6, 0, 3, "ア", 0, -40);
    draw_graph(3, 1, 1, 0, "イ");
    draw_graph(3, 2, 0, 7, "ウ", 0, -30);
}

}  // namespace

// --- The section's pages, in menu order ----------------------------------------------------

// Tables and formulas compared, and how y changes as x grows.
void compare_tables_formulas_page() {
    clear_whole_page();
    B1 = 44;
    B2 = 30;
    put_text(7, B1, B2, "課1 ");
    B2 = 100;
    put_label(0, B1, B2, "①比例");
    draw_compare_row(150, "x", printable_number);
    GY5(1) = DSM1;
    draw_compare_row(200, "y", twice_x);
    B2 = DSM2;
    new_row(0, 70, "②反比例");
    draw_compare_row(320, "x", printable_number);
    draw_compare_row(370, "y", six_over_x);
    B1 = GY5(1) + 44;
    B2 = 30;
    put_text(0, B1, B2, "(1)関数の式は？ ");
    const Num answer_x = YI1 + 44;
    const Num answer_y = B2;
    wait_key();
    worked_substitution("①y=ax にx=1,y=2を代入して", 60, "　2=a*1", "　a=2", "　y=2x");
    worked_substitution("②y=ﾀa/xﾀ にx=1,y=6を代入して", 110, "　6=ﾀa/1ﾀ", "　a=6", "　y=ﾀ6/xﾀ");
    // The answer of question (1) on its own row, each piece where the last one ended.
    put_label(0, answer_x, answer_y, "①");
    put_label(3, DSM1, answer_y, "y=2x");
    put_label(0, DSM1, answer_y, " ②");
    put_text(3, DSM1, answer_y, "y=ﾀ6/xﾀ");
    wait_key();
    rt::runtime().filled_box(GY5(1) + 44, B2 + 60, GY5(1) + 44 + 1760, B2 + 60 + 1800, 15, 15);
    answer_for_both("(2)xが1ずつ増加するとyは？", "2ずつ増加する ", 50, "減少のしかたが一定ではない");
    wait_key();
    answer_for_both("(3)xが２倍、３倍…となると、yは？", "２倍、３倍…となる", 80, "ﾀ1/2ﾀ倍、ﾀ1/3ﾀ倍…となる");
}

// The graphs compared: which graph is which function, and the features of each kind.
void compare_graphs_page() {
    clear_whole_page();
    B1 = 44;
    B2 = 30;
    put_text(7, B1, B2, "課2 ");
    put_label(0, YI1, B2, "①y=2x ②y=ﾀ6/xﾀ ");
    draw_three_graphs_figure();
    new_row(0, 80, "(1)①,②の関数のグラフは？");
    indented_row(0, 50, " ①");
    wait_key();
    same_row(3, "ウ ");
    same_row(0, " ②");
    wait_key();
    same_row(3, "ア");
    wait_key();
    new_row(0, 70, "(2)グラフの特徴は？");
    indented_row(0, 50, "①");
    wait_key();
    same_row(3, "原点を通る直線");
    put_text(0, B1 + 88, B2 + 50, "a>0のとき右上がり");
    wait_key();
    put_text(0, B1 + 88, B2 + 50, "a<0のとき右下がり");
    draw_graph(3, -3, 0, 7, "y=-3x", -88, 0);
    indented_row(0, 50, "②");
    wait_key();
    same_row(3, "双曲線 ");
    same_row(0, "a<0のときは図の位置");
    draw_graph(1, -6, 0, 3, "y=-ﾀ6/xﾀ", -88, 30);
}

}  // namespace recipra
