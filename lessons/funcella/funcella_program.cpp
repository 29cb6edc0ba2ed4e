#include "lessons/funcella/funcella_program.h"

#include "framework/text/small_text.h"
#include "lessons/funcella/sections.h"
#include "lessons/funcella/small_label_renderer.h"

namespace funcella {
namespace {

// Entry 4 has no topic: the menu is simply drawn again.
void menu_again() {}

void install_own_routines() { fw::install_small_label_renderer(draw_small_text); }

}  // namespace

// The menu tests the range on the value of the answer but goes by the number the text starts
// with, so "2/2" (value 1) opens section 2. A text whose leading number names no entry ("8/2",
// "4.6", "-4/-1") brings the menu back instead of going nowhere.
int menu_entry_of_typed_text() { return fw::entry_named_by_typed_text(4); }

const fw::ProgramSetup& program_setup() {
    static const fw::ProgramSetup setup{
        .title = "funcella",
        .menu_entries = {"1　小物入れ・関数定義", "2　表・グラフ・式", "3　変域", "4　", "5　終了"},
        .sections = {box_and_function_section, table_graph_formula_section, domain_section, menu_again},
        .install_own_routines = install_own_routines,
        .choose_entry = menu_entry_of_typed_text,
    };
    return setup;
}

}  // namespace funcella
