#pragma once
// The pages of section 3 of the inverse-proportion lesson, the graph of y = a/x, in menu order.
// Each clears the page itself and returns to the section's sub-menu with its drawing left in
// place.
namespace recipra {

void plot_positive_branch_page();     // 1 the graph of y = 6/x from ever finer tables
void asymptote_zoom_page();           // 2 exercise 1 answered with zoomed graphs
void plot_both_branches_page();       // 3 y = 6/x extended to negative x
void graph_y12_answer_page();         // 4 exercise 2 answered: y = 12/x
void asymptote_discussion_page();     // 5 the graph far from the origin and near the axes
void negative_constant_graph_page();  // 6 the graph of y = -6/x
void graph_ym12_answer_page();        // 7 exercise 3 answered: y = -12/x
void hyperbola_summary_page();        // 8 summary: the hyperbola for a > 0 and a < 0

}  // namespace recipra
