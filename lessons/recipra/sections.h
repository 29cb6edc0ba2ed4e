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

// The pages of sections 4 to 6, in menu order, which their sub-menus run.
void table_to_formula_page();             // 4.1 the formula from a table
void constant_in_representations_page();  // 4.2 the constant in table, formula and graph
void graph_to_formula_drill_page();       // 4.3 the formula from a graph, random examples
void practice_graphs_page();              // 5.1 graphs of y = 10/x and y = -4/x
void practice_matching_page();            // 5.2 which curve is which formula
void compare_tables_formulas_page();      // 6.1 tables, formulas and how y changes
void compare_graphs_page();               // 6.2 the graphs compared

}  // namespace recipra
