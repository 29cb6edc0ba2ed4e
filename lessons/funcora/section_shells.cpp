// The entries of the five sections: each section's aim (sections 1 to 3) and its sub-menu.
#include "framework/shell/page_rows.h"
#include "framework/shell/program.h"
#include "lessons/funcora/sections.h"

namespace funcora {
using namespace fw;

namespace {

// Each aim screen is drawn before its section's sub-menu.
void show_aim_recycling() { draw_aim({"比例や反比例の考えを使って問題を考えよう。"}); }

void show_aim_proportion_use() { draw_aim({"身の回りの問題を、比例の関係を利用して解決しよう。"}); }

void show_aim_inverse_use() { draw_aim({"身の回りの問題を、反比例の関係を利用して解決しよう。"}); }

}  // namespace

void recycling_section() {
    show_aim_recycling();
    // The menu text names one choice for each page in this array's order and then a final end
    // choice: four pages, then ⑤終了.
    static constexpr Routine pages[] = {recycling_problem_page, why_proportional_page, recycling_question_page,
                                        recycling_discussion_page};
    section_submenu_loop(" ①P137　②説明しよう　③問１　④話しあおう　⑤終了", pages);
}

void proportion_use_section() {
    show_aim_proportion_use();
    static constexpr Routine pages[] = {running_graph_page, aluminium_plate_page};
    // Two pages, so ③ is the end choice.
    section_submenu_loop("①P139ランニング　②説明しよう　③終了", pages);
}

void inverse_proportion_use_section() {
    show_aim_inverse_use();
    // A single page, so ② is the end choice.
    static constexpr Routine pages[] = {microwave_page};
    section_submenu_loop(" ①P140電子レンジ　②終了", pages);
}

// The review sections have no aim: their sub-menu comes at once on the empty window.
void check_learning_section() {
    // Six pages, which the choices ① to ⑥ name in order; ⑦ ends.
    static constexpr Routine pages[] = {check_answer_page_1, check_answer_page_2_to_5, check_answer_page_6,
                                        check_answer_page_7, check_answer_page_8,      check_answer_page_9};
    section_submenu_loop("P142 学びをたしかめよう ①1　②2,3,4,5　③6　④7　⑤8　⑥9　⑦終了", pages);
}

void master_learning_section() {
    // The choices ①～⑧ name these eight pages, whose bodies are empty; ⑨ ends.
    static constexpr Routine pages[] = {master_answer_page_1, master_answer_page_2, master_answer_page_3,
                                        master_answer_page_4, master_answer_page_5, master_answer_page_6,
                                        master_answer_page_7, master_answer_page_8};
    section_submenu_loop("P144 学びを身につけよう ①～⑧解答　　　⑨終了", pages);
}

}  // namespace funcora
