#pragma once
// A lesson page as a run of a program drew it: the calls from the sub-menu prompt that chose the
// page to the prompt drawn over it when it ended, with its key pauses; and checks of the texts it
// drew, each at its place, in its colour, in its step.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/runtime/draw_log.h"

namespace testing_support {

// Where the sub-menu line `submenu` was drawn, in order.
std::vector<std::size_t> submenu_prompts(const rt::DrawLog& log, const std::string& submenu);

struct Visit {
    const rt::DrawLog* log = nullptr;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::vector<std::size_t> pauses;

    // The step a call belongs to: 1 + the pauses before it.
    int step_of(std::size_t index) const;
    // The first place at or after `from` inside the visit where `run` was drawn, or npos.
    std::size_t find(const rt::DrawLog& run, std::size_t from) const;
    // The calls of the visit that satisfy a test, each with its step.
    template <class Test>
    std::vector<std::pair<int, rt::DrawCall>> calls_where(Test test) const {
        std::vector<std::pair<int, rt::DrawCall>> found;
        for (std::size_t i = begin; i < end; ++i) {
            if (test((*log)[i])) found.emplace_back(step_of(i), (*log)[i]);
        }
        return found;
    }
    std::string dump_all() const;
};

// The visits of a run: one per page chosen from the sub-menu, each ended by the next prompt.
std::vector<Visit> visits(const rt::DrawLog& log, const std::string& submenu);

// A place of a text fragment: a position of its own, or the current row continued.
struct Place {
    bool same_row = false;
    float x = 0, y = 0;  // a position of its own
    float gap = 0;       // after the row's last fragment
};
inline Place at(float x, float y) { return {false, x, y, 0}; }
inline Place same_row(float gap = 0) { return {true, 0, 0, gap}; }

struct RowFragment {
    int step;
    int colour;
    Place place;
    std::string text;
};

// Each fragment drawn by the formula renderer, in order, at its place, in its colour, during
// its step. A same-row fragment starts where the text before it ended.
void expect_fragments(const Visit& visit, const std::vector<RowFragment>& fragments);

// Whether every call of `second` from its first clear of the window on is the same as the
// call of `first` at the same distance from its first clear (pen state included, but for the
// clear itself, drawn with the width the page before left), and the two draw as many calls.
testing::AssertionResult same_page_drawn(const Visit& first, const Visit& second);

}  // namespace testing_support
