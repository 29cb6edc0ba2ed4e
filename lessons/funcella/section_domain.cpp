// Section 3: domains, written with inequality signs and shown on number lines.
#include "framework/figures/figure_globals.h"
#include "framework/figures/figures.h"
#include "framework/shell/page_rows.h"
#include "framework/shell/key_waits.h"
#include "framework/shell/program.h"
#include "lessons/funcella/funcella_globals.h"
#include "lessons/funcella/number_line_figures.h"
#include "lessons/funcella/sections.h"

namespace funcella {

using fw::put_text;
using fw::wait_key;

namespace {

// An inequality written on its row (in colour 3 unless given) and drawn on a short number line `gap` px after the text.
// A ray ends at `a` (filled when `filled`): to the right for ">". An interval runs from `a` to
// `b`, each end filled when its flag is set.
struct Inequality {
    Num y;
    const char* text;
    Num gap;
    const char* a;
    const char* direction_or_b;
    bool interval;
    bool a_filled;
    bool b_filled;
};

void write_inequality(Num x, const Inequality& row, Num colour = 3) {
    put_text(colour, x, row.y, row.text);
    fw::FY = YI1 + row.gap;
    fw::YG = row.y;
    R_s = row.a;
    PP1_s = row.direction_or_b;
    if (row.interval) {
        D_s = Text(row.a_filled ? "=" : "");
        AAA_s = Text(row.b_filled ? "=" : "");
        draw_interval_on_number_line();
    } else {
        GX3_s = Text(row.a_filled ? "=" : "");
        draw_ray_on_number_line();
    }
}

void show_aim_domain() {
    fw::clear_whole_page();
    fw::draw_aim({"変域の表し方を知り、不等号を使って変域を表そう。"}, 0);
}

void start_domain_page(Num width, Num height) {
    fw::start_page(width, height);
    B1 = 38;
}

// The review: five relations written with inequality signs, each with its ray.
void inequality_review_page() {
    start_domain_page(1600, 1800);
    put_text(3, 38, 30, "復習 次の数量の関係を不等号を使って表しなさい。");
    put_text(0, 38, 80, "① xは0より大きい　　　② xは0より小さい");
    put_text(0, 38, 130, "③ xは5以上　　　　　　④ xは5以下");
    put_text(0, 38, 180, "⑤ xは-2未満");
    wait_key();
    const Inequality answers[] = {
        {250, "① x>0", 40, "0", ">", false, false, false},
        {320, "② x<0", 32, "0", "<", false, false, false},
        {390, "③ x≧5", 32, "5", ">", false, true, false},
        {460, "④ x≦5", 32, "5", "<", false, true, false},
        {530, "⑤ x<-2", 32, "-2", "<", false, false, false},
    };
    for (const Inequality& answer : answers) {
        write_inequality(38, answer);
        if (&answer != &answers[4]) wait_key();
    }
}

// The empty (or filled) answer box of the domain page, after "③右のxの変域は、".
void domain_answer_box(const Text& answer) {
    fw::YMOTO = 5;
    fw::NO = 3;
    fw::TKAI2 = 13;
    fw::X8 = 50;
    fw::TANI = 180;
    fw::DSM1 = answer_box_x + 4;
    fw::DSM2 = answer_box_y;
    fw::A_s = answer;
    fw::draw_table_cell_around_text();
}

// The domain: its definition, the point moved along 0 to 10, and example 3.
void domain_page() {
    start_domain_page(1600, 1800);
    put_text(5, 38, 30, " <変域>");
    put_text(0, 38, 80, "①変数のとる値の範囲のこと");
    put_text(0, 38, 130, "②不等号を使って表す。");
    put_text(0, 38, 180, "③右のxの変域は、");
    answer_box_x = YI1;
    answer_box_y = B2;
    domain_answer_box("");
    fw::TATE = 680;
    fw::t0001 = 150;
    fw::FY = fw::TATE + 90;
    draw_domain_number_line();
    move_point_with_arrow_keys();
    domain_answer_box("0<x≦10");
    put_text(0, 38, 230, "　（0より大きく10以下）");
    right_column_y = B2;
    wait_key();
    put_text(3, 38, 280, "例3 次の変域を不等号を");
    put_text(3, 38 + 102, 330, "使って表しなさい。");
    put_text(0, 38, 380, "① xの変域は、-2より大きい");
    put_text(0, 38, 430, "② xの変域は、5未満");
    put_text(0, 38, 480, "③ yの変域は、5以下");
    put_text(0, 38, 530, "④ xの変域は、3より大きく9以下");
    put_text(0, 38, 580, "⑤ yの変域は、3以上9以下");
    B1 = 680;
    B2 = right_column_y;
    wait_key();
    const Num y = right_column_y;
    const Inequality answers[] = {
        {y, "① x>-2", 32, "-2", ">", false, false, false},
        {y + 70, "② x<5", 32, "5", "<", false, false, false},
        {y + 140, "③ y≦5", 32, "5", "<", false, true, false},
        {y + 210, "④ 3<x≦9", 32, "3", "9", true, false, true},
        {y + 280, "⑤ 3≦y≦9", 32, "3", "9", true, true, true},
    };
    for (const Inequality& answer : answers) {
        write_inequality(B1, answer);
        wait_key();
    }
    put_text(7, B1 - 120, B2 + 80, "教科書P116 問4をやろう。");
}

// The answer to question 4: 3≦x<10 on a number line.
void question4_answer_page() {
    fw::start_page(1320, 1300);
    put_text(3, 40, 30, "問4 解答");
    write_inequality(40, {100, "3≦x<10", 32, "3", "10", true, true, false}, 5);
}

}  // namespace

void domain_section() {
    show_aim_domain();
    static constexpr fw::Routine pages[] = {inequality_review_page, domain_page, question4_answer_page};
    fw::section_submenu_loop("①復習　②変域　③問４　④終了", pages);
}

}  // namespace funcella
