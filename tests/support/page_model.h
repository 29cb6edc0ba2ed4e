#pragma once
// What a lesson page should draw, told the way a page tells it (fragments at a place, on a new
// row or on the same row, table cells, key pauses), and the checks of such a model against one
// page visit cut out of a run's draw log.
//
// Expected positions come from the glyph renderer's advances: 27 for a half-width character, 34
// for a full-width one, 32 for "=", the wider part of a stacked fraction at 32 and 38 per
// character.
#include <cstddef>
#include <string>
#include <vector>

#include "framework/runtime/draw_log.h"

namespace testing_support {

using rt::DrawCall;
using rt::DrawKind;

bool near(float a, float b);

// ---- Texts as the glyph renderer lays them out ---------------------------------------------
std::vector<std::string> characters(const std::string& text);  // cp932 characters
float text_advance(const std::string& text);                    // the pen's advance
std::vector<std::string> text_glyphs(const std::string& text);  // the glyphs drawn as text
// The first thing a text leaves in the log when drawn from (x, y).
DrawCall first_mark(float x, float y, const std::string& text);
bool same_mark(const DrawCall& call, const DrawCall& mark, int colour);

// ---- Calls of the shell --------------------------------------------------------------------
bool is_box(const DrawCall& call, float x1, float y1, float x2, float y2, int outline, int fill);
bool is_key_pause_box(const DrawCall& call);
bool is_next_step_box(const DrawCall& call);
bool is_bottom_strip_erase(const DrawCall& call);
// The first entry ("①") of a sub-menu list in the bottom strip.
bool is_submenu_start(const DrawCall& call);
// Texts of the page itself, above the prompts of the bottom strip.
bool is_page_text(const DrawCall& call);

// ---- What a page should draw, step by step -------------------------------------------------

struct Fragment {
    int step;
    int colour;
    float x, y;
    std::string text;
};

struct Cell {
    int step;
    float x, y, width;
    int border, fill;
};

// A page told as the lesson tells it: fragments at a place, on a new row or on the same row,
// table cells, and the key pauses ("W") and next-step prompts ("N") that end the steps.
class PageModel {
public:
    float B1 = 40, B2 = 30, YI1 = 0;

    void at(int colour, float x, float y, const std::string& text) {
        label(colour, x, y, text);
        YI1 = x + text_advance(text);
        B2 = y;
    }
    void same(int colour, const std::string& text, float gap = 0) { at(colour, YI1 + gap, B2, text); }
    void row(int colour, float gap, const std::string& text) { at(colour, B1, B2 + gap, text); }
    // Drawn at its place without moving the row layout.
    void label(int colour, float x, float y, const std::string& text) {
        fragments.push_back({step, colour, x, y, text});
    }
    // A 50-high cell with its text centred across it, 3 below its top (a fraction 0 below).
    // The frame is black on white unless a border and a fill colour are given.
    void cell(float x, float y, float width, int colour, const std::string& text, int border = 0, int fill = 15) {
        cells.push_back({step, x, y, width, border, fill});
        if (text.empty()) return;
        const float offset = std::max((width - text_advance(text)) / 2, 0.0f);
        label(colour, x + offset, y + (text.find("ﾀ") == std::string::npos ? 3 : 0), text);
    }
    void key() { end_step('W'); }
    void next_step_prompt() { end_step('N'); }

    std::vector<Fragment> fragments;
    std::vector<Cell> cells;
    std::string ends;
    int step = 1;

private:
    void end_step(char kind) {
        ends += kind;
        ++step;
    }
};

// One page visit cut out of a run's log: its calls, where each step begins, and the sub-menu
// prompt that follows the page, up to the erase of the strip once a choice is typed.
struct PageVisit {
    std::vector<DrawCall> calls;
    std::vector<std::size_t> step_starts;
    std::string ends;
    std::vector<DrawCall> after;

    std::vector<DrawCall> step(int number) const {
        const auto index = static_cast<std::size_t>(number - 1);
        if (index >= step_starts.size()) return {};
        const std::size_t end = index + 1 < step_starts.size() ? step_starts[index + 1] : calls.size();
        return {calls.begin() + static_cast<long>(step_starts[index]), calls.begin() + static_cast<long>(end)};
    }
};

// Where each sub-menu prompt of a run begins.
std::vector<std::size_t> submenu_starts(const rt::DrawLog& log);
// The page chosen at the sub-menu prompt number `prompt` (0 = the first prompt of the run):
// from the strip erase after the choice to the next prompt.
PageVisit page_after_prompt(const rt::DrawLog& log, std::size_t prompt);

// Every expectation of the model against the visit: the step structure, each fragment's first
// mark at its place in its colour and step, each step's glyphs exactly (text and colour), and
// each cell's frame.
void expect_page(const PageVisit& visit, const PageModel& model);
// The page stays as it is and the sub-menu is drawn over its bottom strip: after the page's
// last drawing the prompt follows with no key pause and no clear.
void expect_submenu_over_finished_page(const PageVisit& visit);

// A call as the page draws it, for comparing two visits of a page. The page's own clear is
// drawn with the width the page before left; a white box on the white page looks the same at
// any width, so that width is left out.
std::string as_drawn(const DrawCall& call);

}  // namespace testing_support
