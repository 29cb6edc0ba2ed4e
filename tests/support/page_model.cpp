/*
 * Models where the glyph renderer puts a page's texts, then checks a page's draw log against that
 * model. Texts are split by pieces() into plain runs and marker-delimited fractions, and fixed
 * per-character advances give their widths; text_advance, text_glyphs and first_mark all go
 * through that split. page_after_prompt cuts the calls between two sub-menu prompts into a
 * PageVisit and splits them into steps at each key-pause or next-step box. expect_page then
 * compares the PageModel's fragments, per-step glyph counts and cells with those steps. The axes
 * and curve checks compare grid lines and dots with the pixel mapping of Axes.
 */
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

namespace {

// Space is 27, "=" is 32 and "." is 8. A two-byte character, and "*" or "/" inside a fraction, is
// 38 in a fraction and 34 outside. Any other one-byte character is 32 in a fraction and 27
// outside, so "x=1" outside a fraction advances 27 + 32 + 27 = 86.
float glyph_advance(const std::string& ch, bool in_fraction) {
    if (ch == " ") return 27;
    if (ch == "=") return 32;
    if (ch == ".") return 8;
    if (ch.size() == 2 || (in_fraction && (ch == "*" || ch == "/"))) return in_fraction ? 38 : 34;
    return in_fraction ? 32 : 27;
}

// The glyphs drawn as text for a run of characters ("-" and "+" are lines, blanks nothing).
void add_glyphs(const std::vector<std::string>& chars, std::vector<std::string>& glyphs) {
    // "^" raises only the character after it, because the flag is reset once that character is
    // handled. A raised blank, "-" or "+" is still emitted as a glyph.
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

// Same walk as add_glyphs. A raised character always advances 24, whatever it is, so "x^2" outside
// a fraction is 27 + 24 = 51.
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

// A marker opens a fraction that runs to the next marker. Inside it, only the first "/" divides
// numerator from denominator, and any later "/" goes into the denominator. Characters outside a
// fraction join the last plain piece, or start a new one after a fraction. For example, "a+ﾀ1/2ﾀ"
// gives the plain piece {a, +}, then a fraction with numerator {1} and denominator {2}.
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
            // Jumping to the closing marker makes the loop's ++i resume just after it, so the
            // marker is never read as an opening one.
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
    // A fraction is as wide as its wider line: "ﾀ12/3ﾀ" gives max(32 + 32, 32) = 64.
    return std::max(run_advance(piece.numerator, true), run_advance(piece.denominator, true));
}

using GlyphCount = std::map<std::pair<std::string, int>, int>;

// The map orders entries by glyph, then colour. Two counts with the same contents therefore give
// the same string whatever the draw order, and a failing EXPECT_EQ shows both lists side by side.
std::string describe(const GlyphCount& glyphs) {
    std::ostringstream out;
    for (const auto& [glyph, count] : glyphs) out << " " << utf8(glyph.first) << "/" << glyph.second << "x" << count;
    return out.str();
}

}  // namespace

bool near(float a, float b) { return std::fabs(a - b) < 0.01f; }

// ---- Texts as the glyph renderer lays them out ---------------------------------------------

std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> chars;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Lead bytes 0x81–0x9F and 0xE0–0xFC start a two-byte character; all other bytes stand
        // alone. A lead byte at the very end yields a one-byte piece, because substr stops at the
        // end of the string.
        const bool double_byte = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
        const std::size_t length = double_byte ? 2 : 1;
        chars.push_back(text.substr(i, length));
        i += length;
    }
    return chars;
}

float text_advance(const std::string& text) {
    float width = 0;
    for (const Piece& piece : pieces(text)) width += piece_advance(piece);
    return width;
}

// Glyphs come out in the order plain run, numerator, denominator. A fraction bar is a line, not
// text, so it never appears here.
std::vector<std::string> text_glyphs(const std::string& text) {
    std::vector<std::string> glyphs;
    for (const Piece& piece : pieces(text)) {
        add_glyphs(piece.plain, glyphs);
        add_glyphs(piece.numerator, glyphs);
        add_glyphs(piece.denominator, glyphs);
    }
    return glyphs;
}

// With empty text, the result is a Text call with empty text and default corners. Leading blanks
// each move x by 27 before the first mark is chosen. A plain run of blanks only also ends with
// that empty Text call.
DrawCall first_mark(float x, float y, const std::string& text) {
    DrawCall mark{.kind = DrawKind::Text};
    const std::vector<Piece> parts = pieces(text);
    if (parts.empty()) return mark;
    if (parts.front().fraction) {
        const float width = piece_advance(parts.front());
        // The bar of a leading fraction lies 25 below y and spans the fraction's width from
        // piece_advance.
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

// Kind and colour must match, and the start corner must lie within 0.01. Lines are then compared
// by their end corner, and texts by their string.
bool same_mark(const DrawCall& call, const DrawCall& mark, int colour) {
    if (call.kind != mark.kind || call.colour != colour) return false;
    if (!near(call.x1, mark.x1) || !near(call.y1, mark.y1)) return false;
    if (mark.kind == DrawKind::Line) return near(call.x2, mark.x2) && near(call.y2, mark.y2);
    return call.text == mark.text;
}

namespace {

bool same_corners(const DrawCall& call, float x1, float y1, float x2, float y2) {
    return near(call.x1, x1) && near(call.y1, y1) && near(call.x2, x2) && near(call.y2, y2);
}

}  // namespace

bool is_box(const DrawCall& call, float x1, float y1, float x2, float y2, int outline, int fill) {
    return call.kind == DrawKind::FilledBox && same_corners(call, x1, y1, x2, y2) && call.colour == outline &&
           call.fill == fill;
}

bool is_outline(const DrawCall& call, float x1, float y1, float x2, float y2, int colour) {
    return call.kind == DrawKind::Box && call.colour == colour && same_corners(call, x1, y1, x2, y2);
}

bool is_line(const DrawCall& call, float x1, float y1, float x2, float y2, int colour) {
    return call.kind == DrawKind::Line && call.colour == colour && same_corners(call, x1, y1, x2, y2);
}

// The prompt boxes sit in the bottom strip. The next-step box is 18 px higher than the key-pause
// box and differs in fill (12 against 4).
bool is_key_pause_box(const DrawCall& call) { return is_box(call, 96, 657, 400, 693, 13, 4); }
bool is_next_step_box(const DrawCall& call) { return is_box(call, 96, 639, 400, 675, 13, 12); }
bool is_bottom_strip_erase(const DrawCall& call) { return is_box(call, 0, 657, 992, 720, 15, 15); }
bool is_window_clear(const DrawCall& call) {
    return call.kind == DrawKind::FilledBox && call.x1 == 0 && call.y1 == 0 && call.fill == 15;
}
bool is_submenu_start(const DrawCall& call) {
    return call.kind == DrawKind::Text && call.text == "①" && near(call.y1, 666) && call.colour == 0;
}
// Only texts with y1 above 630 count, which leaves out the bottom-strip prompts drawn at 648 and
// 666.
bool is_page_text(const DrawCall& call) { return call.kind == DrawKind::Text && call.y1 < 630; }

// ---- What a page should draw, step by step -------------------------------------------------

void PageModel::at(int colour, float x, float y, const std::string& text) {
    label(colour, x, y, text);
    YI1 = x + text_advance(text);
    B2 = y;
}

// The cell is recorded even without text. The offset centres the text and is clamped at 0 when the
// text is wider than the cell. Example: width 200 and text "12" (advance 54) give offset 73;
// height 50 gives drop floor(6 / 2) = 3.
void PageModel::cell(float x, float y, float width, int colour, const std::string& text, CellStyle style) {
    cells.push_back({step, x, y, width, style});
    if (text.empty()) return;
    const float offset = std::max((width - text_advance(text)) / 2, 0.0f);
    const float drop = std::floor((style.height - (text.find("ﾀ") == std::string::npos ? 44 : 50)) / 2);
    label(colour, x + offset, y + drop, text);
}

void PageModel::axes_texts(const Axes& axes) {
    // The text size is 26 when a unit is under 40 px, and 30 otherwise.
    const float size = axes.unit < 40 ? 26 : 30;
    axis_text(axes.right() - 0.8f * size, axes.origin_y - 1.5f * size, "x");
    axis_text(axes.origin_x - size, axes.origin_y, "0");
    axis_text(axes.origin_x, axes.top() - size / 2, "y");
    if (!axes.grid || !axes.numbers) return;
    // The cast truncates toward zero, so a range starting at -2.5 starts counting at -2. Only
    // nonzero multiples of 5 get a number.
    for (int unit = static_cast<int>(axes.x_min()); unit <= axes.x_max(); ++unit) {
        if (unit == 0 || unit % 5 != 0) continue;
        const std::string number = std::to_string(unit);
        // For example, with unit 20 and size 26, "-10" has three characters and starts 39 px left
        // of x_px(-10), centring it under the tick.
        axis_text(axes.x_px(static_cast<float>(unit)) - size * static_cast<float>(number.size()) / 2, axes.origin_y,
                  number);
    }
    for (int unit = static_cast<int>(axes.y_min()); unit <= axes.y_max(); ++unit) {
        if (unit == 0 || unit % 5 != 0) continue;
        const std::string number = std::to_string(unit);
        axis_text(axes.origin_x - size * static_cast<float>(number.size()),
                  axes.y_px(static_cast<float>(unit)) - size / 2 - 4, number);
    }
}

// Steps count from 1. A number of 0 or below wraps to a huge index and, like any number past the
// last step, gives no calls. The last step runs to the end of the calls.
std::vector<DrawCall> PageVisit::step(int number) const {
    const auto index = static_cast<std::size_t>(number - 1);
    if (index >= step_starts.size()) return {};
    const std::size_t end = index + 1 < step_starts.size() ? step_starts[index + 1] : calls.size();
    return {calls.begin() + static_cast<long>(step_starts[index]), calls.begin() + static_cast<long>(end)};
}

std::vector<std::size_t> submenu_starts(const rt::DrawLog& log) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (is_submenu_start(log[i])) starts.push_back(i);
    }
    return starts;
}

// At least prompt + 2 prompts must be in the log. The page begins just after the first strip erase
// that follows prompt `prompt` (the erase made once a choice is typed) and ends before the next
// prompt.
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
    // `after` holds the next prompt's calls up to the following strip erase, or up to the end of
    // the log if there is none.
    visit.after.assign(log.begin() + static_cast<long>(starts[prompt + 1]), after_end);
    // Step 1 starts at 0. Each pause or next-step box closes a step, and the next step starts
    // after it, so the box belongs to the step it ends. The W/N letters record the order of these
    // boxes for comparison with model.ends.
    visit.step_starts.push_back(0);
    for (std::size_t i = 0; i < visit.calls.size(); ++i) {
        const bool pause = is_key_pause_box(visit.calls[i]);
        if (!pause && !is_next_step_box(visit.calls[i])) continue;
        visit.ends += pause ? 'W' : 'N';
        visit.step_starts.push_back(i + 1);
    }
    return visit;
}

void expect_page(const PageVisit& visit, const PageModel& model) {
    EXPECT_EQ(visit.ends, model.ends) << "key pauses (W) and next-step prompts (N) of the page";
    for (const Fragment& fragment : model.fragments) {
        const DrawCall whole = {.kind = DrawKind::Text, .x1 = fragment.x, .y1 = fragment.y, .text = fragment.text};
        // A one_call fragment must appear as one text call with its whole text at exactly (x, y).
        // Any other fragment needs only the first mark its text would leave.
        const DrawCall mark = fragment.one_call ? whole : first_mark(fragment.x, fragment.y, fragment.text);
        const std::vector<DrawCall> calls = visit.step(fragment.step);
        const bool found = std::any_of(calls.begin(), calls.end(),
                                       [&](const DrawCall& call) { return same_mark(call, mark, fragment.colour); });
        EXPECT_TRUE(found) << "step " << fragment.step << ": \"" << utf8(fragment.text) << "\" in colour "
                           << fragment.colour << " at (" << fragment.x << "," << fragment.y
                           << ") should begin with " << rt::describe(mark) << "; the step drew:\n"
                           << dump(calls);
    }
    // Each step's glyphs are counted in full, so an extra or missing glyph fails even when every
    // first mark is found. model.step includes the final step that no key or prompt has ended.
    for (int step = 1; step <= model.step; ++step) {
        GlyphCount expected, drawn;
        for (const Fragment& fragment : model.fragments) {
            if (fragment.step != step) continue;
            if (fragment.one_call) {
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
    // Each cell must appear as a filled box from (x, y) to (x + width, y + height), in its border
    // and fill colours.
    for (const Cell& cell : model.cells) {
        const std::vector<DrawCall> calls = visit.step(cell.step);
        const bool found = std::any_of(calls.begin(), calls.end(), [&](const DrawCall& call) {
            return is_box(call, cell.x, cell.y, cell.x + cell.width, cell.y + cell.style.height, cell.style.border,
                          cell.style.fill);
        });
        EXPECT_TRUE(found) << "step " << cell.step << ": a cell (" << cell.x << "," << cell.y << ") "
                           << cell.width << " wide, " << cell.style.height << " high, border " << cell.style.border
                           << ", fill " << cell.style.fill;
    }
}

void expect_submenu_over_finished_page(const PageVisit& visit) {
    ASSERT_FALSE(visit.after.empty());
    EXPECT_TRUE(is_submenu_start(visit.after.front()));
    // The last step is the one after the final box, which has no pause of its own before the
    // sub-menu.
    const std::vector<DrawCall> last_step = visit.step(static_cast<int>(visit.step_starts.size()));
    EXPECT_TRUE(std::any_of(last_step.begin(), last_step.end(), is_page_text))
        << "the last step draws its texts and goes straight on to the sub-menu";
    for (const DrawCall& call : visit.after) {
        // The check covers only white filled boxes starting above y 600, which would wipe part of
        // the page itself.
        EXPECT_FALSE(call.kind == DrawKind::FilledBox && call.y1 < 600 && call.colour == 15)
            << "nothing of the page is cleared under the prompt: " << rt::describe(call);
    }
}

void expect_finished_page(const PageVisit& visit, const PageModel& model) {
    expect_page(visit, model);
    expect_submenu_over_finished_page(visit);
}

namespace {

// The pen width must match exactly, so a 4-wide axis never counts as a 1-wide grid line.
int count_lines(const std::vector<DrawCall>& calls, float x1, float y1, float x2, float y2, int colour,
                float width) {
    return count_calls(calls, [&](const DrawCall& call) {
        return is_line(call, x1, y1, x2, y2, colour) && call.pen.width == width;
    });
}

}  // namespace

// Thin and bold lines are counted over all calls, while the expected counts come from every
// integer unit of both ranges. For example, extent 10 gives 21 + 21 = 42 thin lines, and 5 + 5 =
// 10 bold lines, since 0 counts as a fifth. Each grid line sits half a pixel left of, or above,
// its unit's pixel.
void expect_axes_lines(const std::vector<DrawCall>& calls, const Axes& axes) {
    EXPECT_EQ(count_lines(calls, axes.origin_x, axes.top(), axes.origin_x, axes.bottom(), 0, 4), 1)
        << "the y axis\n" << dump(calls);
    EXPECT_EQ(count_lines(calls, axes.left(), axes.origin_y, axes.right(), axes.origin_y, 0, 4), 1) << "the x axis";
    int thin = 0, bold = 0;
    for (const DrawCall& call : calls) {
        if (call.kind != DrawKind::Line) continue;
        thin += call.colour == 0 && call.pen.width == 1;
        bold += call.colour == 1 && call.pen.width == 3;
    }
    int units = 0, fifths = 0;
    for (const auto& [from, to] : {std::pair{axes.x_min(), axes.x_max()}, std::pair{axes.y_min(), axes.y_max()}}) {
        for (int unit = static_cast<int>(from); unit <= to; ++unit) {
            ++units;
            fifths += unit % 5 == 0;
        }
    }
    EXPECT_EQ(thin, axes.grid ? units : 0) << "thin grid lines";
    EXPECT_EQ(bold, axes.grid ? fifths : 0) << "bold grid lines";
    if (!axes.grid) return;
    for (int unit = static_cast<int>(axes.x_min()); unit <= axes.x_max(); ++unit) {
        const float x = axes.x_px(static_cast<float>(unit));
        EXPECT_EQ(count_lines(calls, x - 0.5f, axes.top(), x - 0.5f, axes.bottom(), 0, 1), 1) << "x = " << unit;
    }
    for (int unit = static_cast<int>(axes.y_min()); unit <= axes.y_max(); ++unit) {
        const float y = axes.y_px(static_cast<float>(unit));
        EXPECT_EQ(count_lines(calls, axes.left(), y - 0.5f, axes.right(), y - 0.5f, 0, 1), 1) << "y = " << unit;
    }
}

std::vector<rt::Point> curve_dots(const std::vector<DrawCall>& calls, int colour) {
    std::vector<rt::Point> dots;
    for (const DrawCall& call : calls) {
        // Only circles whose x2 is 1 count as dots, which separates them from larger circles in
        // the same colour.
        if (call.kind == DrawKind::Circle && call.colour == colour && call.x2 == 1) dots.push_back({call.x1, call.y1});
    }
    return dots;
}

// from == to (both default to 0) selects the frame's whole x range. Samples within 1e-6 of x = 0
// are skipped, so a function undefined there can be checked.
rt::Point expect_curve(const std::vector<DrawCall>& calls, const Axes& axes, int colour,
                       const std::function<double(double)>& f, float from, float to) {
    const std::vector<rt::Point> dots = curve_dots(calls, colour);
    if (from == to) {
        from = axes.x_min();
        to = axes.x_max();
    }
    int inside = 0;
    double last_x = 0;
    for (int k = 0; k <= 5000; ++k) {
        const double x = from + k * static_cast<double>(to - from) / 5000;
        if (std::fabs(x) < 1e-6) continue;
        const double y = f(x);
        if (y < axes.y_min() || y > axes.y_max()) continue;
        ++inside;
        last_x = x;
    }
    // A sample on the frame's edge may fall either side of it by the float sums.
    EXPECT_NEAR(static_cast<double>(dots.size()), inside, 3) << "dots of the curve in colour " << colour;
    // x is advanced by repeated addition: the last samples may pass the range's end by a few
    // samples' worth of rounding.
    const float sample_px = axes.unit * (to - from) / 5000;
    int off_curve = 0, outside = 0;
    for (const rt::Point& dot : dots) {
        // Each dot is mapped back to units. It is off the curve when its error exceeds 1% of |y|,
        // or 0.01 when |y| < 1; for example, y = 200 allows 2.
        const double x = (dot.x - axes.origin_x) / axes.unit;
        const double y = (axes.origin_y - dot.y) / axes.unit;
        off_curve += std::fabs(y - f(x)) > 0.01 * std::max(1.0, std::fabs(y));
        outside += dot.y < axes.top() - 0.01f || dot.y > axes.bottom() + 0.01f ||
                   dot.x < axes.left() - 3 * sample_px || dot.x > axes.right() + 3 * sample_px;
    }
    EXPECT_EQ(off_curve, 0) << "dots off the curve";
    EXPECT_EQ(outside, 0) << "dots outside the frame";
    // With no dots, this returns a default Point, after the count check above has already failed.
    if (dots.empty()) return {};
    EXPECT_NEAR(dots.back().x, axes.x_px(static_cast<float>(last_x)), 3 * sample_px) << "the last dot";
    return dots.back();
}

void add_graph(PageModel& model, const PageVisit& visit, const Axes& axes, int colour,
               const std::function<double(double)>& f, const std::string& label, float dx, float dy) {
    // The graph is looked for in the visit's step numbered model.step, so the model must have
    // reached the step in which the graph is drawn.
    const rt::Point last = expect_curve(visit.step(model.step), axes, colour, f);
    if (!label.empty()) model.label(colour, last.x + dx, last.y + dy, label);
}

std::string as_drawn(const DrawCall& call) {
    // A white filled box from the origin is described only by its far corner, instead of by
    // rt::describe.
    if (is_box(call, 0, 0, call.x2, call.y2, 15, 15)) {
        return "white clear to (" + std::to_string(call.x2) + "," + std::to_string(call.y2) + ")";
    }
    return rt::describe(call);
}

}  // namespace testing_support
