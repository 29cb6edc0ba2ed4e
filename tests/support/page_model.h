#pragma once
// A lesson page told the way the lesson tells it (texts at their places, rows chained by the
// glyph renderer's advances, table cells, axes and graphs, key pauses and next-step prompts),
// and checks of that model against one page visit cut out of a run's draw log.
//
// Text positions follow the glyph renderer: 27 for a half-width character, 34 for a full-width
// one, 32 for "=", the wider part of a stacked fraction at 32 and 38 per character.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "framework/runtime/draw_log.h"

namespace testing_support {

using rt::DrawCall;
using rt::DrawKind;
using rt::DrawLog;

bool near(float a, float b);

// ---- Texts as the glyph renderer lays them out ---------------------------------------------

// The characters of a cp932 text, one or two bytes each.
std::vector<std::string> characters(const std::string& text);
// The pen's advance over a text in the formula markup.
float text_advance(const std::string& text);
// The glyphs a text draws as text calls ("*" as ×, "/" outside a fraction as ÷).
std::vector<std::string> text_glyphs(const std::string& text);
// The first thing a text leaves in the log when drawn from (x, y): a glyph (italic letters 4
// right and 22 up, "=" 4 right, × and ÷ 4 left), the bar of a leading minus, or the bar of a
// leading fraction.
DrawCall first_mark(float x, float y, const std::string& text);
bool same_mark(const DrawCall& call, const DrawCall& mark, int colour);

// ---- Calls of the shell -------------------------------------------------------------------

bool is_box(const DrawCall& call, float x1, float y1, float x2, float y2, int outline, int fill);
// An unfilled box and a line between two corners, in `colour`, in any pen width.
bool is_outline(const DrawCall& call, float x1, float y1, float x2, float y2, int colour);
bool is_line(const DrawCall& call, float x1, float y1, float x2, float y2, int colour);
bool is_key_pause_box(const DrawCall& call);
bool is_next_step_box(const DrawCall& call);
bool is_bottom_strip_erase(const DrawCall& call);
// A clear of the window: a white box from (0, 0), of any size.
bool is_window_clear(const DrawCall& call);
// The first entry "①" of a sub-menu list in the bottom strip.
bool is_submenu_start(const DrawCall& call);
// Texts of the page itself, above the prompts of the bottom strip.
bool is_page_text(const DrawCall& call);

// The calls that satisfy a test.
template <class Predicate>
int count_calls(const std::vector<DrawCall>& calls, Predicate predicate) {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), predicate));
}

// ---- Graphs ------------------------------------------------------------------------------

// Axes as a page sets them: the origin's pixel, px per unit, both ranges from -extent to extent
// units, and whether the grid and its scale numbers are drawn. A frame that is not square
// gives its four ranges instead (a square one leaves them 0).
struct Axes {
    float origin_x, origin_y, unit, extent;
    bool grid = false;
    bool numbers = true;  // false: a grid without scale numbers
    float x_from = 0, x_to = 0, y_from = 0, y_to = 0;

    bool square() const { return x_from == x_to; }
    float x_min() const { return square() ? -extent : x_from; }
    float x_max() const { return square() ? extent : x_to; }
    float y_min() const { return square() ? -extent : y_from; }
    float y_max() const { return square() ? extent : y_to; }
    float left() const { return x_px(x_min()); }
    float right() const { return x_px(x_max()); }
    float top() const { return y_px(y_max()); }
    float bottom() const { return y_px(y_min()); }
    float x_px(float x) const { return origin_x + unit * x; }
    float y_px(float y) const { return origin_y - unit * y; }
};

// The two axes across the frame, 4 wide in colour 0, and (with a grid) a thin line at every
// unit and a bold one in colour 1 at every fifth.
void expect_axes_lines(const std::vector<DrawCall>& calls, const Axes& axes);

// The dots of a function graph in `colour` (circles of radius 1), as (x, y) pixels.
std::vector<rt::Point> curve_dots(const std::vector<DrawCall>& calls, int colour);

// A graph of y = f(x) sampled 5001 times across the x range (the frame's, or from `from` to
// `to` where they differ): every dot in `colour` lies on the curve and inside the frame, the
// samples inside the frame are all there, and the last dot is the one nearest the right end
// whose y is inside. Returns the last dot, where a label hangs.
rt::Point expect_curve(const std::vector<DrawCall>& calls, const Axes& axes, int colour,
                       const std::function<double(double)>& f, float from = 0, float to = 0);

// ---- What a page should draw, step by step -------------------------------------------------

struct Fragment {
    int step;
    int colour;
    float x, y;
    std::string text;
    bool one_call = false;  // drawn by one text call at (x, y), as the axes draw their texts
};

// How a table cell is framed and filled.
struct CellStyle {
    int border = 0;
    int fill = 15;
    float height = 50;
};

struct Cell {
    int step;
    float x, y, width;
    CellStyle style;
};

// A page told as the lesson tells it: fragments at a place, on a new row or on the same row,
// table cells, and the key pauses ("W") and next-step prompts ("N") that end the steps.
class PageModel {
public:
    float B1 = 40, B2 = 30, YI1 = 0;

    void at(int colour, float x, float y, const std::string& text);
    void same(int colour, const std::string& text, float gap = 0) { at(colour, YI1 + gap, B2, text); }
    void row(int colour, float gap, const std::string& text) { at(colour, B1, B2 + gap, text); }
    // Drawn at its place without moving the row layout.
    void label(int colour, float x, float y, const std::string& text) {
        fragments.push_back({step, colour, x, y, text});
    }
    // A text of the axes (scale numbers, "x", "y", "0"), one call with its top-left at (x, y).
    void axis_text(float x, float y, const std::string& text) {
        fragments.push_back({step, 0, x, y, text, true});
    }
    // The texts of a set of axes: "x", "0", "y", and with a grid and its numbers the numbers of
    // every fifth unit but 0, centred under the x axis and ending at the y axis.
    void axes_texts(const Axes& axes);
    // A cell with its text centred across it, its top (height - 44) / 2 below the cell's (for a
    // fraction (height - 50) / 2).
    void cell(float x, float y, float width, int colour, const std::string& text, CellStyle style = {});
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

    // The calls of step `number`, counted from 1.
    std::vector<DrawCall> step(int number) const;
};

// Where each sub-menu prompt of the run begins.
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

// A finished page: expect_page, then the sub-menu over it.
void expect_finished_page(const PageVisit& visit, const PageModel& model);

// A call as the page draws it, for comparing two visits. The page's own clear is drawn with the
// width the page before left; a white box on the white page looks the same at any width, so
// that width is left out.
std::string as_drawn(const DrawCall& call);

// A graph drawn in the model's current step of `visit`: its dots are checked (expect_curve) and
// its label, if any, is added to the model hung from the last dot, moved by (dx, dy).
void add_graph(PageModel& model, const PageVisit& visit, const Axes& axes, int colour,
               const std::function<double(double)>& f, const std::string& label = "", float dx = 0, float dy = 0);

}  // namespace testing_support
