// Section 2 of the inverse-proportion lesson: inverse proportion for negative values of x and
// of the constant, the properties summed up, and finding the constant from one pair of values.
#include <array>
#include <initializer_list>
#include <utility>

#include "framework/figures/figure_globals.h"
#include "framework/figures/figures.h"
#include "framework/runtime/runtime.h"
#include "framework/shell/key_waits.h"
#include "framework/shell/program.h"
#include "framework/shell/worked_answers.h"
#include "framework/text/formula_text.h"
#include "framework/text/number_texts.h"
#include "lessons/recipra/page_parts.h"
#include "lessons/recipra/recipra_globals.h"
#include "lessons/recipra/sections.h"

namespace recipra {
using namespace fw;

namespace {

// --- Shared by several pages ---------------------------------------------------------------

// "Let the formula be y=a/x" at the start of a worked answer, followed by `joining`.
void let_formula_be(Num gap, const Text& joining) {
    new_row(0, gap, "求める式を");
    same_row(3, "y=ﾀa/xﾀ");
    same_row(0, joining);
}

// --- The table of y = a/x for x = -6 to 6 (example 1 and exercise 2) -----------------------

// The table below the heading row: the x row filled in, the y row empty. Leaves the y row's
// top in GY3(1) for the text below the table.
void draw_negative_table(const ColumnWidths& widths) {
    set_value_table_anchors(108, B2 + 60);
    draw_value_table_row(widths, 0, t0014(11), "x", [] { return printable_number(A1); });
    draw_value_table_row(widths, 0, t0014(12), "y", [] { return Text(); });
    GY3(1) = DSM2;
}

// Writes a value into the y row, in the column of x = A1 whose left edge is GX3(1).
void show_table_value(const ColumnWidths& widths, const Text& value) {
    table_cell_at(GX3(1), t0014(12), column_width(widths, A1), 3, value);
}

// A worked result: after its formula on the row, and into the table's column of x.
void show_worked_value(const ColumnWidths& widths, Num x, const Text& value) {
    same_row(3, value);
    A1 = x;
    show_table_value(widths, value);
    wait_key();
}

// Below the table: "substitute x = -6 into the formula", then the first values worked out one
// by one, two formulas to a row ("y=ﾀ12/-6ﾀ=" ... each followed by its value), each value also
// written into the table. `formula_head` is the formula up to its denominator.
void substitute_first_values(const ColumnWidths& widths, const Text& formula_head,
                             std::initializer_list<std::pair<Num, const char*>> values) {
    put_text(0, B1, GY3(1) + 70, formula_head + "xﾀ に");
    same_row(3, "x=-6");
    same_row(0, "を代入して");
    wait_key();
    GX3(1) = GY5(12);
    bool row_has_room = true;
    for (const auto& [x, value] : values) {
        const Text formula = formula_head + printable_number(x) + "ﾀ=";
        if (row_has_room) {
            same_row(0, formula, 60);
        } else {
            new_row(0, 70, formula);
        }
        row_has_room = !row_has_room;
        wait_key();
        show_worked_value(widths, x, value);
    }
}

// The remaining values, one column per key, from x = `first` to 6, then one more key.
void reveal_table_values(const ColumnWidths& widths, Num a, Num first) {
    counted_loop(A1, first, 6, [&] {
        show_table_value(widths, inverse_value_text(a, A1));
        wait_key();
    });
    wait_key();
}

// The two properties read off the table, over four keys; the last fragment ends without a wait.
void state_two_properties() {
    new_row(0, 80, "① xの値が");
    same_row(3, "2倍、3倍…");
    same_row(0, "になると、yの値は");
    wait_key();
    same_row(3, "ﾀ1/2ﾀ倍,ﾀ1/3ﾀ倍");
    same_row(0, "…になる。");
    wait_key();
    new_row(0, 60, "② ");
    same_row(3, "xy");
    same_row(0, "の値は");
    wait_key();
    same_row(5, "一定で、比例定数");
    same_row(0, "になる。　");
    same_row(5, "xy=a");
}

constexpr ColumnWidths kExampleWidths = {60, 90, 60, 60, 60, 90, 60, 60, 60, 60, 60, 81, 60};
constexpr ColumnWidths kExerciseWidths = {60, 81, 81, 60, 60, 60, 60, 60, 60, 60, 90, 90, 60};

// --- Two tables compared -------------------------------------------------------------------

Num reciprocal_of_minus_12(Num x) { return divide(-12, x); }
Num fifteen_minus_3x(Num x) { return 15 - 3 * x; }

// A table for x = 1 to 4 with its header cells at `left`, the y row filled by `y_of`.
void draw_comparison_table(Num left, Num (*y_of)(Num)) {
    value_table_row(left, t0014(11), "x", {1, 2, 3, 4});
    value_table_row(left, t0014(12), "y", {y_of(1), y_of(2), y_of(3), y_of(4)});
}

// --- The drill that finds the constant from one pair ---------------------------------------

Text x_text() { return TITLE_s(2); }
Text y_text() { return A1_s(1); }
Text a_text() { return A1_s(2); }

// A new pair: y from 2 to 5 (raised by one when it equals the remembered value, and then not
// remembered), x from 3 to 9, and a = x·y; their texts made at once.
void draw_example_numbers() {
    T(1) = int_part(rt::runtime().rnd() * 4 + 2);
    if (T(1) == ZY1) {
        T(1) = T(1) + 1;
    } else {
        ZY1 = T(1);
    }
    F(2) = int_part(rt::runtime().rnd() * 7 + 3);
    T(2) = T(1) * F(2);
    numbers_to_texts();
}

// The opening of every example: a cleared page with the problem.
void pose_example() {
    start_page(1320, 1300);
    II = 40;
    B1 = II + 81;
    B2 = 30;
    put_text(3, II, B2, "例題1 ");
    same_row(0, "yはxに反比例し、x=" + x_text() + "のときy=" + y_text() + "です。");
    put_text(0, B1, B2 + 50, "このとき、yをxの式で表しなさい。");
    wait_key();
}

// The solution by substituting the pair into y=a/x.
void solve_by_substitution() {
    put_text(7, II, B2 + 50, "<解答>");
    let_formula_be(50, "として");
    new_row(3, 60, "x=" + x_text() + ",y=" + y_text());
    same_row(0, "を代入すると");
    wait_key();
    new_row(0, 60, y_text() + "=ﾀa/" + x_text() + "ﾀ");
    wait_key();
    new_row(0, 60, "ﾀa/" + x_text() + "ﾀ=" + y_text());
    wait_key();
    new_row(0, 70, "a=" + x_text() + "*" + y_text() + "=" + a_text());
    wait_key();
    new_row(5, 70, "答　y=ﾀ" + a_text() + "/xﾀ");
}

// The solution by the product a = xy.
void solve_by_product() {
    put_text(7, II, B2 + 50, "<別解>");
    let_formula_be(50, "とすると");
    new_row(3, 70, "a=");
    wait_key();
    same_row(0, x_text() + "*" + y_text() + "=");
    wait_key();
    same_row(3, a_text());
    wait_key();
    new_row(5, 70, "答　y=ﾀ" + a_text() + "/xﾀ");
}

// Shows examples solved one way until the student answers 1 at the next-step prompt; the
// first answer is preset to 3 so that at least one example is shown.
void drill_until_next_step(void (*solve)()) {
    repeat_until_next_step([solve] {
        draw_example_numbers();
        pose_example();
        solve();
        ask_next_step();
    });
}

// --- Exercise 3 ----------------------------------------------------------------------------

// The texts of one worked answer of exercise 3.
struct PairAnswer {
    const char* pair;        // the given pair
    const char* substituted; // y = a/x with the pair put in
    const char* turned;      // the same equation turned round
    const char* product;     // a as the product of the pair
    const char* value;       // the product's value
    const char* answer;      // the formula found
};

// One column of answers, its rows starting at B1 under its heading.
void draw_pair_answer(const PairAnswer& answer) {
    let_formula_be(50, "として");
    new_row(3, 70, answer.pair);
    new_row(0, 50, "を代入すると");
    new_row(0, 70, answer.substituted);
    new_row(0, 70, answer.turned);
    new_row(0, 70, answer.product);
    same_row(3, answer.value);
    new_row(5, 70, answer.answer);
}

constexpr PairAnswer kExercise3First = {"x=4,y=5", "5=ﾀa/4ﾀ", "ﾀa/4ﾀ=5", "a=4*5", "=20", "答　y=ﾀ20/xﾀ"};
constexpr PairAnswer kExercise3Second = {"x=3,y=-12", "-12=ﾀa/3ﾀ", "ﾀa/3ﾀ=-12", "a=-12*3", "=-36",
                                         "答　y=-ﾀ36/xﾀ"};

// --- The section's aim and pages, in menu order --------------------------------------------

// Aim: y = a/x for negative x and a, and the formula from one pair of values.
void show_aim_negative() {
    clear_whole_page();
    B1 = 44;
    B2 = 240;
    put_text(3, B1, B2, "<めあて>");
    new_row(0, 65, "1 y=ﾀa/xﾀ について、");
    put_text(0, B1 + 54, B2 + 60, "xの変域やaが負の数の場合を調べよう。");
    new_row(0, 65, "2 yがxに反比例するとき、");
    put_text(0, B1 + 54, B2 + 50, "1組のx,yの値から、yをxの式で表そう。");
}

// Example 1: the table of y = 12/x for x from -6 to 6.
void negative_table_example_page() {
    start_page(1760, 1800);
    put_text(3, B1, B2, "例1");
    same_row(3, "y=ﾀ12/xﾀ", 30);
    same_row(0, "で、表のyの値を求めよう。", 30);
    draw_negative_table(kExampleWidths);
    wait_key();
    substitute_first_values(kExampleWidths, "y=ﾀ12/", {{-6, "-2"}, {-5, "-2.4"}, {-4, "-3"}});
    reveal_table_values(kExampleWidths, 12, -3);
    state_two_properties();
    wait_key();
    put_text(0, 80, B2 + 80, "教科書P130 問2　をしなさい。");
}

// Exercise 2 answered: the table of y = -6/x for x from -6 to 6.
void negative_table_answer_page() {
    start_page(1760, 1800);
    put_text(3, B1, B2, "問2 解答 ");
    same_row(3, "y=-ﾀ6/xﾀ", 30);
    draw_negative_table(kExerciseWidths);
    wait_key();
    substitute_first_values(kExerciseWidths, "y=-ﾀ6/", {{-6, "1"}, {-5, "1.2"}});
    reveal_table_values(kExerciseWidths, -6, -4);
    state_two_properties();
}

// Summary: the relation of inverse proportion and its properties.
void properties_summary_page() {
    start_page(1760, 1800);
    put_text(5, B1, B2, "<反比例の関係とその性質>");
    wait_key();
    new_row(0, 70, "① yがxの関数で、");
    same_row(5, "y=ﾀa/xﾀ");
    same_row(0, "と表されるとき、");
    same_row(5, "yはxに反比例する");
    same_row(0, "という。");
    wait_key();
    constant_definition(70);
    wait_key();
    new_row(0, 70, "③ xの値が");
    same_row(3, "2倍、3倍…");
    same_row(0, "になると、yの値は");
    same_row(3, "ﾀ1/2ﾀ倍,ﾀ1/3ﾀ倍…");
    same_row(0, "になる。");
    wait_key();
    new_row(0, 70, "④ ");
    same_row(3, "x*y");
    same_row(0, "の値は");
    same_row(5, "一定で、比例定数");
    same_row(0, "になる。　");
    same_row(5, "xy=a");
    wait_key();
    new_row(7, 70, "これらの性質は、変域が負の数でも成り立つ。");
    new_row(7, 50, "また、比例定数が負の数でも成り立つ。");
}

// Let's explain: which of two tables is an inverse proportion, and why.
void which_table_explain_page() {
    start_two_tables_page("どちらが反比例の関係？ 理由は？", "(1)", "(2)");
    draw_comparison_table(GY5(11), reciprocal_of_minus_12);
    draw_comparison_table(GY5(13), fifteen_minus_3x);
    wait_key();
    explain_table_choice(
        {.conclusion = "反比例の関係は ",
         .answer = "(1)",
         .formula = "① y=-ﾀ12/xﾀ",
         .ratio_reason = "② xの値が2倍,3倍,4倍 になると yの値はﾀ1/2ﾀ倍,ﾀ1/3ﾀ倍,ﾀ1/4ﾀ倍 になるから",
         .constant_reason = "③ xy=-12 となるから",
         .constant_reason_gap = 60});
}

// Worked example 1: the constant from one pair, by substitution and then as the product xy,
// each on random pairs for as long as the student asks.
void find_constant_drill_page() {
    drill_until_next_step(solve_by_substitution);
    put_text(5, II, B2 + 80, "y=ﾀa/xﾀ として aを求める");
    wait_key();
    drill_until_next_step(solve_by_product);
    put_text(5, II, B2 + 80, "a=xy から aを求める");
    wait_key();
    put_text(7, 400, B2 + 50, "教科書P131 問3　をしなさい。");
}

// Exercise 3 answered: the formula from x = 4, y = 5 and from x = 3, y = -12.
void exercise3_answers_page() {
    start_page(1320, 1300);
    II = 40;
    B1 = II + 27;
    B2 = 30;
    put_text(3, II, B2, "問3(1) 解答");
    wait_key();
    draw_pair_answer(kExercise3First);
    II = 480;
    B1 = II + 54;
    B2 = 30;
    put_text(3, II, B2, "(2) 解答");
    wait_key();
    draw_pair_answer(kExercise3Second);
}

// The practice problem answered: which of three situations are inverse proportions.
void practice_answers_page() {
    start_page(1320, 1300);
    II = 30;
    B1 = II + 54;
    B2 = 30;
    put_text(3, II, B2, "練習問題 解答");
    draw_parallelogram_figure("ycm", "6cm^2");
    put_text(7, II, B2 + 70, "(ｱ)");
    wait_key();
    same_row(0, "x*y=6  ");
    same_row(3, "y=ﾀ6/xﾀ");
    put_text(7, II, B2 + 70, "(ｲ)");
    wait_key();
    same_row(3, "y=200-x");
    put_text(7, II, B2 + 80, "(ｳ)");
    wait_key();
    same_row(3, "y=ﾀ800/xﾀ");
    wait_key();
    new_row(0, 70, "したがって、yがxに反比例するのは ");
    same_row(5, "(ｱ)と(ｳ)");
}

}  // namespace

void inverse_negative_section() {
    show_aim_negative();
    static constexpr Routine pages[] = {
        negative_table_example_page, negative_table_answer_page, properties_summary_page,
        which_table_explain_page,    find_constant_drill_page,   exercise3_answers_page,
        practice_answers_page,
    };
    section_submenu_loop("①例１　②問2　③まとめ　④説明しよう　⑤例題１　⑥問３　⑦練習問題　⑧終了", pages);
}

}  // namespace recipra
