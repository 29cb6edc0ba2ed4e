// The entries of sections 3 to 6 of the inverse-proportion lesson: each section's aim (where it
// has one) and its sub-menu, which leads to the section's pages.
#include "framework/shell/program.h"
#include "lessons/recipra/recipra_globals.h"
#include "lessons/recipra/section3_graphs.h"
#include "lessons/recipra/sections.h"

namespace recipra {
using namespace fw;

namespace {

void show_aim_graph() { draw_aim({"反比例のグラフをかき、特徴を調べよう。"}); }

void show_aim_table_formula_graph() {
    draw_aim({"①　反比例を表す表・式・グラフのどこに比例定数があらわれるか考えよう。",
              "②　反比例のグラフから式を求めよう。"});
}

void draw_summary_aim() { draw_aim({"比例の関係と反比例の関係の特徴を比べよう。"}); }

}  // namespace

void inverse_graph_section() {
    show_aim_graph();
    static constexpr Routine pages[] = {
        plot_positive_branch_page, asymptote_zoom_page,          plot_both_branches_page, graph_y12_answer_page,
        asymptote_discussion_page, negative_constant_graph_page, graph_ym12_answer_page,  hyperbola_summary_page,
    };
    section_submenu_loop("①P132　②問１　③P133グラフ　④問２　⑤話しあおう　⑥a<0　⑦問3　⑧まとめ　⑨終了", pages);
}

void inverse_representations_section() {
    show_aim_table_formula_graph();
    static constexpr Routine pages[] = {table_to_formula_page, constant_in_representations_page,
                                        graph_to_formula_drill_page};
    section_submenu_loop("①表から式　②表式グラフ　③グラフから式　④終了", pages);
}

// The practice section has no aim: its sub-menu comes at once.
void inverse_practice_section() {
    static constexpr Routine pages[] = {practice_graphs_page, practice_matching_page};
    section_submenu_loop("P136 練習問題 ①1　②2　③終了", pages);
}

void comparison_summary_section() {
    draw_summary_aim();
    static constexpr Routine pages[] = {compare_tables_formulas_page, compare_graphs_page};
    section_submenu_loop(" ①表式,変化の様子　②グラフ　③終了", pages);
}

}  // namespace recipra
