// Section 2 of the proportion lesson: the water tank with negative times, negative constants,
// the properties of proportion and finding the constant from one pair of values.
#include "framework/shell/program.h"
#include "lessons/linora/linora_globals.h"
#include "lessons/linora/sections.h"

namespace linora {
using namespace fw;

namespace {

void tank_example_page() {}
void negative_constant_answer_page() {}
void proportion_properties_summary_page() {}
void which_is_proportional_page() {}
void find_constant_example_page() {}
void find_constant_answers_page() {}
void exercise_answers_page() {}

// Clears the whole window, then the aim in two numbered parts, each wrapped onto a second row.
void show_aim_proportion_negative() {
    clear_whole_page();
    B1 = 44;
    B2 = 240;
    put_text(3, B1, B2, "<めあて>");
    new_row(0, 65, "1 y=ax について、");
    put_text(0, B1 + 54, B2 + 50, "xの変域やaが負の数の場合を調べよう。");
    new_row(0, 65, "2 yがxに比例するとき、");
    put_text(0, B1 + 54, B2 + 50, "1組のx,yの値から、yをxの式で表そう。");
}

}  // namespace

void negative_values_section() {
    show_aim_proportion_negative();
    static constexpr Routine pages[] = {tank_example_page,          negative_constant_answer_page,
                                        proportion_properties_summary_page, which_is_proportional_page,
                                        find_constant_example_page, find_constant_answers_page,
                                        exercise_answers_page};
    section_submenu_loop("①例1　②問2　③まとめ　④説明しよう　⑤例題１　⑥問３　⑦練習問題　⑧終了", pages);
}

}  // namespace linora
