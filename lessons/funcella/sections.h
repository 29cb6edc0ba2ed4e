#pragma once
// The three sections of the introduction-to-functions lesson, as the main menu enters them.
// Each shows its aim screen, runs its sub-menu loop and returns to the main menu.
namespace funcella {

void box_and_function_section();     // 1 the small box and the meaning of a function
void table_graph_formula_section();  // 2 tables, graphs and formulas
void domain_section();               // 3 domains on the number line

}  // namespace funcella
