#pragma once
// Pages of the inverse-proportion program told as the lesson tells them, and checked against a
// run's draw log: texts at their places in their colours step by step, table cells, the key
// pauses and next-step prompts that end the steps, and the sub-menu over the finished page.
//
// Expected positions come from the page layouts: fragments at the places the pages name, rows
// chained by the glyph renderer's advances (27 for a half-width character, 34 for a full-width
// one, 32 for "=", the wider part of a stacked fraction at 32 and 38 per character).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/runtime/draw_log.h"
#include "tests/support/offscreen_fixture.h"

namespace recipra_testing::page_model {

using rt::DrawCall;
using rt::DrawKind;
using testing_support::utf8;

inline bool near(float a, float b, float tolerance = 0.01f) { return std::fabs(a - b) < tolerance; }

// ---- Texts as the glyph renderer lays them out ---------------------------------------------

inline std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> chars;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const bool double_byte = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
        const std::size_t length = double_byte ? 2 : 1;
        chars.push_back(text.substr(i, length));
        i += length;
    }
    return chars;
}

inline float glyph_advance(const std::string& ch, bool in_fraction) {
    if (ch == " ") return 27;
    if (ch == "=") return 32;
    if (ch == ".") return 8;
    if (ch.size() == 2 || (in_fraction && (ch == "*" || ch == "/"))) return in_fraction ? 38 : 34;
    return in_fraction ? 32 : 27;
}

// The glyphs drawn as text for a run of characters ("-" and "+" are lines, blanks nothing).
inline void add_glyphs(const std::vector<std::string>& chars, std::vector<std::string>& glyphs) {
    bool raised = false;
    for (const std::string& ch : chars) {
        if (ch == "^") {
            raised = true;
            continue;
        }
        if (!raised && (ch == " " || ch == "-" || ch == "+")) continue;
        glyphs.push_back(ch == "*" ? "×" : ch == "/" ? "÷" : ch);
        raised = false;
    }
}

inline float run_advance(const std::vector<std::string>& chars, bool in_fraction) {
    float width = 0;
    bool raised = false;
    for (const std::string& ch : chars) {
        if (ch == "^") {
            raised = true;
            continue;
        }
        width += raised ? 24 : glyph_advance(ch, in_fraction);
        raised = false;
    }
    return width;
}

// A text split into plain runs and stacked fractions (numerator, denominator).
struct Piece {
    std::vector<std::string> plain;
    std::vector<std::string> numerator, denominator;
    bool fraction = false;
};

inline std::vector<Piece> pieces(const std::string& text) {
    const std::vector<std::string> chars = characters(text);
    std::vector<Piece> result;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == "ﾀ") {
            const auto close = std::find(chars.begin() + static_cast<long>(i) + 1, chars.end(), "ﾀ");
            if (close == chars.end()) continue;  // an unclosed marker is dropped
            Piece fraction;
            fraction.fraction = true;
            bool below = false;
            for (auto it = chars.begin() + static_cast<long>(i) + 1; it != close; ++it) {
                if (*it == "/" && !below) {
                    below = true;
                } else {
                    (below ? fraction.denominator : fraction.numerator).push_back(*it);
                }
            }
            result.push_back(fraction);
            i = static_cast<std::size_t>(close - chars.begin());
        } else {
            if (result.empty() || result.back().fraction) result.push_back({});
            result.back().plain.push_back(chars[i]);
        }
    }
    return result;
}

inline float piece_advance(const Piece& piece) {
    if (!piece.fraction) return run_advance(piece.plain, false);
    return std::max(run_advance(piece.numerator, true), run_advance(piece.denominator, true));
}

inline float text_advance(const std::string& text) {
    float width = 0;
    for (const Piece& piece : pieces(text)) width += piece_advance(piece);
    return width;
}

inline std::vector<std::string> text_glyphs(const std::string& text) {
    std::vector<std::string> glyphs;
    for (const Piece& piece : pieces(text)) {
        add_glyphs(piece.plain, glyphs);
        add_glyphs(piece.numerator, glyphs);
        add_glyphs(piece.denominator, glyphs);
    }
    return glyphs;
}

// The first thing a text leaves in the log when drawn from (x, y): a glyph (italic letters 4
// right and 22 up, "=" 4 right, × and ÷ 4 left), the bar of a leading minus, or the bar of a
// leading fraction.
inline DrawCall first_mark(float x, float y, const std::string& text) {
    DrawCall mark{.kind = DrawKind::Text};
    const std::vector<Piece> parts = pieces(text);
    if (parts.empty()) return mark;
    if (parts.front().fraction) {
        const float width = piece_advance(parts.front());
        return {.kind = DrawKind::Line, .x1 = x, .y1 = y + 25, .x2 = x + width, .y2 = y + 25};
    }
    for (const std::string& ch : parts.front().plain) {
        if (ch == " ") {
            x += 27;
            continue;
        }
        if (ch == "-") return {.kind = DrawKind::Line, .x1 = x + 4, .y1 = y + 20, .x2 = x + 23, .y2 = y + 20};
        mark.text = ch == "*" ? "×" : ch;
        if (ch == "a" || ch == "x" || ch == "c") {
            mark.x1 = x + 4, mark.y1 = y - 22;
        } else if (ch == "=") {
            mark.x1 = x + 4, mark.y1 = y;
        } else if (ch == "*") {
            mark.x1 = x - 4, mark.y1 = y;
        } else {
            mark.x1 = x, mark.y1 = y;
        }
        return mark;
    }
    return mark;
}

inline bool same_mark(const DrawCall& call, const DrawCall& mark, int colour, float tolerance = 0.01f) {
    if (call.kind != mark.kind || call.colour != colour) return false;
    if (!near(call.x1, mark.x1, tolerance) || !near(call.y1, mark.y1, tolerance)) return false;
    if (mark.kind == DrawKind::Line) return near(call.x2, mark.x2) && near(call.y2, mark.y2);
    return call.text == mark.text;
}

inline bool is_box(const DrawCall& call, float x1, float y1, float x2, float y2, int outline, int fill) {
    return call.kind == DrawKind::FilledBox && near(call.x1, x1) && near(call.y1, y1) && near(call.x2, x2) &&
           near(call.y2, y2) && call.colour == outline && call.fill == fill;
}

inline bool is_key_pause_box(const DrawCall& call) { return is_box(call, 96, 657, 400, 693, 13, 4); }
inline bool is_next_step_box(const DrawCall& call) { return is_box(call, 96, 639, 400, 675, 13, 12); }
inline bool is_bottom_strip_erase(const DrawCall& call) { return is_box(call, 0, 657, 992, 720, 15, 15); }
// The first entry of a sub-menu list at the bottom left (section 2's at x 16, checked apart).
inline bool is_submenu_start(const DrawCall& call) {
    return call.kind == DrawKind::Text && call.text == "①" && near(call.y1, 666) && call.colour == 0;
}
// Texts of the page itself, above the prompts of the bottom strip.
inline bool is_page_text(const DrawCall& call) { return call.kind == DrawKind::Text && call.y1 < 630; }

// ---- What a page should draw, step by step -------------------------------------------------

struct Fragment {
    int step;
    int colour;
    float x, y;
    std::string text;
    float tolerance = 0.01f;  // of the position
    bool direct = false;      // drawn by one call of the runtime, not through the text routine
};

struct Cell {
    int step;
    float x, y, width;
    int border;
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
    // Drawn at its place without moving the row layout; a place worked out from a sampled
    // curve is known to within `tolerance`.
    void label(int colour, float x, float y, const std::string& text, float tolerance = 0.01f) {
        fragments.push_back({step, colour, x, y, text, tolerance});
    }
    // A text the page or a figure hands to the runtime in one call (scaled labels, numbers).
    void direct(int colour, float x, float y, const std::string& text) {
        fragments.push_back({step, colour, x, y, text, 0.01f, true});
    }
    // A 50-high cell framed in cell_border with its text centred across it, 3 below its top
    // (a fraction 0 below).
    void cell(float x, float y, float width, int colour, const std::string& text) {
        cells.push_back({step, x, y, width, cell_border});
        if (text.empty()) return;
        const float offset = std::max((width - text_advance(text)) / 2, 0.0f);
        label(colour, x + offset, y + (text.find("ﾀ") == std::string::npos ? 3 : 0), text);
    }
    void key() { end_step('W'); }
    void next_step_prompt() { end_step('N'); }

    int cell_border = 0;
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

inline std::string dump(const std::vector<DrawCall>& calls) {
    std::ostringstream out;
    for (const DrawCall& call : calls) out << "  " << rt::describe(call) << "\n";
    return out.str();
}

inline std::vector<std::size_t> submenu_starts(const rt::DrawLog& log) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (is_submenu_start(log[i])) starts.push_back(i);
    }
    return starts;
}

// The page chosen at the sub-menu prompt number `prompt` (0 = the first prompt of the run):
// from the strip erase after the choice to the next prompt.
inline PageVisit page_after_prompt(const rt::DrawLog& log, std::size_t prompt) {
    PageVisit visit;
    const std::vector<std::size_t> starts = submenu_starts(log);
    if (prompt + 1 >= starts.size()) {
        ADD_FAILURE() << "the run shows " << starts.size() << " sub-menu prompts, fewer than " << prompt + 2;
        return visit;
    }
    std::size_t begin = starts[prompt];
    while (begin < starts[prompt + 1] && !is_bottom_strip_erase(log[begin])) ++begin;
    visit.calls.assign(log.begin() + static_cast<long>(begin) + 1, log.begin() + static_cast<long>(starts[prompt + 1]));
    auto after_end = log.begin() + static_cast<long>(starts[prompt + 1]);
    while (after_end != log.end() && !is_bottom_strip_erase(*after_end)) ++after_end;
    visit.after.assign(log.begin() + static_cast<long>(starts[prompt + 1]), after_end);
    visit.step_starts.push_back(0);
    for (std::size_t i = 0; i < visit.calls.size(); ++i) {
        const bool pause = is_key_pause_box(visit.calls[i]);
        if (!pause && !is_next_step_box(visit.calls[i])) continue;
        visit.ends += pause ? 'W' : 'N';
        visit.step_starts.push_back(i + 1);
    }
    return visit;
}

using GlyphCount = std::map<std::pair<std::string, int>, int>;

inline std::string describe(const GlyphCount& glyphs) {
    std::ostringstream out;
    for (const auto& [glyph, count] : glyphs) out << " " << utf8(glyph.first) << "/" << glyph.second << "x" << count;
    return out.str();
}

// Every expectation of the model against the visit: the step structure, each fragment's first
// mark at its place in its colour and step, each step's glyphs exactly (text and colour), and
// each cell's frame.
inline void expect_page(const PageVisit& visit, const PageModel& model) {
    EXPECT_EQ(visit.ends, model.ends) << "key pauses (W) and next-step prompts (N) of the page";
    for (const Fragment& fragment : model.fragments) {
        const DrawCall mark = fragment.direct ? DrawCall{.kind = DrawKind::Text, .x1 = fragment.x, .y1 = fragment.y,
                                                         .text = fragment.text}
                                              : first_mark(fragment.x, fragment.y, fragment.text);
        const std::vector<DrawCall> calls = visit.step(fragment.step);
        const bool found = std::any_of(calls.begin(), calls.end(), [&](const DrawCall& call) {
            return same_mark(call, mark, fragment.colour, fragment.tolerance);
        });
        EXPECT_TRUE(found) << "step " << fragment.step << ": \"" << utf8(fragment.text) << "\" in colour "
                           << fragment.colour << " at (" << fragment.x << "," << fragment.y
                           << ") should begin with " << rt::describe(mark) << "; the step drew:\n"
                           << dump(calls);
    }
    for (int step = 1; step <= model.step; ++step) {
        GlyphCount expected, drawn;
        for (const Fragment& fragment : model.fragments) {
            if (fragment.step != step) continue;
            if (fragment.direct) {
                ++expected[{fragment.text, fragment.colour}];
                continue;
            }
            for (const std::string& glyph : text_glyphs(fragment.text)) ++expected[{glyph, fragment.colour}];
        }
        for (const DrawCall& call : visit.step(step)) {
            if (is_page_text(call)) ++drawn[{call.text, call.colour}];
        }
        EXPECT_EQ(describe(drawn), describe(expected)) << "glyphs of step " << step << " (drawn, expected)";
    }
    for (const Cell& cell : model.cells) {
        const std::vector<DrawCall> calls = visit.step(cell.step);
        const bool found = std::any_of(calls.begin(), calls.end(), [&](const DrawCall& call) {
            return is_box(call, cell.x, cell.y, cell.x + cell.width, cell.y + 50, cell.border, 15);
        });
        EXPECT_TRUE(found) << "step " << cell.step << ": a cell (" << cell.x << "," << cell.y << ") "
                           << cell.width << " wide, frame in colour " << cell.border << ", white fill";
    }
}

// The page stays as it is and the sub-menu is drawn over its bottom strip: after the page's
// last drawing the prompt follows with no key pause and no clear.
inline void expect_submenu_over_finished_page(const PageVisit& visit) {
    ASSERT_FALSE(visit.after.empty());
    EXPECT_TRUE(is_submenu_start(visit.after.front()));
    const std::vector<DrawCall> last_step = visit.step(static_cast<int>(visit.step_starts.size()));
    EXPECT_TRUE(std::any_of(last_step.begin(), last_step.end(), is_page_text))
        << "the last step draws its texts and goes straight on to the sub-menu";
    for (const DrawCall& call : visit.after) {
        EXPECT_FALSE(call.kind == DrawKind::FilledBox && call.y1 < 600 && call.colour == 15)
            << "nothing of the page is cleared under the prompt: " << rt::describe(call);
    }
}

}  // namespace recipra_testing::page_model
