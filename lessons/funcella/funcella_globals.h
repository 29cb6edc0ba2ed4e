#pragma once
// Globals of the introduction-to-functions lesson (the framework's are in framework/globals.h
// and framework/figures/figure_globals.h).
//
// Names that stand for other variables elsewhere; each here has its own storage:
//   name   | here                                      | in the framework
//   SOSU1  | the small-label renderer's pending raise  | fw::SOSU1, position found in the
//          |                                           |   letter table
//   R_s    | label of a number line's (left) end point | fw::R_s, copy of a blank-free text
// LT2() is the framework's GX3() under this lesson's name: the same array.
#include "framework/globals.h"
#include "framework/shell/page_rows.h"

namespace funcella {

using fw::Num;
using fw::Text;

// Text layout of a page and its routines (framework/shell/page_rows.h).
using namespace fw::page_rows;

// x anchors of figures and tables kept by the pages (entry 1: the net figure's corner, px).
inline fw::Array1<Num>& LT2 = fw::GX3;

// --- The box folded from a 16 cm sheet -----------------------------------------------------
extern Num KIRITORI;  // side of the squares cut from the corners, cm
extern Num TEIHEN;    // side of the box's square base, cm: 16 - 2 KIRITORI
extern Num OKUYUKI;   // drawn length of the box's receding edges, cm: 0.6 TEIHEN
extern Num TKAI1;     // cut side of the cut-square page's current turn, cm (0 to 8)
extern Text CCC2_s;   // label of a net; of the window's width mark

// --- The sliding window --------------------------------------------------------------------
extern Num AKEHABA;   // opening of the window, grid units of 25 px (0 to 10)
extern Num II;        // step of the opening while stepping: +1 or -1

// --- Number lines --------------------------------------------------------------------------
extern Text R_s;      // label of a ray's end point, or of an interval's left end point
extern Text PP1_s;    // ray: ">" to the right, else to the left; interval: right end's label
extern Text GX3_s;    // ray: "=" when the end point belongs to the set
extern Text D_s;      // interval: "=" when the left end point belongs to the set
extern Text AAA_s;    // interval: "=" when the right end point belongs to the set

// --- The domain page's own positions, kept across its steps --------------------------------
extern Num answer_box_x;    // x where "③右のxの変域は、" ended, px
extern Num answer_box_y;    // y of that row, px
extern Num right_column_y;  // y of the row "　（0より大きく10以下）", px

// --- The small-label renderer --------------------------------------------------------------
extern Num SOSU1;     // 1 while a "^" waits for the character it raises; lives for the run

// Puts every global of this header back to 0 or the empty text.
void reset_funcella_globals();

}  // namespace funcella
