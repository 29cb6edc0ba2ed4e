// Section 1, recycling: the problem of the towns' paper packs, why the roll count is
// proportional to the weight, question 1 worked on the table, and the discussion task.
#include <array>

#include "framework/figures/figure_globals.h"
#include "framework/figures/page_figures.h"
#include "framework/shell/key_waits.h"
#include "framework/shell/page_rows.h"
#include "lessons/funcora/page_parts.h"
#include "lessons/funcora/sections.h"

namespace funcora {
using namespace fw;

namespace {

// One town of the problem table: its name, its packs' weight and its roll count.
struct Town {
    const char* name;
    const char* weight;
    const char* rolls;
};

void draw_town_row(Num top, const Town& town) {
    table_cell(800, top, 72, 3, 13, 0, town.name);
    table_cell(872, top, 180, 3, 15, 0, town.weight);
    table_cell(1052, top, 180, 3, 15, 0, town.rolls);
}

void draw_town_table_head() {
    table_cell(800, 20, 72, 3, 13, 0, "", 90);
    two_line_table_cell(872, 20, 180, 90, 13, "紙パック", "");
    two_line_table_cell(1052, 20, 180, 90, 13, "トイレット", "ペーパー");
}

// The three known weights over their roll counts, in white cells `height` high between the
// value-column edges GY5(12 to 15), on the rows whose tops are t0014(11) and t0014(12).
void draw_recycling_values(Num height) {
    constexpr std::array<std::array<const char*, 3>, 2> kValues = {
        {{"1800", "3600", "5400"}, {"9000", "18000", "27000"}}};
    for (int row = 0; row < 2; ++row) {
        for (int k = 12; k <= 14; ++k) {
            table_cell(GY5(k), t0014(11 + row), GY5(k + 1) - GY5(k), 3, 15, 0,
                       kValues[static_cast<std::size_t>(row)][static_cast<std::size_t>(k - 12)], height);
        }
    }
}

// The two-row table of the three known weights and roll counts, 150 below the current row:
// its column edges in GY5(11 to 15), its row edges in t0014(11 to 13).
void draw_recycling_table() {
    const Num top = B2 + 150;
    GY5(11) = 480;
    for (int k = 12; k <= 15; ++k) GY5(k) = 780 + 150 * (k - 12);
    for (int k = 11; k <= 13; ++k) t0014(k) = top + 90 * (k - 11);
    two_line_table_cell(GY5(11), t0014(11), 300, 90, 13, "紙ﾊﾟｯｸの", "重さ(kg)");
    two_line_table_cell(GY5(11), t0014(12), 300, 90, 13, "ﾄｲﾚｯﾄﾍﾟｰﾊﾟｰ", "の個数(個)");
    draw_recycling_values(90);
}

// A dotted arc from the middle of value column 1 to the middle of value column `column`, on
// the table's top edge (bulging up) or its bottom edge (bulging down); the label is shifted
// `shift` px to the right.
void ratio_arc(int column, bool top, Num bulge, Num dot_step, Num colour, const Text& label, Num shift) {
    const Num y = top ? t0014(11) : t0014(13);
    CCC3 = 0;
    EX = shift;
    dimension_mark(GY5(12) + 75, y, GY5(column) + 75, y, colour, top ? -1 : 1, dot_step, bulge, label);
}

}  // namespace

// P137: the towns' paper packs and toilet-paper rolls, and how to find D's and E's rolls.
void recycling_problem_page() {
    open_page(1760, 1800, 30, 20, 5);
    put_text(7, B1, B2, "P137");
    same_row(3, "リサイクルすると？");
    new_row(0, 50, "表は、A町,B町,C町から運ばれてきた紙パック");
    new_row(0, 50, "と、できるトイレットペーパーの個数です。");
    draw_town_table_head();
    draw_town_row(110, {"A町", "1800kg", "9000個"});
    draw_town_row(160, {"B町", "5400kg", "27000個"});
    draw_town_row(210, {"C町", "3600kg", "18000個"});
    wait_key();
    new_row(0, 50, "明日、D町,E町からも運ばれてきます。");
    draw_town_row(260, {"D町", "5200kg", "?個"});
    draw_town_row(310, {"E町", "4800kg", "?個"});
    wait_key();
    new_row(7, 60, "Q");
    put_text(3, 66, B2, "D町,E町のトイレットペーパーの個数を");
    new_row_at(3, 66, 50, "求めるには、どうすればよいだろう。");
    wait_key();
    new_row_at(0, 66, 60, "トイレットペーパーの");
    same_row(3, "個数は");
    new_row_at(0, 66, 50, "紙パックの");
    same_row(3, "重さに比例する");
    new_row_at(0, 66, 50, "ことを使って求める。");
    wait_key();
    new_row_at(7, 66, 70, "比例すると考えられるのはなぜ?");
}

// Explain: doubling and tripling the weight doubles and triples the count; the quotient is 5.
void why_proportional_page() {
    open_page(1760, 1800, 30, 20, 5);
    put_text(7, 66, B2, "比例すると考えられるのはなぜ?");
    draw_recycling_table();
    new_row(7, 60, "①");
    wait_key();
    ratio_arc(13, true, -20, 7, 0, "2倍", 0);
    wait_key();
    ratio_arc(13, false, -20, 7, 0, "2倍", 0);
    wait_key();
    ratio_arc(14, true, -70, 4, 3, "3倍", 0);
    wait_key();
    ratio_arc(14, false, -70, 4, 3, "3倍", 50);
    wait_key();
    same_row(0, "重さが2倍、3倍になると、");
    new_row_at(0, 66, 50, "個数も2倍、3倍と");
    new_row_at(0, 66, 50, "なっているから");
    wait_key();
    new_row(7, 60, "②");
    same_row(0, "個数を重さでわると、");
    wait_key();
    // The first quotient stands 21 px left of its column's middle, the others at the middles.
    put_label(7, GY5(12) + 54, t0014(13), "5");
    wait_key();
    put_label(7, GY5(13) + 75, t0014(13), "5");
    wait_key();
    put_label(7, GY5(14) + 75, t0014(13), "5");
    wait_key();
    new_row_at(0, 66, 50, "どこも5 になるから");
    wait_key();
    new_row_at(7, 66, 80, "教科書P138 問1　をやろう。");
}

// Question 1: y = 5x from the table, then question 2's rolls for 5200 kg and 4800 kg.
void recycling_question_page() {
    open_page(1760, 1800, 30, 20, 5);
    put_text(7, B1, B2, "問1 ");
    same_row(3, "xkg");
    same_row(0, "の紙パックから");
    same_row(3, "y個");
    same_row(0, "の");
    new_row(0, 50, "トイレットペーパーができるとする。");
    GY5(11) = 30;
    for (int k = 12; k <= 15; ++k) GY5(k) = 90 + 150 * (k - 12);
    t0014(11) = B2 + 60;
    t0014(12) = t0014(11) + 50;
    table_cell(GY5(11), t0014(11), GY5(12) - GY5(11), 3, 13, 0, "x");
    table_cell(GY5(11), t0014(12), GY5(12) - GY5(11), 3, 13, 0, "y");
    draw_recycling_values(50);
    B2 = t0014(12);
    wait_key();
    new_row(0, 60, "yはxに");
    same_row(3, "比例する");
    same_row(0, "と考えられ、");
    wait_key();
    new_row(3, 50, "y=ax ");
    same_row(0, "とおくことができる。");
    wait_key();
    new_row(3, 50, "x=1800,y=9000");
    same_row(0, "を代入すると");
    wait_key();
    new_row_at(0, 66, 50, "9000=a*1800");
    wait_key();
    new_row_at(0, 66, 50, "1800a=9000");
    wait_key();
    new_row_at(0, 66, 50, "a=5 だから ");
    same_row(5, "y=5x");
    wait_key();
    new_row_at(7, 66, 50, "問2 をやろう。");
    wait_key();
    B2 = 20;
    new_row_at(7, 636, 50, "問2 解答");
    wait_key();
    new_row_at(3, 636, 50, "x=5200");
    same_row(0, "を代入すると");
    wait_key();
    new_row_at(0, 663, 50, "y=5*5200");
    wait_key();
    same_row(5, "=26000(個)");
    wait_key();
    new_row_at(3, 636, 80, "x=4800");
    same_row(0, "を代入すると");
    wait_key();
    new_row_at(0, 663, 50, "y=5*4800");
    wait_key();
    same_row(5, "=24000(個)");
}

// P139 discussion: the weight of packs for 1400 rolls, then the number of packs.
void recycling_discussion_page() {
    open_page(1760, 1800, 30, 20, 5);
    put_text(7, B1, B2, "P139 話しあおう ");
    new_row(3, 50, "30枚で1kg");
    same_row(0, "の紙パックから");
    new_row(3, 50, "1400個");
    same_row(0, "のトイレットペーパーを");
    new_row(0, 50, "つくるには、紙パックは何枚必要?");
    wait_key();
    new_row(7, 70, "①");
    same_row(3, "必要な紙パックの重さは?");
    wait_key();
    new_row_at(3, 66, 50, "y=5x");
    same_row(0, "に");
    wait_key();
    same_row(3, "y=1400");
    same_row(0, "を代入して");
    wait_key();
    new_row_at(0, 66, 50, "1400=5x");
    wait_key();
    new_row_at(0, 66, 50, "5x=1400  ");
    wait_key();
    new_row_at(3, 66, 50, "x=280(kg)");
    wait_key();
    B2 = 20;
    new_row_at(7, 600, 50, "②");
    same_row(3, "必要な紙パックの枚数は?");
    wait_key();
    new_row_at(3, 636, 50, "a枚");
    same_row(0, "必要とすると");
    new_row_at(0, 636, 50, "30:1=");
    wait_key();
    same_row(0, "a:280");
    wait_key();
    new_row_at(0, 636, 50, "a=30*280");
    wait_key();
    same_row(5, "=8400(枚)");
}

}  // namespace funcora
