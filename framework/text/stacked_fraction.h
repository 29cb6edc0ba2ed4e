#pragma once
// Draws the fraction text A_s ("numerator/denominator") stacked at the pen.
namespace fw {

void draw_fraction();

}  // namespace fw
