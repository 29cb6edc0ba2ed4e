#pragma once
// Program-wide state of the figures, tables and graphs: the parameters a page sets before it
// draws a cell, a grid, axes, a point, a graph, an arc, a polygon or an arrow, and the results
// those routines leave (pen, frame, origin, pixel positions). Every number starts at 0 and
// every text empty. Names keep the lessons' own, "$" written as "_s".
//
// Some names stand for several separate variables. Each has its own storage:
//   name   | here                                      | elsewhere
//   AINP   | AINP_label: vertical shift of the label   | AINP (globals.h): value of the typed
//          |   of a point or graph                     |   answer
//   X      | X_axes: top of the y range of the axes    | X_frac (globals.h): numerator of the
//          |                                           |   fraction text builder
//   R1B    | R1B_axes: x units per grid step of the    | R1B_frac (globals.h): denominator of
//          |   axes, points and graphs                 |   the fraction text builder
//   Y      | Y_graph: kind of a function graph         | Y_frac (globals.h)
//          | Y_arc: bulge of a dotted arc              |
//   I      | I_axes: top edge of the grid and axes     |
//          | I_wedge: y of the right-angle mark's end  |
//          |   on the second ray                       |
//   SOSU1  | SOSU1_label: place of "ﾀ" in the text of  | SOSU1 (globals.h): position found in
//          |   a cell or a label (0: none)             |   the letter table
//
// Globals that several figure routines share on purpose (one storage, several roles):
//   TANI   width of a table cell; step of the dots of a dotted arc; sample count of a curve
//   X8     height of a table cell; row count of the grid
//   NO     frame colour of cells; line colour of grid, marks, dots, polygons, arrows; grid switch
//          of the axes
//   TKAI2  fill colour of cells; bold-line colour left by the grid; colour of points and graphs
//   XW     draw width of polygon sides; scale font size of the axes
//   SIZE1  side of the right-angle mark; label distance; head length of an arrow
//   P2, IB8, ZY0, A21, FMAESU, t0000   point parameters of marks, labels, arcs, polygon labels,
//          arrows (each routine leaves them changed)
//   A1     the framework's loop counter (grid lines, arc dots, axis indices, curve samples)
//   GX1    radius of a plotted point; distance of a dot from the arc's first end point
//   LT1, IJ  end of an arrow; middle of a dotted arc
//   NAKA   half height of a label; sine of an arrow's direction
//   BB1 (globals.h) the draw width found by the grid and the axes on entry
// The figure routines also use the shell's YMOTO, DSM1, DSM2, KKAI_s, A_s, BAI and AA1, the
// vertex table R1A() and labels X_s(), and as the two texts of a two-line cell YY_s and T_s.
#include "framework/globals.h"

namespace fw {

// --- Constant for pi -----------------------------------------------------------------------
extern Num AX;          // kFigurePi, set again by every routine that computes a direction
// The figures' stand-in for pi (a little less than it), used for every angle they compute.
inline constexpr Num kFigurePi = 3.14159f;

// --- Table cells ---------------------------------------------------------------------------
extern Num TANI;        // cell width, px (also arc dot step, curve sample count)
extern Num X8;          // cell height, px (also grid row count)
extern Num NO;          // frame / line colour, palette index
extern Num TKAI2;       // fill / point / graph colour, palette index

// --- Point parameters of marks, labels, arcs and arrows ------------------------------------
extern Num P2;          // x of the vertex / first end point / arrow start, px
extern Num IB8;         // y of the same, px
extern Num ZY0;         // x of the first point / second end point, px
extern Num A21;         // y of the same, px
extern Num FMAESU;      // x of the second (third) point, px
extern Num t0000;       // y of the same, px

// --- Angle marks and labels at a vertex ----------------------------------------------------
extern Num GGX;         // -1 exchanges the two rays; one call of label_at_angle
extern Num SIZE1;       // mark side / label distance / arrow head length, px
extern Num EX;          // extra label shift to the right, px; one call
extern Num CCC3;        // extra label shift downwards, px; one call
extern Text ZX1_s;      // label text in the formula markup (points, graphs, arcs, polygons)
extern Num NAGASA1;     // direction of the last ray measured, radians
extern Num YY1;         // direction of the first ray, radians
extern Num ZX2;         // direction of the second ray, radians
extern Num KAKKO1;      // direction that halves the sweep from YY1 to ZX2, radians
extern Num HH5;         // x of the mark's corner on the first ray, px
extern Num ITI;         // y of the mark's corner on the first ray, px
extern Num ZY3;         // x of the mark's corner on the second ray, px
extern Num I_wedge;     // y of the mark's corner on the second ray, px
extern Num ZY4;         // x of the mark's far corner, px
extern Num KASANARIX;   // y of the mark's far corner, px
extern Num NAKA;        // half height of the last label box, px (also arrow direction sine)
extern Num SOSU1_label; // character place of "ﾀ" in the last cell or label text, 0 if none

// --- Dotted dimension arcs -----------------------------------------------------------------
extern Num Y_arc;       // bulge: steps of 16 px below 16, else px; left in px
extern Num LEM;         // side of the bulge, +1 right of the travel direction, -1 left
extern Num SIZE;        // span of a partial arc in parameter degrees, 0: half-ellipse; one call
extern Num GX1;         // radius of a plotted point, px; the arc leaves a dot distance here
extern Num LT1;         // x of the arrow's end; the arc leaves its middle here, px
extern Num IJ;          // y of the same, px
extern Num A1;          // the framework's loop counter

// --- Square grid and coordinate axes -------------------------------------------------------
extern Num A41;         // x of the area's top-left corner, px
extern Num I_axes;      // y of the area's top-left corner, px
extern Num CCC2;        // pixels per grid step
extern Num AAA;         // number of grid columns
extern Num GY0;         // left edge of the frame, px
extern Num XI0;         // top edge of the frame, px
extern Num GY1;         // right edge of the frame, px
extern Num XI1;         // bottom edge of the frame, px
extern Num TATE;        // x of the origin, px
extern Num t0001;       // y of the origin, px
extern Num JJ;          // x range start: units in, grid steps out
extern Num YI2;         // x range end: units in, grid steps out
extern Num B4;          // y range bottom: units in, grid steps out
extern Num X_axes;      // y range top: units in, grid steps out
extern Num R1B_axes;    // x units per grid step (0 counts as 1)
extern Num RTASKAI2;    // y units per grid step (0 counts as 1)
extern Num N;           // -1: axes without scale numbers; one call
extern Num XW;          // scale font size of the axes (also polygon side width)
extern Num HHP;         // whole part of the last axis value's magnitude
extern Num HH1;         // its tenths digit
extern Text P1_s;       // text of HHP, with the value's sign
extern Text P2_s;       // text of HH1

// --- Points and function graphs ------------------------------------------------------------
extern Num KAKUDAI;     // x of a point, units
extern Num N2;          // y of a point, units
extern Num JYOU;        // horizontal label shift, px; one call
extern Num AINP_label;  // vertical label shift, px; one call
extern Num FY;          // pixel x of the last point or sample
extern Num YG;          // pixel y of the last point or sample
extern Num Y_graph;     // kind: 1 C/x, 2 C*x^2, 3 C*x+YOKO, 4 line C*x+YOKO*y=BAIX
extern Num C;           // constant of the graph
extern Num YOKO;        // constant of the graph
extern Num BAIX;        // constant of a kind-4 line

// --- Polygons ------------------------------------------------------------------------------
extern Num HABA;        // number of vertices, 3 to 10
extern Num N3;          // label distance saved by draw_polygon
extern Num TA1;         // index of the next vertex
extern Num TA2;         // index of the vertex after the next one
extern Num TA3;         // character code of the first label letter
extern Num KJ1;         // the list labels' loop index

// --- Dimension arrows ----------------------------------------------------------------------
extern Num R1B1;        // -1: the head goes on the start; one call
extern Num TXM;         // 2: heads on both ends; cleared when used
extern Num CCC0;        // x difference from tail to tip of the last head, px
extern Num HENK3;       // y difference from tail to tip of the last head, px
extern Num ZX0;         // length of the shaft, px
extern Num CY;          // cosine of the shaft's direction
extern Num DY;          // x of the centre of the last head's base, px
extern Num Y22;         // y of the centre of the last head's base, px

// Puts every global of this header back to 0 or the empty text.
void reset_figure_globals();

}  // namespace fw
