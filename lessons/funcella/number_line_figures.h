#pragma once
// Number lines of the domain section: short lines with a ray or an interval, standing on a
// text row, and the 0..10 line with a point that the arrow keys move.
namespace funcella {

// A ray from the end point R_s, to the right when PP1_s is ">", else to the left; the end
// point is filled when GX3_s is "=". The line starts at FY, 25 below the row's top YG (left
// in YG).
void draw_ray_on_number_line();
// The interval between R_s and PP1_s; an end is filled when D_s (left) or AAA_s (right) is "=".
void draw_interval_on_number_line();
// The line from 0 (at TATE) to 10, at the height t0001, with the point at FY; erases its own
// area first.
void draw_domain_number_line();
// Moves the point FY one unit per cursor key, within 0 to 10, until Enter.
void move_point_with_arrow_keys();

}  // namespace funcella
