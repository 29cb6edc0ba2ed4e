#pragma once
// Figures, tables and graphs: table cells, angle marks and labels, dotted dimension arcs,
// square grids, polygons, coordinate axes, points, function graphs and dimension arrows.
// Every routine takes its parameters from the globals of figure_globals.h and globals.h and
// leaves its results there.
#include "framework/core/numbers.h"

namespace fw {

// --- Table cells (table_cells.cpp) ---------------------------------------------------------
void draw_table_cell();              // A_s centred in a TANI x X8 cell at the pen
void draw_two_line_table_cell();     // YY_s over T_s in a cell at the pen
void draw_table_cell_around_text();  // a cell around a text whose top is at the pen

// --- Angle marks and labels at a vertex (angle_marks.cpp) ----------------------------------
void vector_angle();      // NAGASA1 = direction from (P2, IB8) to (ZY0, A21)
void angle_span();        // YY1, ZX2 = directions of both rays; KAKKO1 = the halving one
void draw_angle_wedge();  // the right-angle mark in the corner between the rays
void label_at_angle();    // ZX1_s placed outside the vertex along KAKKO1

// --- Dotted dimension arcs (dotted_arc.cpp) ------------------------------------------------
void draw_dotted_arc();

// --- Square grid (square_grid.cpp) ---------------------------------------------------------
void draw_grid();

// --- Polygons with vertex labels (polygons.cpp) --------------------------------------------
void draw_polygon();
void label_vertices_by_letter();
void label_vertices_from_list();

// --- Coordinate axes (axes.cpp) ------------------------------------------------------------
void draw_axes();
void draw_axis_numbers();

// --- Points and function graphs (graphs.cpp) -----------------------------------------------
void plot_point();
// The function-graph drawer in force: the framework's unless a program installed its own.
void draw_function_graph();
// A null drawer puts the framework's back.
void install_function_graph_drawer(void (*drawer)());
// The framework's drawer: curves always sampled in 5000 steps.
void draw_function_graph_standard();
void plot_curve();
void draw_vertical_line_graph();
// The drawer and the sampler with a given number of steps, for a program whose own drawer
// lets a page choose the sample count; both leave TANI = steps.
void draw_function_graph_in_steps(Num steps);
void plot_curve_in_steps(Num steps);

// --- Dimension arrows (dimension_arrows.cpp) -----------------------------------------------
void draw_dimension_arrow();

}  // namespace fw
