#pragma once
// Checks for the pages of linora's sections 3 to 6, driven from start-up: a page's visit from
// the sub-menu line that opened it to the one drawn over it, its key pauses, its text fragments
// at their places and colours, its cells and points, and captures for review.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "framework/runtime/offscreen_runtime.h"
#include "tests/linora/linora_driver.h"
#include "tests/support/page_visits.h"

namespace linora_pages {

using namespace linora_testing;
using rt::DrawCall;
using rt::DrawKind;
using rt::DrawLog;

// The sub-menu lines of the four sections.
inline const std::string kCoordinatesMenu = "①用語　②例１　③問1,2　④終了";
inline const std::string kGraphMenu = "①y=2x　②問1　③y=-2x　④問２　⑤例１　⑥問3　⑦問４　⑧まとめ　⑨終了";
inline const std::string kTableFormulaGraphMenu = "①表から式　②表式グラフ　③グラフから式　④終了";
inline const std::string kExercisesMenu = "P127 練習問題 ①　②　③終了";

// linora run from start-up with these keys (the main-menu choice included).
using ProgramRun = ScriptedRun<run_linora>;

// A dot of plot_point or of a graph: an unfilled circle of radius `radius`.
bool is_dot(const DrawCall& call, float radius, int colour);

// The points of plot_point of one radius and colour, in order, with their steps.
std::vector<std::pair<int, DrawCall>> points(const Visit& visit, float radius, int colour);

// Coordinate axes as draw_axes leaves them: the origin and the frame, in pixels.
struct Frame {
    float origin_x, origin_y;
    float left, top, right, bottom;
};
// Where the axes of `frame` are drawn at or after `from` (the y axis, then the x axis), or npos.
std::size_t find_axes(const Visit& visit, const Frame& frame, std::size_t from = 0);

// Where a label is drawn from near (x, y) (its first call within `tolerance` of where drawing
// it from there would put it), or npos: for labels placed by a computed end of a line or arc.
std::size_t find_label(const Visit& visit, const std::string& label, int colour, float x, float y,
                       float tolerance);

// Both visits draw the same calls from their first clear of the window on.
void expect_same_drawing(const Visit& first, const Visit& second);

}  // namespace linora_pages
