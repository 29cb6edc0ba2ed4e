// Sections 3 to 6 of the proportion lesson, until their pages are written: each comes straight
// back to the main menu.
#include "lessons/linora/sections.h"

namespace linora {

void coordinates_section() {}
void proportion_graph_section() {}
void table_formula_graph_section() {}
void exercises_section() {}

}  // namespace linora
