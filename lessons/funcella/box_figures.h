#pragma once
// The box folded from a 16 cm square sheet: its net with the cut corner squares (20 px a cm)
// and the folded open box in an oblique view (40 px a cm), and the dimension marks that pages
// draw on the net.
#include "framework/globals.h"

namespace funcella {

using fw::Num;
using fw::Text;

// The net with its corner at (LT2(1), GY3(1)) for the cut side KIRITORI, after erasing
// everything right of and below that corner; "16cm" on the sheet and CCC2_s + "cm" above it.
void draw_box_net_large();
// The box folded from the net just drawn by draw_box_net_large, to the right of it.
void draw_folded_box();
// The net erasing only its own 320 x 400 frame, drawn over a grid; "16cm" outside the sheet
// and CCC2_s above it.
void draw_box_net();

// draw_box_net with its corner at (x, y), cut side k and the label.
void draw_box_net_at(Num x, Num y, Num k, const Text& label);
// The cut side's mark above the net's top edge, from its corner to the base's left side.
void mark_cut_side(Num dot_step, const Text& label);
// The base side's mark below the base's top edge.
void mark_base_side(Num dot_step, const Text& label);

}  // namespace funcella
