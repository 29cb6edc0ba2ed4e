// Section 1 of the proportion lesson: the burning incense stick, the definition of y = ax and
// the section's questions.
#include "framework/shell/program.h"
#include "lessons/linora/linora_globals.h"
#include "lessons/linora/sections.h"

namespace linora {
using namespace fw;

namespace {

// The incense stick burning minute by minute (textbook page 117).
void incense_page() {}

// The definition of proportion.
void definition_page() {}

// Question 1: which formula shows a proportion.
void formula_choice_page() {}

// Question 2: the area of a rectangle.
void rectangle_area_page() {}

// Exercise 1: the answers about areas.
void area_answers_page() {}

void show_aim_proportion_definition() {
    draw_aim({"1 線香の燃えた時間と長さから、比例の関係を調べよう。", "2 比例の関係を式に表そう。"});
}

}  // namespace

void definition_section() {
    show_aim_proportion_definition();
    static constexpr Routine pages[] = {incense_page, definition_page, formula_choice_page,
                                        rectangle_area_page, area_answers_page};
    section_submenu_loop(" ①P117　②定義　③Q1　④Q2　⑤問１　⑥終了", pages);
}

}  // namespace linora
