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
#include "tests/support/page_model.h"

namespace linora_pages {

using namespace linora_testing;
using rt::DrawCall;
using rt::DrawKind;
using rt::DrawLog;

inline const std::string kAnyKey = "k";  // ends a key pause; the answer field ignores it

// The sub-menu lines of the four sections.
inline const std::string kCoordinatesMenu = "①用語　②例１　③問1,2　④終了";
inline const std::string kGraphMenu = "①y=2x　②問1　③y=-2x　④問２　⑤例１　⑥問3　⑦問４　⑧まとめ　⑨終了";
inline const std::string kTableFormulaGraphMenu = "①表から式　②表式グラフ　③グラフから式　④終了";
inline const std::string kExercisesMenu = "P127 練習問題 ①　②　③終了";

// linora run from start-up with these keys (the main-menu choice included).
struct ProgramRun {
    explicit ProgramRun(const Keys& keys, bool with_page = false);
    rt::OffscreenRuntime runtime;
    DrawLog log;
    int status = -1;
};

// Calls as the runtime records them.
DrawCall filled_box_call(float x1, float y1, float x2, float y2, int outline, int fill);
DrawCall line_call(float x1, float y1, float x2, float y2, int colour);
// A dot of plot_point or of a graph: an unfilled circle at (x, y) of radius r.
DrawCall dot_call(float x, float y, float r, int colour);
bool is_dot(const DrawCall& call, float radius, int colour);

// Where the sub-menu line was drawn, in order.
std::vector<std::size_t> submenu_prompts(const DrawLog& log, const std::string& submenu);

// One visit of a page: the calls from the sub-menu prompt that chose it to the prompt drawn
// over it when it ended, and the key pauses in between.
struct Visit {
    const DrawLog* log = nullptr;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::vector<std::size_t> pauses;

    // The step a call belongs to: 1 + the pauses before it.
    int step_of(std::size_t index) const;
    // The first place at or after `from` inside the visit where `run` stands, or npos.
    std::size_t find(const DrawLog& run, std::size_t from) const;
    std::string dump_all() const;
    // The calls of the visit that satisfy a test, with the step of each.
    template <class Test>
    std::vector<std::pair<int, DrawCall>> calls_where(Test test) const {
        std::vector<std::pair<int, DrawCall>> found;
        for (std::size_t i = begin; i < end; ++i) {
            if (test((*log)[i])) found.emplace_back(step_of(i), (*log)[i]);
        }
        return found;
    }
};

// The visits of a run: one per page chosen, each ended by the next prompt.
std::vector<Visit> visits(const DrawLog& log, const std::string& submenu);
// The only visit of a run that opens one page and finishes it.
Visit single_visit(const DrawLog& log, const std::string& submenu);

// A place of a text fragment: a position of its own, or the current row continued.
struct Place {
    bool same_row = false;
    float x = 0, y = 0;  // a position of its own
    float gap = 0;       // after the row's last fragment
};
Place at(float x, float y);
Place same_row(float gap = 0);

struct TextFragment {
    int step;
    int colour;
    Place place;
    std::string text;
};

// Each fragment drawn by the formula renderer, in order, at its place, in its colour, during
// its step. A same-row fragment starts where the text before it ended.
void expect_fragments(const Visit& visit, const std::vector<TextFragment>& fragments);

// A table cell: its box from (left, top), width by height with border and fill, then its text
// in `colour` centred by the cell routine, during `step`. Returns the index after the cell.
struct TableCell {
    float left, top, width, height;
    int border, fill, colour;
    std::string text;
};
std::size_t expect_cell(const Visit& visit, std::size_t from, const TableCell& cell, int step);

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

// Writes the page of a run to CAPTURE_DIR/linora_<name>.png.
void capture(ProgramRun& run, const std::string& name);

}  // namespace linora_pages
