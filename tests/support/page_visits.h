#pragma once
// One visit of a lesson page in a draw log, found between the sub-menu prompts drawn before
// and after it, with its key pauses; and checks of the text fragments a page draws.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/program_driver.h"

namespace testing_support {

// Whether a call is the box of the "any key" pause.
bool is_pause_box(const rt::DrawCall& call);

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

// Where the sub-menu line `submenu` (drawn by the framework's plain-text routine at (16, 666) in
// colour 0) was drawn, in order.
std::vector<std::size_t> submenu_prompts(const rt::DrawLog& log, const std::string& submenu);

// The visits of a run: one per page chosen from the sub-menu whose prompt (drawn by the
// framework's plain-text routine at (16, 666) in colour 0) is `submenu`.
std::vector<Visit> visits(const rt::DrawLog& log, const std::string& submenu);

// A place of a text fragment: a position of its own, or the current row continued.
struct Place {
    bool same_row = false;
    float x = 0, y = 0;  // a position of its own
    float gap = 0;       // after the row's last fragment
};
inline Place at(float x, float y) { return {false, x, y, 0}; }
inline Place same_row(float gap = 0) { return {true, 0, 0, gap}; }

struct Fragment {
    int step;
    int colour;
    Place place;
    std::string text;
};

// Each fragment drawn by the formula renderer, in order, at its place, in its colour, during
// its step. A same-row fragment starts where the text before it ended.
void expect_fragments(const Visit& visit, const std::vector<Fragment>& fragments);

// The calls of a visit that satisfy a test, with the step of each.
template <class Test>
std::vector<std::pair<int, rt::DrawCall>> calls_where(const Visit& visit, Test test) {
    std::vector<std::pair<int, rt::DrawCall>> found;
    for (std::size_t i = visit.begin; i < visit.end; ++i) {
        if (test((*visit.log)[i])) found.emplace_back(visit.step_of(i), (*visit.log)[i]);
    }
    return found;
}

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
