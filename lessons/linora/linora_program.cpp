/*
 * Builds the proportion lesson's setup once, as a function-local static, and returns a reference
 * to it.
 */
#include "lessons/linora/linora_program.h"

#include "lessons/linora/linora_globals.h"
#include "lessons/linora/sections.h"

namespace linora {

const fw::ProgramSetup& program_setup() {
    // There are seven menu entries but only six section routines; the last entry has no routine in
    // this list.
    static const fw::ProgramSetup setup{
        .title = "linora",
        .menu_entries = {"1　比例(定義・a>0)", "2　比例(a<0・a求め)", "3　座標", "4　比例のグラフ",
                         "5　比例の表・式・グラフ", "6　練習問題", "7　終了"},
        .sections = {definition_section, negative_values_section, coordinates_section,
                     proportion_graph_section, table_formula_graph_section, exercises_section},
        .set_own_state = set_linora_state,
    };
    return setup;
}

}  // namespace linora
