#pragma once
// The six sections of the inverse-proportion lesson, as the main menu enters them. Each shows
// its aim screen (where it has one), runs its sub-menu loop and returns to the main menu.
namespace recipra {

void inverse_definition_section();        // 1 definition, a > 0
void inverse_negative_section();          // 2 a < 0, finding a
void inverse_graph_section();             // 3 graphs
void inverse_representations_section();   // 4 table, formula and graph
void inverse_practice_section();          // 5 practice
void comparison_summary_section();        // 6 proportion and inverse proportion compared

}  // namespace recipra
