#include "tests/support/page_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <utility>

#include "tests/support/offscreen_fixture.h"
#include "tests/support/program_driver.h"

namespace testing_support {

bool near(float a, float b) { return std::fabs(a - b) < 0.01f; }

// ---- Texts as the glyph renderer lays them out ---------------------------------------------

std::vector<std::string> characters(const std::string& text) {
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

namespace {

float glyph_advance(const std::string& ch, bool in_fraction) {
    if (ch == " ") return 27;
    if (ch == "=") return 32;
    if (ch == ".") return 8;
    if (ch.size() == 2 || (in_fraction && (ch == "*" || ch == "/"))) return in_fraction ? 38 : 34;
    return in_fraction ? 32 : 27;
}

// The glyphs drawn as text for a run of characters ("-" and "+" are lines, blanks nothing).
void add_glyphs(const std::vector<std::string>& chars, std::vector<std::string>& glyphs) {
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

float run_advance(const std::vector<std::string>& chars, bool in_fraction) {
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

std::vector<Piece> pieces(const std::string& text) {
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

float piece_advance(const Piece& piece) {
    if (!piece.fraction) return run_advance(piece.plain, false);
    return std::max(run_advance(piece.numerator, true), run_advance(piece.denominator, true));
}

}  // namespace

float text_advance(const std::string& text) {
    float width = 0;
    for (const Piece& piece : pieces(text)) width += piece_advance(piece);
    return width;
}

std::vector<std::string> text_glyphs(const std::string& text) {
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
DrawCall first_mark(float x, float y, const std::string& text) {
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
        } else if (ch == "*" || ch == "×") {
            mark.x1 = x - 4, mark.y1 = y;
        } else {
            mark.x1 = x, mark.y1 = y;
        }
        return mark;
    }
    return mark;
}

bool same_mark(const DrawCall& call, const DrawCall& mark, int colour) {
    if (call.kind != mark.kind || call.colour != colour) return false;
    if (!near(call.x1, mark.x1) || !near(call.y1, mark.y1)) return false;
    if (mark.kind == DrawKind::Line) return near(call.x2, mark.x2) && near(call.y2, mark.y2);
    return call.text == mark.text;
}

bool is_box(const DrawCall& call, float x1, float y1, float x2, float y2, int outline, int fill) {
    return call.kind == DrawKind::FilledBox && near(call.x1, x1) && near(call.y1, y1) && near(call.x2, x2) &&
           near(call.y2, y2) && call.colour == outline && call.fill == fill;
}

bool is_key_pause_box(const DrawCall& call) { return is_box(call, 96, 657, 400, 693, 13, 4); }
bool is_next_step_box(const DrawCall& call) { return is_box(call, 96, 639, 400, 675, 13, 12); }
bool is_bottom_strip_erase(const DrawCall& call) { return is_box(call, 0, 657, 992, 720, 15, 15); }
bool is_submenu_start(const DrawCall& call) {
    return call.kind == DrawKind::Text && call.text == "①" && near(call.y1, 666) && call.colour == 0;
}
bool is_page_text(const DrawCall& call) { return call.kind == DrawKind::Text && call.y1 < 630; }

std::vector<std::size_t> submenu_starts(const rt::DrawLog& log) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (is_submenu_start(log[i])) starts.push_back(i);
    }
    return starts;
}

PageVisit page_after_prompt(const rt::DrawLog& log, std::size_t prompt) {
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

namespace {

using GlyphCount = std::map<std::pair<std::string, int>, int>;

std::string describe(const GlyphCount& glyphs) {
    std::ostringstream out;
    for (const auto& [glyph, count] : glyphs) out << " " << utf8(glyph.first) << "/" << glyph.second << "x" << count;
    return out.str();
}

}  // namespace

void expect_page(const PageVisit& visit, const PageModel& model) {
    EXPECT_EQ(visit.ends, model.ends) << "key pauses (W) and next-step prompts (N) of the page";
    for (const Fragment& fragment : model.fragments) {
        const DrawCall mark = first_mark(fragment.x, fragment.y, fragment.text);
        const std::vector<DrawCall> calls = visit.step(fragment.step);
        const bool found = std::any_of(calls.begin(), calls.end(),
                                       [&](const DrawCall& call) { return same_mark(call, mark, fragment.colour); });
        EXPECT_TRUE(found) << "step " << fragment.step << ": \"" << utf8(fragment.text) << "\" in colour "
                           << fragment.colour << " at (" << fragment.x << "," << fragment.y << ") should begin with "
                           << rt::describe(mark) << "; the step drew:\n"
                           << dump(calls);
    }
    for (int step = 1; step <= model.step; ++step) {
        GlyphCount expected, drawn;
        for (const Fragment& fragment : model.fragments) {
            if (fragment.step != step) continue;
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
            return is_box(call, cell.x, cell.y, cell.x + cell.width, cell.y + 50, cell.border, cell.fill);
        });
        EXPECT_TRUE(found) << "step " << cell.step << ": a cell (" << cell.x << "," << cell.y << ") " << cell.width
                           << " wide, frame " << cell.border << ", fill " << cell.fill;
    }
}

void expect_submenu_over_finished_page(const PageVisit& visit) {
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

std::string as_drawn(const DrawCall& call) {
    if (is_box(call, 0, 0, call.x2, call.y2, 15, 15)) {
        return "white clear to (" + std::to_string(call.x2) + "," + std::to_string(call.y2) + ")";
    }
    return rt::describe(call);
}

}  // namespace testing_support
