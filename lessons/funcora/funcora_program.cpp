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

}  // namespace

const fw::ProgramSetup& program_setup() {
    static const fw::ProgramSetup setup{
        .title = "funcora",
        .menu_entries = {"1　リサイクルすると", "2　比例の利用", "3　反比例の利用", "4　学びをたしかめよう",
                         "5　学びを身につけよう", "6　終了"},
        .sections = {recycling_section, proportion_use_section, inverse_proportion_use_section,
                     check_learning_section, master_learning_section},
        .install_own_routines = install_own_routines,
        .section_by_typed_text = true,
    };
    return setup;
}

}  // namespace funcora
