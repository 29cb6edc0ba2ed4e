// Section 1: the small box folded from a 16 cm sheet, variables and the meaning of a function.
#include <vector>

#include "framework/figures/page_figures.h"
#include "framework/shell/page_rows.h"
#include "framework/runtime/runtime.h"
#include "framework/shell/key_waits.h"
#include "framework/shell/program.h"
#include "framework/text/number_texts.h"
#include "lessons/funcella/box_figures.h"
#include "lessons/funcella/funcella_globals.h"
#include "lessons/funcella/page_parts.h"
#include "lessons/funcella/sections.h"

namespace funcella {

using namespace fw;

namespace {

// Texts revealed one fragment per key: a row label, then fragments continuing the row.
struct RevealedRow {
    Num y;
    const char* label;
    std::vector<const char*> fragments;
};

void reveal_rows(const std::vector<RevealedRow>& rows) {
    for (const RevealedRow& row : rows) {
        wait_key();
        put_text(7, 40, row.y, row.label);
        for (const char* fragment : row.fragments) {
            wait_key();
            same_row(0, fragment);
        }
    }
}

void show_aim_function_meaning() {
    clear_whole_page();
    draw_aim({"変数と関数の意味を理解しよう。"}, 0);
}

// The cut-square page: the sheet and the folded box for cut sides 0 to 8, one per answer,
// then the quantities that change with the cut side.
void box_cut_square_page() {
    clear_whole_page();
    put_text(0, 40, 30, "P113 ");
    same_row(3, "切り取る正方形の1辺の長さが変わると、ともなって、何が変わる？");
    LT2(1) = 40;
    GY3(1) = 250;
    TKAI1 = 0;
    repeat_until_next_step([] {
        CCC2_s = printable_number(TKAI1);
        KIRITORI = TKAI1;
        draw_box_net_large();
        if (KIRITORI > 0 && KIRITORI < 8) draw_folded_box();
        ask_next_step();
        TKAI1 = TKAI1 == 8 ? 0 : TKAI1 + 1;
    });
    reveal_rows({
        {80, "長さ…", {"底面の1辺", ",底面のまわり", ",底面の対角線", ",高さ など"}},
        {130, "面積…", {"底面", ",側面1つ", ",側面全体", ",切り取った面 など"}},
        {180, "体積…", {"はこの容積"}},
    });
}

// One net of the base-side page at (800, 200) with its cut side and base side marked; the
// base side's label is given apart, so that a placeholder can stand for the number.
void base_side_net(Num k, const Text& base_label) {
    draw_box_net_at(800, 200, k, "");
    U_s_arr(11) = printable_number(k);
    V_s(11) = printable_number(16 - 2 * k);
    mark_cut_side(5 + 25 / k, U_s_arr(11) + "cm");
    mark_base_side(5 + 25 / (8 - k), base_label);
}

void mark_base_side_of(Num k) { mark_base_side(5 + 25 / (8 - k), V_s(11) + "cm"); }

// Erases the figure: everything right of x 769 and below y 200, the cut side's label of the
// 1 cm net included, which is centred on x 810 and begins at x 769.5, left of the net's area.
void erase_net_area() { rt::runtime().filled_box(769, 200, 780 + 1600, 200 + 1800, 15, 15); }

// A question worked on the net: the base side's number left blank, then the answer written
// after the question and the number put into its place.
void work_base_side(Num k, const Text& placeholder, Num answer_entry, const Text& answer) {
    base_side_net(k, placeholder);
    wait_key();
    put_label(3, LT2(answer_entry), GY3(answer_entry), answer);
    mark_base_side_of(k);
    wait_key();
}

// A question row whose answer goes 20 px after its end, into entry `entry` of LT2()/GY3().
void question_row(Num y, const char* number, const char* question, Num entry) {
    put_text(7, 30, y, number);
    same_row(0, question);
    LT2(entry) = YI1 + 20;
    GY3(entry) = y;
}

// The base-side page: the base side for cut sides 2 and 7, then 1 to 7; one value decides
// the other.
void base_side_page() {
    start_page(1600, 1800);
    put_text(7, 30, 20, "P114 ひろげよう ");
    same_row(3, "箱づくりで、切り取る正方形の1辺の長さが、");
    question_row(70, "①", "2cmのとき、底面の正方形の1辺の長さは?", 11);
    question_row(120, "②", "7cmのとき、底面の正方形の1辺の長さは?", 12);
    // The placeholders have as many blanks as the base side has digits.
    work_base_side(2, "  cm", 11, "16-4=12(cm)");
    erase_net_area();
    work_base_side(7, " cm", 12, "16-14=2(cm)");
    put_text(0, 30, 180, "切り取る正方形の1辺の長さを決めると、");
    put_text(0, 30, 230, "底面の正方形の1辺の長さは");
    wait_key();
    for (Num k = 1; k <= 7; ++k) {
        erase_net_area();
        base_side_net(k, printable_number(16 - 2 * k) + "cm");
        wait_key();
    }
    same_row(5, "ただ1つに決まる。");
    wait_key();
    put_text(7, 30, 290, "Q ");
    same_row(3, "次の数量は何を決めると決まりますか。");
    put_text(3, 30, 340, "①");
    same_row(0, "面積が24cm^2の長方形の横の長さ");
    wait_key();
    put_text(5, 66, 390, "縦の長さ");
    wait_key();
    same_row(3, "横の長さがただ1つに決まる。", 34);
    wait_key();
    put_text(3, 30, 440, "②");
    const Num bucket_x = YI1;
    same_row(0, "10L入るバケツに、");
    put_text(0, bucket_x, 490, "水を入れたときの水の深さ");
    wait_key();
    put_text(5, 66, 540, "水の量");
    wait_key();
    same_row(3, "水の深さがただ1つに決まる。", 34);
}

// The function-definition page: the table of the base side y against the cut side x filled
// beside the net, then the definitions of a variable and a function.
void function_definition_page() {
    start_page(1600, 1800);
    put_text(0, 30, 20, "小物入れの箱で、切り取る正方形の1辺の長さを");
    same_row(3, "xcm");
    put_text(0, 30, 70, "箱の底面の1辺の長さを");
    same_row(3, "ycm");
    same_row(0, "とするとき、");
    GY5(11) = 30;
    GY5(12) = 182;
    t0014(11) = 130;
    t0014(12) = 180;
    t0014(13) = 240;
    LT2(12) = 182;
    GY3(12) = 180;
    table_row(30, 130, "x(cm)", 15, 60, counting_texts(1, 7), 15, 0);
    table_row(30, 180, "y(cm)", 13, 60, empty_texts(7), 13, 5);
    draw_box_net_at(800, 200, 4, "");
    mark_cut_side(5, "xcm");
    mark_base_side(5, "ycm");
    wait_key();
    for (Num x = 1; x <= 7; ++x) {
        draw_box_net_at(800, 200, x, "x=" + printable_number(x));
        mark_base_side(5, "ycm");
        wait_key();
        X_s(1) = printable_number(16 - 2 * x);
        table_cell(LT2(12) + 60 * (x - 1), GY3(12), 60, 3, 13, 5, X_s(1));
        wait_key();
    }
    put_text(5, 30, t0014(13) + 10, "1 変数");
    put_text(0, 84, 300, "いろいろな値をとる文字");
    same_row(3, "(上のx,y)");
    wait_key();
    put_text(5, 30, 370, "2　yはxの関数である");
    put_text(0, 84, 420, "2つの変数x,yにおいて、");
    put_text(0, 84, 470, "xの値を決めると、それにともなって");
    put_text(0, 84, 520, "yの値が");
    same_row(3, "ただ1つ");
    same_row(0, "に決まるとき");
    wait_key();
    put_text(3, 30, 600, "教科書P115 問1をやろう。");
}

// A line of an answer: its fragments' colours and texts; those after the first continue the row.
using AnswerLine = std::vector<std::pair<Num, const char*>>;

// One answer of question 1: its label at x 40 and its lines at x 128, 50 px apart.
void answer(Num y, const char* label, const std::vector<AnswerLine>& lines) {
    put_text(3, 40, y, label);
    for (const AnswerLine& line : lines) {
        put_text(line.front().first, 128, y, line.front().second);
        for (std::size_t k = 1; k < line.size(); ++k) same_row(line[k].first, line[k].second);
        y += 50;
    }
}

// The answers of question 1: which of three pairs of quantities make y a function of x.
void question1_answer_page() {
    start_page(1320, 1300);
    put_text(3, 128, 30, "問1 解答");
    answer(90, "(ア)", {
                           {{0, "(横の長さycm)=12cm-(縦の長さxcm) だから"}},
                           {{0, "xが変わればyも変わり、"}, {3, "yの値がただ１つに決まる。"}},
                           {{0, "したがって、"}, {5, "yはxの関数である。"}},
                       });
    wait_key();
    answer(250, "(イ)", {
                            {{0, "周の長さxcmが12cmのとき、"}},
                            {{0, "横の長さ8cm,縦の長さ4cm,面積yは32cm^2"}},
                            {{0, "や横の長さ9cm,縦の長さ3cm,面積yは27cm^2　などがある。"}},
                            {{0, "xが変わればyも変わるが、"}, {3, "yの値がただ１つに決まらない。"}},
                            {{0, "したがって、"}, {5, "yはxの関数ではない。"}},
                        });
    wait_key();
    answer(510, "(ウ)", {
                            {{0, "(円の面積ycm^2)=(半径xcm)*(半径xcm) だから"}},
                            {{0, "xが変わればyも変わり、"}, {3, "yの値がただ１つに決まる。"}},
                            {{0, "したがって、"}, {5, "yはxの関数である。"}},
                        });
}

}  // namespace

void box_and_function_section() {
    show_aim_function_meaning();
    static constexpr Routine pages[] = {box_cut_square_page, base_side_page, function_definition_page,
                                        question1_answer_page};
    section_submenu_loop(" ①小物入れ　②ひろげよう　③定義説明　④問1　⑤終了", pages);
}

}  // namespace funcella
