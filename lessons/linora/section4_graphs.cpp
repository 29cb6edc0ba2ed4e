// Section 4 of the proportion lesson: the graph of y=ax is a straight line through the origin.
// Points of y=2x at ever finer steps, the worked answers of questions 1 to 4, lines drawn
// through one lattice point, increase and decrease along step arrows, and the summary.
#include <array>

#include "framework/figures/figure_globals.h"
#include "framework/runtime/runtime.h"
#include "framework/shell/key_waits.h"
#include "framework/shell/program.h"
#include "framework/text/number_texts.h"
#include "lessons/linora/graph_page_parts.h"
#include "lessons/linora/linora_globals.h"
#include "lessons/linora/sections.h"

namespace linora {
using namespace fw;

namespace {

void show_aim_proportion_graph() { draw_aim({"比例のグラフをかき、特徴を調べよう。"}); }

// --- Value tables of y = ax ------------------------------------------------------------------

// Left edge of the value cell of column x (x = -4 to 4) in the table of whole x.
Num whole_column(Num x) { return GY5(12) + 58 * (x + 4); }

// The table of y = slope·x for x = -4 to 4 at the top of a page: the x row filled in, the y
// row empty; the y texts wait in A1$(x + 5) until reveal_whole_values shows them.
void draw_whole_value_table(Num slope) {
    GY5(11) = 40;
    GY5(12) = 156;
    t0014(11) = 90;
    t0014(12) = 140;
    value_cell(GY5(11), t0014(11), 58, 0, "x");
    value_cell(DSM1, t0014(11), 58, 0, "…");
    for (Num x = -4; x <= 4; ++x) value_cell(whole_column(x), t0014(11), 58, 0, printable_number(x));
    value_cell(DSM1, t0014(11), 58, 0, "…");
    value_cell(GY5(11), t0014(12), 58, 0, "y");
    value_cell(DSM1, t0014(12), 58, 0, "…");
    for (Num x = -4; x <= 4; ++x) {
        A1_s(x + 5) = printable_number(slope * x);
        value_cell(whole_column(x), t0014(12), 58, 0, "");
    }
    value_cell(DSM1, t0014(12), 58, 0, "…");
    YI1 = DSM1;
    B2 = DSM2;
}

// The y values one per key, each after its own pause, following one pause of their own.
void reveal_whole_values() {
    wait_key();
    for (Num x = -4; x <= 4; ++x) {
        wait_key();
        value_cell(whole_column(x), t0014(12), 58, 5, A1_s(x + 5));
    }
}

// Points (x, slope·x) for x = first to last, each after its own key, following one key.
void plot_points_by_key(Num first, Num last, Num slope, Num radius, Num colour) {
    wait_key();
    for (Num x = first; x <= last; ++x) {
        wait_key();
        draw_point(x, slope * x, radius, colour);
    }
}

// Points (k / per_unit, slope·k / per_unit) for k = first to last, all at once after a key.
void plot_dense_points(Num first, Num last, Num per_unit, Num slope, Num radius, Num colour) {
    wait_key();
    for (Num k = first; k <= last; ++k) draw_point(k / per_unit, slope * k / per_unit, radius, colour);
}

// The graph axes of this section: 30 px a unit, x from -6 to 6, grid and scale numbers.
void graph_axes(Num left, Num y_from, Num y_to, Num numbers) {
    draw_page_axes(left, 30, -6, 6, y_from, y_to, 30, 1, numbers);
}

// --- y = 2x --------------------------------------------------------------------------------

// Left edge of the y cell of T(i) in the tables at steps of 0.5 (upper table i = 1 to 4,
// lower table i = 5 to 8).
Num half_column(Num i) { return i < 5 ? GY5(12) + 90 * (i - 1) : GY5(13) + 90 * (i - 5); }
Num half_y_row(Num i) { return i < 5 ? t0014(12) : t0014(14); }

// The two tables of y = 2x at x = -3.5 to 3.5, x rows filled in, y rows empty.
void draw_half_value_tables() {
    for (Num i = 1; i <= 8; ++i) {
        T(i) = i - 4.5f;
        F(i) = 2 * T(i);
    }
    numbers_to_texts();
    A1_s(4) = "-0.5";
    A1_s(5) = "0.5";
    GY5(11) = 40;
    GY5(12) = 156;
    GY5(13) = 98;
    t0014(11) = 260;
    t0014(12) = 310;
    t0014(13) = 360;
    t0014(14) = 410;
    value_cell(GY5(11), t0014(11), 58, 0, "x");
    value_cell(DSM1, t0014(11), 58, 0, "…");
    for (Num i = 1; i <= 4; ++i) value_cell(half_column(i), t0014(11), 90, 0, A1_s(i));
    value_cell(GY5(11), t0014(12), 58, 0, "y");
    value_cell(DSM1, t0014(12), 58, 0, "…");
    for (Num i = 1; i <= 4; ++i) value_cell(half_column(i), t0014(12), 90, 0, "");
    value_cell(GY5(11), t0014(13), 58, 0, "x");
    for (Num i = 5; i <= 8; ++i) value_cell(half_column(i), t0014(13), 90, 0, A1_s(i));
    value_cell(DSM1, t0014(13), 90, 0, "…");
    value_cell(GY5(11), t0014(14), 58, 0, "y");
    for (Num i = 5; i <= 8; ++i) value_cell(half_column(i), t0014(14), 90, 0, "");
    value_cell(DSM1, t0014(14), 90, 0, "…");
    YI1 = DSM1;
    B2 = DSM2;
}

// y = 2x: the table and the points at whole x, then at steps of 0.5, 0.25, 1/8 and 1/20.
void plot_y2x_page() {
    start_page(1320, 1300);
    put_text(3, B1, B2, "y=2x のグラフをかこう。");
    draw_whole_value_table(2);
    graph_axes(YI1 + 20, -9, 9, 1);
    reveal_whole_values();
    plot_points_by_key(0, 4, 2, 5, 3);
    plot_points_by_key(-4, -1, 2, 5, 3);
    wait_key();
    new_row(7, 60, "0.5おきに点をとろう。");
    wait_key();
    draw_half_value_tables();
    wait_key();
    for (Num i = 1; i <= 8; ++i) {
        wait_key();
        value_cell(half_column(i), half_y_row(i), 90, 5, TITLE_s(i));
    }
    wait_key();
    for (Num i = 1; i <= 8; ++i) {
        wait_key();
        draw_point(T(i), F(i), 5, 3);
    }
    wait_key();
    for (Num k = 1; k <= 16; ++k) {
        const Num x = -4.25f + 0.5f * k;
        draw_point(x, 2 * x, 4, 3);
        wait_key();
    }
    plot_dense_points(-36, 36, 8, 2, 4, 3);
    plot_dense_points(-90, 90, 20, 2, 4, 3);
    wait_key();
    new_row(5, 60, "y=2x のグラフは直線になる。");
    new_row(3, 50, "y=2x を満たす点の集まり");
    wait_key();
    new_row(7, 50, "教科書P124 問1 をしなさい。");
}

// --- Answers of questions 1 and 2, and y = -2x --------------------------------------------

// Question 1: the points of y=1.5x at steps 1, 1/2 and 1/4, then the line. The page sets no
// draw width before its points: they take the width the previous page left.
void plot_answer_page() {
    white_box(0, 0, 1900, 1500);
    B1 = 40;
    B2 = 30;
    put_text(3, B1, B2, "問1の解答");
    graph_axes(400, -9, 9, 0);
    plot_dense_points(-5, 5, 1, 1.5f, 3, 5);
    plot_dense_points(-10, 10, 2, 1.5f, 3, 5);
    plot_dense_points(-20, 20, 4, 1.5f, 3, 5);
    wait_key();
    rt::runtime().set_draw_width(7);
    show_line(1.5f, 5, "y=1.5x");
}

// y = -2x: its table and points beside the line y = 2x, at steps 1, 1/2, 1/4 and 1/100.
void plot_y_minus2x_page() {
    start_page(1900, 1500);
    put_text(3, B1, B2, "y=-2x のグラフをかこう。");
    same_row(0, "y=-2x", 20);
    draw_whole_value_table(-2);
    graph_axes(YI1 + 60, -8, 8, 0);
    show_line(2, 3, "y=2x", -150);
    reveal_whole_values();
    plot_points_by_key(-4, 4, -2, 3, 5);
    plot_dense_points(-8, 8, 2, -2, 3, 5);
    plot_dense_points(-16, 16, 4, -2, 3, 5);
    plot_dense_points(-400, 400, 100, -2, 3, 5);
    show_line(-2, 5, "y=-2x");
    wait_key();
    new_row(7, 90, "教科書P125 問2 をしなさい。");
}

// Question 2: y=-1.5x beside y=-2x, and how to draw the graph of a proportion.
void graph_rule_page() {
    start_page(1900, 1500);
    put_text(3, B1, B2, "問2 解答");
    graph_axes(680, -9, 9, 0);
    show_line(-2, 3, "y=-2x", -150);
    plot_points_by_key(-6, 6, -1.5f, 3, 5);
    wait_key();
    show_line(-1.5f, 5, "y=-1.5x");
    wait_key();
    new_row(3, 100, "比例のグラフは");
    same_row(5, "原点を通る直線");
    wait_key();
    new_row(5, 70, "<比例のグラフのかきかた>");
    new_row(3, 50, "原点以外に通る1点をみつけ、原点と結ぶ");
}

// --- Lines through a lattice point ---------------------------------------------------------

// "グラフは" + the point + "を通る直線" on a row of its own at (74, y).
void through_point_row(Num y, const Text& point) {
    put_text(0, B1 + 34, y, "グラフは");
    same_row(3, point);
    same_row(0, "を通る直線");
}

// Example 1: y=-3x and y=4/3x, each through the origin and one point with whole coordinates.
void draw_through_point_page() {
    start_page(1900, 1500);
    put_text(3, B1, B2, "例1 次の比例のグラフをかきなさい。");
    new_row(3, 70, "① ");
    same_row(0, "y=-3x    ");
    same_row(3, "② ");
    same_row(0, "y=ﾀ4/3ﾀx");
    draw_page_axes(680, 60, -6, 6, -8, 8, 35, 1, 0);
    wait_key();
    new_row(5, 70, "原点以外に通る1点をみつけ、原点と結ぶ");
    wait_key();
    new_row(3, 60, "① ");
    same_row(0, "x=2 のときy=-6 だから");
    wait_key();
    through_point_row(280, "(2,-6)");
    draw_point(2, -6, 6, 3);
    wait_key();
    show_line(-3, 3, "y=-3x", 0, -90);
    wait_key();
    put_text(3, B1, 350, "② ");
    same_row(5, "xもyも整数になる点をさがす");
    wait_key();
    put_text(0, B1 + 34, 420, "x=3 のときy=ﾀ4/3ﾀ*3=4 だから");
    wait_key();
    through_point_row(480, "(3,4)");
    draw_point(3, 4, 6, 5);
    wait_key();
    show_line(4.0f / 3, 5, "y=ﾀ4/3ﾀx");
    wait_key();
    put_text(7, B1, 550, "教科書P126 問3 をしなさい。");
}

// A line of the answers of questions 3 and 4: its lattice point, slope and label.
struct AnswerLine {
    Num x, y;
    Num slope;
    const char* label;
    Num label_dy;
};

// Question 3: four lines, each marked first by its lattice point.
void four_lines_answer_page() {
    static constexpr std::array<AnswerLine, 4> kLines{{
        {1, 3, 3, "(1)y=3x", 0},
        {1, -1, -1, "(2)y=-x", 0},
        {4, 3, 0.75f, "(3)y=ﾀ3/4ﾀx", 0},
        {2, -1, -0.5f, "(4)y=-ﾀ1/2ﾀx", -50},
    }};
    start_page(1320, 1300);
    put_text(7, B1, B2, "教科書P126 問3　解答");
    draw_square_axes(320, 100, 6, 40, 1);
    wait_key();
    for (const AnswerLine& line : kLines) {
        draw_point(line.x, line.y, 6, 5);
        wait_key();
        show_line(line.slope, 3, line.label, 0, line.label_dy);
        wait_key();
    }
    put_text(7, B1, XI1 + 20, "教科書P126 問4 をやろう。");
}

// --- Increase and decrease -------------------------------------------------------------------

// One part of question 4: the line, the question, and the step of k along x with the rise r.
struct StepPart {
    Num y_from, y_to;
    Num slope;
    const char* label;
    const char* question;
    Num question_y;
    Num run;                // k
    const char* run_text;   // k as shown
    const char* rise_text;  // |r| as shown
    Num rise_dx;            // the rise's number right of the arrow by this much
    const char* result;
    const char* word;
    Num result_y;
};

void show_step_part(const StepPart& part) {
    draw_page_axes(792, 120, -2, 5, part.y_from, part.y_to, 40, 10, 1);
    show_line(part.slope, 0, part.label);
    put_text(0, B1, part.question_y, part.question);
    const StepFigure step = StepFigure::on_line(0, part.run);
    step.draw_run(5);
    step.label_run(5, part.run_text);
    wait_key();
    step.draw_rise(5);
    wait_key();
    step.label_rise(5, part.rise_text, part.rise_dx);
    put_text(3, 121, part.result_y, part.result);
    same_row(5, part.word);
}

// Question 4: for each line, x moves 2 or 4 to the right and y follows up or down.
void increase_decrease_page() {
    static constexpr std::array<StepPart, 4> kParts{{
        {-2, 7, 3, "y=3x", "(1) y=3x で、xが0から右へ2進むと", 80, 2, "2", "6", 0, "yは上に6進むから、",
         "増加する", 130},
        {-7, 3, -1, "y=-x", "(2) y=-x で、xが0から右へ2進むと", 180, 2, "2", "2", 10, "yは下に2進むから、",
         "減少する", 230},
        {-2, 7, 0.75f, "y=ﾀ3/4ﾀx", "(3) y=ﾀ3/4ﾀx で、xが0から右へ4進むと", 300, 4, "4", "3", 10,
         "yは上に3進むから、", "増加する", 360},
        {-7, 3, -0.5f, "y=-ﾀ1/2ﾀx", "(4) y=-ﾀ1/2ﾀx で、xが0から右へ2進むと", 430, 2, "2", "1", 10,
         "yは下に1進むから、", "減少する", 490},
    }};
    start_page(1320, 1300);
    put_text(3, B1, B2, "教科書P126問4　解答");
    for (std::size_t k = 0; k < kParts.size(); ++k) {
        // Each part after the first clears only the graph; the texts on the left stay.
        if (k > 0) {
            wait_key();
            white_box(792, 0, 1320, 1300);
        }
        show_step_part(kParts[k]);
    }
}

// --- Summary -------------------------------------------------------------------------------

// One of the two small graphs of the summary, with its step figure from x1 to x2.
struct SummaryGraph {
    Num left, x_from, x_to;
    Num slope;
    const char* sign_text;
    const char* slant_text;
    Num slant_dx;  // the slant text's x from the origin
    Num x1, x2;
    const char* rise_word;
};

void show_summary_graph(const SummaryGraph& graph) {
    draw_page_axes(graph.left, B2 + 150, graph.x_from, graph.x_to, -2, 6, 40, 0, 0);
    show_line(graph.slope, 3);
    put_label(3, TATE - 135, XI0 - 50, graph.sign_text);
    put_label(5, TATE + graph.slant_dx, XI0 + 50, graph.slant_text);
    const StepFigure step = StepFigure::on_line(graph.x1, graph.x2);
    step.draw_run(0);
    step.draw_rise(0);
    step.label_run(5, "増加");
    step.label_rise(5, graph.rise_word);
}

// Summary: the graph of y=ax is a straight line through the origin, rising for a>0 and
// falling for a<0. Drawn in one go.
void graph_summary_page() {
    static constexpr std::array<SummaryGraph, 2> kGraphs{{
        {114, -2, 4, 1.5f, "a>0のとき", "右上がり", -135, 1, 3, "増加"},
        {494, -4, 2, -1.5f, "a<0のとき", "右下がり", 10, -3, -1, "減少"},
    }};
    start_page(1320, 1300);
    B1 = 76;
    rt::runtime().set_draw_width(10);
    rt::runtime().box(38, 16, 38 + 760, 16 + 125, 9);
    put_text(3, B1, B2, "<y=axのグラフ>");
    new_row(0, 50, "y=axのグラフは、");
    same_row(5, "原点を通る直線");
    same_row(0, "である。");
    rt::runtime().set_draw_width(5);
    for (const SummaryGraph& graph : kGraphs) show_summary_graph(graph);
}

}  // namespace

void proportion_graph_section() {
    show_aim_proportion_graph();
    static constexpr Routine pages[] = {
        plot_y2x_page,           plot_answer_page,       plot_y_minus2x_page,    graph_rule_page,
        draw_through_point_page, four_lines_answer_page, increase_decrease_page, graph_summary_page};
    section_submenu_loop("①y=2x　②問1　③y=-2x　④問２　⑤例１　⑥問3　⑦問４　⑧まとめ　⑨終了", pages);
}

}  // namespace linora
