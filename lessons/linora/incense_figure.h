#pragma once
// The burning incense stick of section 1: a millimetre ruler with the stick beside it, and one
// state of the burning stick with its clock.
namespace linora {

// The ruler (0 to 25 mm, labelled every 5 mm) and the unburnt stick, 20 px per mm, on the
// frame (920, 60)-(1160, 640). Sets figure points 1 to 6 in pixels; leaves the draw width 3.
void draw_incense_figure();

// The stick burnt T(1) mm from the top, its glowing tip and a pointer to the ruler, and the
// clock above it at T(2) minutes and T(3) twenty-second periods ("x" minutes from 10 on).
// Needs the points of draw_incense_figure; erases only the clock; leaves the draw width 5.
void draw_incense_burn_state();

}  // namespace linora
