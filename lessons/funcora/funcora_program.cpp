#include "lessons/funcora/funcora_program.h"

#include "framework/figures/figures.h"
#include "framework/text/glyphs.h"
#include "lessons/funcora/own_routines.h"
#include "lessons/funcora/sections.h"

namespace funcora {
namespace {

// Every text of the program is drawn with the sound-mark rule, every graph with the sample
// count that a page may set.
void install_own_routines() {
    fw::install_glyph_renderer(draw_glyphs);
    fw::install_function_graph_drawer(draw_function_graph);
}

// The menu tests the range on the answer's value but opens the section that the typed text
// names ("4/2", value 2, opens section 4); a text that names no section redraws the menu.
int section_named_by_typed_text() { return fw::entry_named_by_typed_text(5); }

}  // namespace

const fw::ProgramSetup& program_setup() {
    static const fw::ProgramSetup setup{
        .title = "funcora",
        .menu_entries = {"1　リサイクルすると", "2　比例の利用", "3　反比例の利用", "4　学びをたしかめよう",
                         "5　学びを身につけよう", "6　終了"},
        .sections = {recycling_section, proportion_use_section, inverse_proportion_use_section,
                     check_learning_section, master_learning_section},
        .install_own_routines = install_own_routines,
        .choose_entry = section_named_by_typed_text,
    };
    return setup;
}

}  // namespace funcora
