#pragma once
// One visit of a lesson page in a draw log, found between the sub-menu prompts drawn before
// and after it, with its key pauses; and checks of what a page draws, each found as the calls
// the framework's own routines make: text fragments in order, table cells, plotted points,
// axes, labels placed by computed ends, and two visits drawing the same.
//
// page_model.h checks a page against a model of the glyph renderer instead; use it where the
// expected places come from the advances alone.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/page_model.h"
#include "tests/support/program_driver.h"

namespace testing_support {

struct Visit {
    const rt::DrawLog* log = nullptr;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::vector<std::size_t> pauses;

    // The step a call belongs to: 1 + the pauses before it.
    int step_of(std::size_t index) const;
    // The first place at or after `from` inside the visit where `run` is drawn, or npos.
    std::size_t find(const rt::DrawLog& run, std::size_t from = 0) const;
    // The same, with coordinates that may differ by up to `tolerance` (positions computed with
    // sines and cosines).
    std::size_t find_near(const rt::DrawLog& run, float tolerance, std::size_t from = 0) const;
    // How many times `run` is drawn inside the visit.
    int count(const rt::DrawLog& run) const;
    std::string dump_all() const;
};

// The main menu's prompt, drawn each time the menu is.
rt::DrawLog main_menu_prompt();
// A section's sub-menu line, drawn by the framework's plain-text routine at (16, 666) in colour 0.
rt::DrawLog submenu_line(const std::string& submenu);
// Where the sub-menu line `submenu` was drawn, in order.
std::vector<std::size_t> submenu_prompts(const rt::DrawLog& log, const std::string& submenu);
// The visits of a run: one per page chosen from the sub-menu whose prompt (drawn by the
// framework's plain-text routine at (16, 666) in colour 0) is `submenu`.
std::vector<Visit> visits(const rt::DrawLog& log, const std::string& submenu);
// The only visit of a run that opens one page and finishes it.
Visit single_visit(const rt::DrawLog& log, const std::string& submenu);

// A place of a text fragment: a position of its own, or the current row continued.
struct Place {
    bool same_row = false;
    float x = 0, y = 0;  // a position of its own
    float gap = 0;       // after the row's last fragment
};
inline Place at(float x, float y) { return {false, x, y, 0}; }
inline Place same_row(float gap = 0) { return {true, 0, 0, gap}; }

struct TextFragment {
    int step;
    int colour;
    Place place;
    std::string text;
};

// Each fragment drawn by the formula renderer, in order, at its place, in its colour, during
// its step. A same-row fragment starts where the text before it ended.
void expect_fragments(const Visit& visit, const std::vector<TextFragment>& fragments);

// The calls of a visit that satisfy a test, with the step of each.
template <class Test>
std::vector<std::pair<int, rt::DrawCall>> calls_where(const Visit& visit, Test test) {
    std::vector<std::pair<int, rt::DrawCall>> found;
    for (std::size_t i = visit.begin; i < visit.end; ++i) {
        if (test((*visit.log)[i])) found.emplace_back(visit.step_of(i), (*visit.log)[i]);
    }
    return found;
}

// A table cell: its box from (left, top), width by height with border and fill, then at once its
// text in `colour` centred across it by the glyph renderer's advances (text_advance), its top
// (height - 44) / 2 below the cell's, during `step`. Returns the index after the cell.
struct TableCell {
    float left, top, width, height;
    int border, fill, colour;
    std::string text;
};
std::size_t expect_cell(const Visit& visit, std::size_t from, const TableCell& cell, int step);

// A dot of a plotted point or of a graph: an unfilled circle of radius `radius`.
bool is_dot(const rt::DrawCall& call, float radius, int colour);

// The plotted points of one radius and colour, in order, with their steps.
std::vector<std::pair<int, rt::DrawCall>> points(const Visit& visit, float radius, int colour);

// Coordinate axes as the figures draw them: the origin and the frame, in pixels.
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

// Whether every call of `second` from its first clear of the window on is the same as the
// call of `first` at the same distance from its first clear (pen state included, but for the
// clear itself, drawn with the width the page before left), and the two draw as many calls.
testing::AssertionResult same_page_drawn(const Visit& first, const Visit& second);

// Calls made for simple drawings, for comparing with same_drawing.
rt::DrawCall filled_box_call(float x1, float y1, float x2, float y2, int outline, int fill);
rt::DrawCall box_call(float x1, float y1, float x2, float y2, int colour);
rt::DrawCall line_call(float x1, float y1, float x2, float y2, int colour);
rt::DrawCall circle_call(float x, float y, float r, int colour, bool filled);

}  // namespace testing_support
