// Section 4, the review answers of page 142: one page per entry, exercises 1 to 9.
#include "framework/runtime/runtime.h"
#include "framework/shell/key_waits.h"
#include "framework/shell/page_rows.h"
#include "lessons/funcora/page_parts.h"
#include "lessons/funcora/sections.h"

namespace funcora {
using namespace fw;

namespace {

// An answer page's start: the cleared window at draw width 3 and its heading with `number`.
void open_check_page(const Text& number) {
    open_page(1760, 1800, 40, 30, 3);
    check_heading(number);
}

// An exercise-number cell on a row of its own, `gap` below the current row, at the margin.
void number_row(Num gap, const Text& number) {
    B2 += gap;
    number_cell(B1, B2, number);
}

}  // namespace

// Exercise 1: which relations are functions, proportions and inverse proportions.
void check_answer_page_1() {
    open_check_page("1");
    new_row(0, 50, "yがxの関数であるもの… ");
    same_row(5, "(ｱ),(ｲ),(ｴ) ");
    new_row(0, 50, "(ｱ) y=80x ");
    new_row(0, 60, "(ｲ) y=1000-x");
    new_row(0, 60, "(ｳ) 気温を決めても、降水量はただ１つに決まらない。");
    new_row(0, 70, "(ｴ) y=ﾀ10/xﾀ ");
    new_row(0, 90, "yがxに比例するもの… ");
    same_row(5, "(ｱ)");
    new_row(0, 60, "yがxに反比例するもの… ");
    same_row(5, "(ｴ)");
}

// Exercises 2 to 5: ranges as inequalities, a proportion and an inverse proportion
// recognised, and how y changes when x doubles, triples.
void check_answer_page_2_to_5() {
    open_page(1760, 1800, 40, 30, 5);
    title_cell(B1, B2, "学びをたしかめよう");
    number_row(50, "2");
    new_row(3, 50, "(1)");
    same_row(0, "3より大きい");
    new_row_at(5, 94, 50, "x>3");
    new_row(3, 60, "(2)");
    same_row(0, "-2以上5以下");
    new_row_at(5, 94, 50, "-2≦x≦5");
    wait_key();
    number_row(50, "3");
    new_row(0, 50, "yをxの式で表すと ");
    same_row(3, "y=3x");
    new_row(0, 50, "だから、yはxに比例する。");
    new_row(0, 50, "比例定数は、");
    same_row(3, "3");
    wait_key();
    B1 = 600;
    B2 = 30;
    rt::runtime().set_draw_width(5);
    number_row(0, "4");
    new_row(0, 50, "yをxの式で表すと ");
    same_row(3, "y=ﾀ100/xﾀ");
    new_row(0, 60, "だから、yはxに反比例する。");
    new_row(0, 50, "比例定数は、");
    same_row(3, "100");
    wait_key();
    number_row(50, "5");
    new_row(3, 50, "(1)");
    same_row(0, "比例の関係 y=ax");
    new_row_at(3, 654, 50, "yの値も2倍,3倍,4倍,…となる。");
    new_row(3, 80, "(2)");
    same_row(0, "反比例の関係 y=ﾀa/xﾀ");
    new_row_at(3, 654, 70, "yの値はﾀ1/2ﾀ倍,ﾀ1/3ﾀ倍,ﾀ1/4ﾀ倍,…となる。");
}

// Exercise 6: formulas from one pair, proportions on the first screen, inverse ones on the next.
void check_answer_page_6() {
    open_check_page("6");
    draw_lines({
        line_at(40, 80, 3, "(1)"),
        line_at(40, 130, 0, "yはxに比例するから、"),
        line_at(40, 180, 0, "求める式を y=axとする。"),
        line_at(40, 230, 0, "x=2,y=6 を代入して"),
        line_at(40, 280, 0, "6=2a"),
        line_at(40, 360, 0, "a=ﾀ6/2ﾀ"),
        line_at(40, 420, 0, "a=3"),
        line_at(67, 480, 5, "答 y=3x"),
        line_at(600, 80, 3, "(2)"),
        line_at(600, 130, 0, "yはxに比例するから、"),
        line_at(600, 180, 0, "求める式を y=axとする。"),
        line_at(600, 230, 0, "x=-2,y=4 を代入して"),
        line_at(600, 280, 0, "4=-2a"),
        line_at(600, 360, 0, "a=ﾀ4/-2ﾀ"),
        line_at(600, 420, 0, "a=-2"),
        line_at(627, 480, 5, "答 y=-2x"),
    });
    wait_key();
    open_check_page("6");
    draw_lines({
        line_at(40, 80, 3, "(3)"),
        line_at(40, 130, 0, "yはxに反比例するから、"),
        line_at(40, 200, 0, "求める式を y=ﾀa/xﾀとする。"),
        line_at(40, 260, 0, "x=2,y=6 を代入して"),
        line_at(40, 330, 0, "6=ﾀa/2ﾀ"),
        line_at(40, 390, 0, "a=6*2"),
        line_at(40, 450, 0, "a=12"),
        line_at(67, 530, 5, "答 y=ﾀ12/xﾀ"),
        line_at(600, 80, 3, "(4)"),
        line_at(600, 130, 0, "yはxに反比例するから、"),
        line_at(600, 200, 0, "求める式を y=ﾀa/xﾀとする。"),
        line_at(600, 260, 0, "x=-2,y=4 を代入して"),
        line_at(600, 330, 0, "4=ﾀa/-2ﾀ"),
        line_at(600, 390, 0, "a=4*(-2)"),
        line_at(600, 450, 0, "a=-8"),
        line_at(627, 530, 5, "答 y=-ﾀ8/xﾀ"),
    });
}

// Exercise 7: the points A to E on a -5..5 grid and the coordinates of C, D and E.
void check_answer_page_7() {
    open_check_page("7");
    draw_graph_axes(680, 50, -5, 5, -5, 5, 1, 1, 40, 1, 0);
    draw_point(4, -1, 8, 5, " A");
    draw_point(-3, 0, 8, 5, " B");
    draw_point(1, 3, 8, 3, " C");
    draw_point(-4, -4, 8, 3, " D");
    draw_point(0, -2, 8, 3, " E");
    draw_lines({
        line_at(121, 90, 5, "C(1,3)"),
        line_at(121, 144, 5, "D(-4,-4)"),
        line_at(121, 198, 5, "E(0,-2)"),
    });
}

// Exercise 8: four formulas on a -8..8 grid, then their graphs.
void check_answer_page_8() {
    open_check_page("8");
    rt::runtime().set_draw_width(5);
    draw_graph_axes(520, 80, -8, 8, -8, 8, 1, 1, 30, 3, 0);
    draw_lines({
        line_at(121, 100, 0, "(1) y=-4x "),
        line_at(121, 170, 0, "(2) y=ﾀ1/2ﾀx "),
        line_at(121, 240, 0, "(3) y=ﾀ8/xﾀ "),
        line_at(121, 310, 0, "(4) y=-ﾀ8/xﾀ "),
    });
    wait_key();
    draw_graph(3, -4, 0, 3, "(1)");
    draw_graph(3, 0.5f, 0, 3, "(2)");
    draw_graph(1, 8, 0, 3, "(3)");
    draw_graph(1, -8, 0, 3, "(4)", 0, 60);
}

// Exercise 9: the weight of paper by its number of sheets.
void check_answer_page_9() {
    open_check_page("9");
    draw_lines({
        line_at(40, 90, 3, "(1)"),
        continued(0, "この紙の重さは枚数に比例するから"),
        line_at(121, 140, 0, "求める式を y=axとする。"),
        line_at(121, 190, 0, "x=500,y=2000 を代入して"),
        line_at(121, 240, 0, "2000=500a"),
        line_at(121, 320, 0, "a=ﾀ2000/500ﾀ"),
        line_at(121, 380, 0, "a=4"),
        line_at(148, 440, 5, "答 y=4x"),
        line_at(694, 80, 3, "(2)"),
        continued(0, "y=4x に、"),
        line_at(694, 130, 0, "x=125 を代入して"),
        line_at(694, 180, 0, "y=4*125"),
        line_at(694, 240, 0, " =500"),
        line_at(721, 300, 5, "答 500g"),
    });
}

}  // namespace funcora
