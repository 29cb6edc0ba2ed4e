#pragma once
// The six sections of the proportion lesson, as the main menu enters them. Each shows its aim
// screen (where it has one), runs its sub-menu loop and returns to the main menu.
namespace linora {

void definition_section();            // 1 definition, a > 0
void negative_values_section();       // 2 a < 0, finding a
void coordinates_section();           // 3 coordinates
void proportion_graph_section();      // 4 graphs of y = ax
void table_formula_graph_section();   // 5 table, formula and graph
void exercises_section();             // 6 exercises

}  // namespace linora
