#pragma once
// The water tank of section 2 and its value table.
//
// The figure reads its points from the shared arrays, set by the page in pixels:
//   GY5(31) L   left wall         t0014(31) Bt  bottom
//   GY5(32) R   right wall        t0014(32) Tp  top
//   GY5(34) F   right end of the faucet's pipe
//   GY5(35) Lx  left x of the minute labels ("0分" ends 10 px left of the left wall)
//   t0014(33) Pt  top edge of the faucet's pipe
//   t0014(34) Ref the reference level, the water level at minute 0
//   t0014(30) Lv  the current water level
// Lines, boxes and polygons take the draw width in force.
namespace linora {

// The faucet at the top right: pipe and spout filled with colour 3, valve stem and handle.
void draw_tank_faucet();

// The water up to level Lv over what is there: colour 3 up to the reference level, 11 above it
// (XG is the colour of the top layer), and the tank's outline.
void draw_tank_water();

// The stream from the spout down to the water (to the bottom while the level is below the
// reference), in the colour that draw_tank_water chose last (XG); so it is drawn right after
// the water.
void draw_tank_stream();

// The tank at T(1) minutes after the reference time: erased, filled to its level, the reference
// "0分" and line, the minute label (A1$(1), else the minutes), a key, then the height label
// (A1$(2), else 2 x T(1) and "cm"; none at minute 0). Leaves T(3) = 2 x T(1), the texts of
// T(1) in A1$(0), of T(3) in A1$(3), the unit in A1$(4); empties A1$(1) and A1$(2).
void draw_tank_time_marker();

// The frame of the table of x = -4 to 4 under the row at (B1, B2): the x row filled, the y
// row empty with the top-left of the cell for x kept in GX3(15 + x), GY3(15 + x).
void draw_signed_xy_table();

// "0" and "分" of the reference time left of the tank, level with the reference line.
void draw_reference_label();

}  // namespace linora
