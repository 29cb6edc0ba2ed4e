#pragma once
// Questions and their worked answers that the proportion and inverse-proportion lessons reveal
// the same way, key by key, on the page rows; only their texts differ.
#include <span>

#include "framework/globals.h"

namespace fw {

// What the student reads off a value table, on two new rows 70 below each other: how y changes
// when x doubles and triples (`y_change`), then `question` with its `answer` in colour 5.
// A key before each of the two answers and after the last.
void read_table_properties(const Text& y_change, const Text& question, const Text& answer);

// The answers of the first exercise, whose second part is about a triangle's area: "問1 解答",
// then (1) its formula and conclusion, the triangle figure, and (2) its working on a row 80
// below with the formula and conclusion under it. `gap` parts the rows of (1) and the constant
// rows from their formulas.
struct TriangleExerciseAnswers {
    Num gap;
    const char* conclusion;
    const char* first_formula;
    const char* first_constant;
    const char* height_label;
    const char* base_label;
    const char* area_label;
    const char* second_working;
    const char* second_formula;
    const char* second_constant;
};
void triangle_exercise_answers_page(const TriangleExerciseAnswers& answers);

// One formula of a "which of these formulas" question: its label, its mark (○ or ×), and the
// constant revealed after it, empty for a formula of another kind.
struct FormulaVerdict {
    const char* label;
    const char* mark;
    const char* constant;
};

// A "which of these formulas" page: the question, the formulas, "<考え方>" and the hint, then
// for each formula a key, its label on a new row, a key, its mark, and where it has a constant
// "　比例定数は、", a key and the constant.
void formula_verdicts_page(const Text& question, const Text& formulas, const Text& hint,
                           std::span<const FormulaVerdict> verdicts);

// A "which of two tables" page up to its tables: the question, the labels of the two tables
// on the row below, and their anchors. Each table's header column is 54 wide from GY5(11) and
// GY5(13), the first table's values start at GY5(12); the rows' tops are t0014(11) and
// t0014(12), and t0014(13) is the top of the explanation below them.
void start_two_tables_page(const Text& question, const Text& first_label, const Text& second_label);

// The explanation of a "which of two tables" page, a key before each step: the conclusion and
// the chosen table's label, "理由は ", the table's formula followed by " だから", then the
// reasons from the ratios and from the constant, rows 60 apart but for the constant's own gap.
struct TableChoice {
    const char* conclusion;
    const char* answer;
    const char* formula;
    const char* ratio_reason;
    const char* constant_reason;
    Num constant_reason_gap;
};
void explain_table_choice(const TableChoice& choice);

// The method of reading a formula from its graph, in two rows from x = `left`:
// ① "let the formula be `form`" 90 below the current row, ② "find a point whose x and y are
// whole numbers and substitute it" `second_gap` below that.
void formula_from_graph_method(Num left, const Text& form, Num second_gap);

}  // namespace fw
