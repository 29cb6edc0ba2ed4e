/*
 * Lays out worked answers on the page rows, alternating text fragments with wait_key so each part
 * appears one key press at a time. Every fragment goes through put_text, new_row or same_row, so
 * B2 and YI1 carry the position from one call to the next. The two-tables pair shares its anchors
 * through GY5 and t0014, so start_two_tables_page must run before explain_table_choice.
 */
#include "framework/shell/worked_answers.h"

#include "framework/figures/page_figures.h"
#include "framework/shell/key_waits.h"
#include "framework/shell/page_rows.h"

namespace fw {

namespace {

// The end of a worked answer after its formula on the row: `conclusion` in colour 5, then
// "　比例定数は、" on a row `gap` below, indented 81, and the constant in colour 5.
void conclude_with_constant(const Text& conclusion, const Text& constant, Num gap) {
    // The constant row is put at B1 + 81, `gap` below; put_text moves B2 there, so the constant
    // follows on that row.
    same_row(5, conclusion);
    put_text(0, B1 + 81, B2 + gap, "　比例定数は、");
    same_row(5, constant);
}

}  // namespace

void read_table_properties(const Text& y_change, const Text& question, const Text& answer) {
    new_row(0, 70, "① xの値が2倍,3倍,…となると、");
    same_row(3, "yの値は ");
    // wait_key moves only DSM1 and DSM2, not YI1, so the next same_row lands right after "yの値は ".
    wait_key();
    same_row(3, y_change);
    wait_key();
    new_row(0, 70, question);
    wait_key();
    same_row(5, answer);
    wait_key();
}

void triangle_exercise_answers_page(const TriangleExerciseAnswers& answers) {
    start_page(1760, 1800);
    put_text(3, B1, B2, "問1 解答");
    wait_key();
    new_row(0, answers.gap, "(1) ");
    same_row(3, answers.first_formula);
    conclude_with_constant(answers.conclusion, answers.first_constant, answers.gap);
    wait_key();
    draw_triangle_area_figure(answers.height_label, answers.base_label, answers.area_label);
    wait_key();
    new_row(0, 80, answers.second_working);
    put_text(3, B1 + 81, B2 + 70, answers.second_formula);
    conclude_with_constant(answers.conclusion, answers.second_constant, answers.gap);
}

void formula_verdicts_page(const Text& question, const Text& formulas, const Text& hint,
                           std::span<const FormulaVerdict> verdicts) {
    start_page(1760, 1800);
    put_text(3, B1, B2, question);
    new_row(0, 70, formulas);
    wait_key();
    new_row(7, 70, "<考え方>");
    put_text(3, B1 + 80, B2 + 50, hint);
    for (const FormulaVerdict& verdict : verdicts) {
        wait_key();
        new_row(0, 70, verdict.label);
        wait_key();
        same_row(5, verdict.mark);
        // An empty constant ends the verdict after its mark; the next verdict begins with a key.
        if (*verdict.constant == '\0') continue;
        same_row(0, "　比例定数は、");
        wait_key();
        same_row(5, verdict.constant);
    }
}

void start_two_tables_page(const Text& question, const Text& first_label, const Text& second_label) {
    start_page(1760, 1800);
    put_text(3, B1, B2, question);
    new_row(3, 60, first_label);
    // Anchors after the first label: with YI1 = 200, GY5(11) = 210 and GY5(12) = 264; the rows sit
    // at B2 and B2 + 50, and the explanation 70 lower.
    GY5(11) = YI1 + 10;
    GY5(12) = GY5(11) + 54;
    t0014(11) = B2;
    t0014(12) = t0014(11) + 50;
    t0014(13) = t0014(12) + 70;
    // The second label stands 30 px after the first table's four 90 px value columns.
    put_text(3, GY5(12) + 360 + 30, B2, second_label);
    GY5(13) = YI1 + 10;
}

void explain_table_choice(const TableChoice& choice) {
    // Placed at t0014(13), not relative to B2, so the explanation sits below the table rows.
    put_text(0, B1, t0014(13), choice.conclusion);
    same_row(5, choice.answer);
    wait_key();
    new_row(0, 60, "理由は ");
    wait_key();
    new_row(3, 60, choice.formula);
    same_row(3, " だから");
    wait_key();
    new_row(3, 60, choice.ratio_reason);
    wait_key();
    new_row(3, choice.constant_reason_gap, choice.constant_reason);
}

void formula_from_graph_method(Num left, const Text& form, Num second_gap) {
    put_text(3, left, B2 + 90, "①");
    same_row(0, "求める式を");
    same_row(5, form);
    same_row(0, "とする。");
    put_text(3, left, B2 + second_gap, "②");
    same_row(0, "x,yが");
    same_row(5, "整数");
    same_row(0, "になる点をさがし、");
    same_row(5, "代入");
    same_row(0, "する。");
}

}  // namespace fw
