// Section 3, using inverse proportion: the microwave oven's heating time.
#include "framework/figures/page_figures.h"
#include "framework/shell/key_waits.h"
#include "framework/shell/page_rows.h"
#include "lessons/funcora/page_parts.h"
#include "lessons/funcora/sections.h"

namespace funcora {
using namespace fw;

namespace {

// One body row of the heating-time table: the texts of A1_s(11) and A1_s(12) in the cells
// between the column anchors GY5(11 to 13), at the row top t0014(row).
void draw_heating_row(int row, const Text& output, const Text& time) {
    A1_s(11) = output;
    A1_s(12) = time;
    for (int i = 11; i <= 12; ++i) table_cell(GY5(i), t0014(row), GY5(i + 1) - GY5(i), 3, 15, 0, A1_s(i));
}

// The textbook's heating times, to the right of the text, its top 60 below the current row.
void draw_heating_table() {
    GY5(11) = 880;
    GY5(12) = 1030;
    GY5(13) = 1210;
    for (int k = 11; k <= 13; ++k) t0014(k) = B2 + 60 + 50 * (k - 11);
    table_cell(GY5(11), t0014(11), GY5(13) - GY5(11), 3, 13, 0, "温める時間のめやす");
    draw_heating_row(12, "500W", "5分");
    draw_heating_row(13, "1000W", "2分30秒");
}

}  // namespace

// P140 microwave: y = a/x from the table, questions 6 and 7.
void microwave_page() {
    open_page(1320, 1300, 30, 15, 5);
    put_text(0, B1, B2, "電子レンジで食品が温まるまでの時間は、電子レンジの出力に反比例する。");
    new_row(0, 60, "出力を");
    same_row(3, "xW");
    same_row(0, ",時間を");
    same_row(3, "y秒");
    same_row(0, "とすると、");
    same_row(3, "y=ﾀa/xﾀ");
    same_row(0, "と表すことができる。");
    draw_heating_table();
    wait_key();
    new_row(7, 60, "Q ");
    same_row(0, "表の");
    same_row(3, "500W,5分");
    same_row(0, "から、");
    same_row(3, "aの値を求めよう。");
    wait_key();
    new_row_at(0, 66, 60, "y=ﾀa/xﾀ に x=500,y=");
    wait_key();
    same_row(0, "300 を代入して");
    wait_key();
    new_row_at(0, 66, 70, "300=ﾀa/500ﾀ ");
    same_row(3, "a=");
    wait_key();
    same_row(3, "150000");
    wait_key();
    same_row(5, "y=ﾀ150000/xﾀ", 30);
    wait_key();
    new_row(7, 60, "問6 ");
    same_row(3, "600Wの出力で温めるときの時間は? ");
    wait_key();
    same_row(0, "x=600 を代入して");
    GY3(1) = B2;
    wait_key();
    new_row_at(0, 66, 70, "y=ﾀ150000/600ﾀ=");
    wait_key();
    same_row(0, "250(秒) だから ");
    wait_key();
    same_row(5, "4分10秒");
    wait_key();
    new_row(7, 60, "問7 ");
    same_row(3, "600Wの出力で2分30秒温める食品を、1000Wの出力で");
    new_row_at(3, 66, 60, "温めるときの時間は? ");
    wait_key();
    same_row(0, "y=ﾀa/xﾀ に x=600,y=150 を代入して");
    wait_key();
    new_row_at(0, 66, 70, "150=ﾀa/600ﾀ ");
    same_row(3, "a=");
    wait_key();
    same_row(3, "90000");
    wait_key();
    same_row(5, "y=ﾀ90000/xﾀ", 30);
    wait_key();
    // The problem statement and the working for a go; the table and question 6 on stay.
    erase_box(0, 0, 1320, 127);
    erase_box(0, 0, 840, GY3(1));
    B1 = 30;
    B2 = 15;
    put_text(0, 66, B2, "x=1000 を代入して");
    wait_key();
    new_row_at(0, 66, 65, "y=ﾀ90000/1000ﾀ=");
    wait_key();
    same_row(0, "90(秒) だから ");
    wait_key();
    same_row(5, "1分30秒");
}

}  // namespace funcora
