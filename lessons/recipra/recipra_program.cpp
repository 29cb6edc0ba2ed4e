/*
 * Builds the lesson's setup: its title, the main menu's texts and the routine of each menu
 * section.
 */
#include "lessons/recipra/recipra_program.h"

#include "lessons/recipra/sections.h"

namespace recipra {

const fw::ProgramSetup& program_setup() {
    // A function-local static is built on the first call only, so every call returns the same
    // object. The menu has seven entries but only six sections, so the seventh entry, 終了, has no
    // section.
    static const fw::ProgramSetup setup{
        .title = "recipra",
        .menu_entries = {"1　反比例(定義・a>0)", "2　反比例(a<0・a求め)", "3　反比例のグラフ",
                         "4　反比例の表・式・グラフ", "5　練習問題", "6　比例と反比例の特徴(まとめ)",
                         "7　終了"},
        .sections = {inverse_definition_section, inverse_negative_section, inverse_graph_section,
                     inverse_representations_section, inverse_practice_section,
                     comparison_summary_section},
    };
    return setup;
}

}  // namespace recipra
