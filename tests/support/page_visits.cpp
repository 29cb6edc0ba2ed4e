/*
 * Finds each visit of a page in a draw log as the stretch between two drawings of its sub-menu
 * line, with the key pauses inside it, and checks visits against calls that the framework's own
 * text routines or simple shape builders produce. Visit::find, find_near and count keep every
 * match inside [begin, end), and step_of turns an index into a step so that checks can also say
 * when something was drawn. expect_fragments and expect_cell move a cursor forward, so expected
 * drawings must appear in order. same_page_drawn compares two visits call by call from their first
 * window clear.
 */
#include "tests/support/page_visits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/text/formula_text.h"
#include "framework/text/plain_text.h"
#include "tests/support/offscreen_fixture.h"

namespace testing_support {

using rt::DrawCall;
using rt::DrawKind;
using rt::DrawLog;

DrawCall filled_box_call(float x1, float y1, float x2, float y2, int outline, int fill) {
    return {.kind = DrawKind::FilledBox, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = outline,
            .fill = fill, .filled = true};
}

DrawCall box_call(float x1, float y1, float x2, float y2, int colour) {
    return {.kind = DrawKind::Box, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour};
}

DrawCall line_call(float x1, float y1, float x2, float y2, int colour) {
    return {.kind = DrawKind::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour};
}

// The radius travels in x2, which is what is_dot compares; fill is the stroke colour when filled
// and -1 otherwise.
DrawCall circle_call(float x, float y, float r, int colour, bool filled) {
    return {.kind = DrawKind::Circle, .x1 = x, .y1 = y, .x2 = r, .colour = colour, .fill = filled ? colour : -1,
            .filled = filled};
}

// Only pauses strictly before the index count, so a pause box belongs to the step it ends: with
// pauses at 10 and 20, call 10 is step 1, call 11 is step 2 and call 25 is step 3.
int Visit::step_of(std::size_t index) const {
    return 1 + static_cast<int>(std::count_if(pauses.begin(), pauses.end(), [&](std::size_t p) { return p < index; }));
}

std::size_t Visit::find(const DrawLog& run, std::size_t from) const {
    // find_run searches the whole log from max(from, begin); a match that runs past end is
    // rejected, and any later match would overrun too.
    const std::size_t at = find_run(*log, run, std::max(from, begin));
    return at != std::string::npos && at + run.size() <= end ? at : std::string::npos;
}

// Coordinates are compared within tolerance; everything else must match exactly.
std::size_t Visit::find_near(const DrawLog& run, float tolerance, std::size_t from) const {
    const auto near = [&](const DrawCall& a, const DrawCall& b) {
        // The copy of b takes a's coordinates so that same_drawing judges only the remaining
        // fields, exactly.
        DrawCall moved = b;
        const bool close = std::fabs(a.x1 - b.x1) <= tolerance && std::fabs(a.y1 - b.y1) <= tolerance &&
                           std::fabs(a.x2 - b.x2) <= tolerance && std::fabs(a.y2 - b.y2) <= tolerance;
        moved.x1 = a.x1;
        moved.y1 = a.y1;
        moved.x2 = a.x2;
        moved.y2 = a.y2;
        return close && same_drawing(a, moved);
    };
    // Tries each start whose whole run fits before end; an empty run matches at the first start.
    for (std::size_t start = std::max(from, begin); start + run.size() <= end; ++start) {
        std::size_t k = 0;
        while (k < run.size() && near((*log)[start + k], run[k])) ++k;
        if (k == run.size()) return start;
    }
    return std::string::npos;
}

int Visit::count(const DrawLog& run) const {
    int found = 0;
    // Searching again from at + 1 lets overlapping matches each count.
    for (std::size_t at = find(run); at != std::string::npos; at = find(run, at + 1)) ++found;
    return found;
}

std::string Visit::dump_all() const { return dump(*log, begin, end - begin); }

DrawLog main_menu_prompt() {
    return render_text(fw::draw_plain_text, 0, 1056 - 240, 648, "番号を入力して下さい。").calls;
}

DrawLog submenu_line(const std::string& submenu) { return render_text(fw::draw_plain_text, 0, 16, 666, submenu).calls; }

std::vector<std::size_t> submenu_prompts(const DrawLog& log, const std::string& submenu) {
    const DrawLog prompt = submenu_line(submenu);
    std::vector<std::size_t> prompts;
    for (std::size_t at = find_run(log, prompt); at != std::string::npos; at = find_run(log, prompt, at + 1)) {
        prompts.push_back(at);
    }
    return prompts;
}

std::vector<Visit> visits(const DrawLog& log, const std::string& submenu) {
    const std::vector<std::size_t> prompts = submenu_prompts(log, submenu);
    std::vector<Visit> found;
    // Each visit needs a prompt after it, so n prompts give n - 1 visits, and fewer than two give
    // none.
    for (std::size_t k = 0; k + 1 < prompts.size(); ++k) {
        Visit visit{&log, prompts[k], prompts[k + 1], {}};
        for (std::size_t i = visit.begin; i < visit.end; ++i) {
            // Only key pause boxes are recorded here, so step numbers count key pauses alone.
            if (is_key_pause_box(log[i])) visit.pauses.push_back(i);
        }
        found.push_back(visit);
    }
    return found;
}

Visit single_visit(const DrawLog& log, const std::string& submenu) {
    const std::vector<Visit> all = visits(log, submenu);
    EXPECT_EQ(all.size(), 1u) << "the sub-menu line must be drawn before and after the page";
    // On failure the whole log, with no pauses, stands in as the visit so that later checks still
    // run and report.
    return all.empty() ? Visit{&log, 0, log.size(), {}} : all.front();
}

void expect_fragments(const Visit& visit, const std::vector<TextFragment>& fragments) {
    std::size_t cursor = visit.begin;
    float row_end = 0, row_y = 0;
    for (const TextFragment& fragment : fragments) {
        // A same-row fragment starts at the previous fragment's end_x plus its gap, on that
        // fragment's y. A first fragment marked same_row starts at (gap, 0).
        const float x = fragment.place.same_row ? row_end + fragment.place.gap : fragment.place.x;
        const float y = fragment.place.same_row ? row_y : fragment.place.y;
        // Rendering the expected text through the same draw_text routine yields exactly the calls
        // the page would log.
        const RenderedText expected = render_text(fw::draw_text, fragment.colour, x, y, fragment.text);
        const std::size_t found = visit.find(expected.calls, cursor);
        if (found == std::string::npos) {
            ADD_FAILURE() << "\"" << utf8(fragment.text) << "\" in colour " << fragment.colour << " at (" << x << ","
                          << y << ") not drawn after call " << cursor << "; expected:\n"
                          << dump(expected.calls) << "the page:\n"
                          << visit.dump_all();
            // Stops at the first missing fragment, because the places of same-row fragments after
            // it depend on its end.
            return;
        }
        EXPECT_EQ(visit.step_of(found), fragment.step) << "step of \"" << utf8(fragment.text) << "\"";
        // The next fragment must be drawn after this one.
        cursor = found + expected.calls.size();
        row_end = expected.end_x;
        row_y = y;
    }
}

std::size_t expect_cell(const Visit& visit, std::size_t from, const TableCell& cell, int step) {
    // The cell is found by its exact filled box, with the border as outline.
    const std::size_t box = visit.find({filled_box_call(cell.left, cell.top, cell.left + cell.width,
                                                        cell.top + cell.height, cell.border, cell.fill)},
                                       from);
    if (box == std::string::npos) {
        ADD_FAILURE() << "no cell at (" << cell.left << "," << cell.top << ") width " << cell.width
                      << " fill " << cell.fill << " after call " << from << "\n"
                      << dump(*visit.log, from, 100);
        return from;
    }
    EXPECT_EQ(visit.step_of(box), step) << "cell at (" << cell.left << "," << cell.top << ")";
    // An empty cell has no text calls, so the cell ends just after its box.
    if (cell.text.empty()) return box + 1;
    // Centred by advance: a width of 100 with an advance of 60 starts 20 in, and text wider than
    // the cell starts at its left edge. A height of 60 puts the text floor(16 / 2) = 8 below the
    // top.
    const float left = cell.left + std::max(0.0f, (cell.width - text_advance(cell.text)) / 2);
    const float top = cell.top + std::floor((cell.height - 44) / 2);
    const RenderedText expected = render_text(fw::draw_text, cell.colour, left, top, cell.text);
    const std::size_t text = visit.find(expected.calls, box + 1);
    // The text must follow the box at once, not just somewhere later.
    EXPECT_EQ(text, box + 1) << "cell text \"" << utf8(cell.text) << "\" in colour " << cell.colour << " at ("
                             << left << "," << top << ")\n"
                             << dump(*visit.log, box, 20);
    // When the text is missing, returns the index after the box, so a caller's next check still
    // starts past this cell.
    return text == std::string::npos ? box + 1 : text + expected.calls.size();
}

bool is_dot(const rt::DrawCall& call, float radius, int colour) {
    // The radius is compared exactly, so points must be drawn with the very radius asked for.
    return call.kind == rt::DrawKind::Circle && !call.filled && call.x2 == radius && call.colour == colour;
}

std::vector<std::pair<int, rt::DrawCall>> points(const Visit& visit, float radius, int colour) {
    return calls_where(visit, [&](const rt::DrawCall& c) { return is_dot(c, radius, colour); });
}

std::size_t find_axes(const Visit& visit, const Frame& frame, std::size_t from) {
    // The two axes must be drawn back to back, y first, both in colour 0.
    return visit.find({line_call(frame.origin_x, frame.top, frame.origin_x, frame.bottom, 0),
                       line_call(frame.left, frame.origin_y, frame.right, frame.origin_y, 0)},
                      from);
}

std::size_t find_label(const Visit& visit, const std::string& label, int colour, float x, float y,
                       float tolerance) {
    // Rendering at the origin makes the first call's x1 and y1 the renderer's own offset, which is
    // then subtracted from each candidate before comparing with (x, y).
    const rt::DrawLog rendered = render_text(fw::draw_text, colour, 0, 0, label).calls;
    if (rendered.empty()) return std::string::npos;
    const rt::DrawCall& first = rendered.front();
    for (std::size_t i = visit.begin; i < visit.end; ++i) {
        const rt::DrawCall& call = (*visit.log)[i];
        // Only the label's first call is matched, by kind, text and colour; the rest of its calls
        // are not checked.
        if (call.kind != first.kind || call.text != first.text || call.colour != first.colour) continue;
        if (std::fabs(call.x1 - first.x1 - x) <= tolerance &&
            std::fabs(call.y1 - first.y1 - y) <= tolerance) {
            return i;
        }
    }
    return std::string::npos;
}

namespace {

bool identical(const DrawCall& a, const DrawCall& b) {
    // Stricter than same_drawing: the font, size, bold, italic and pen width must also agree.
    return same_drawing(a, b) && a.pen.font_name == b.pen.font_name && a.pen.font_size == b.pen.font_size &&
           a.pen.bold == b.pen.bold && a.pen.italic == b.pen.italic && a.pen.width == b.pen.width;
}

std::size_t first_window_clear(const Visit& visit) {
    for (std::size_t i = visit.begin; i < visit.end; ++i) {
        if (is_window_clear((*visit.log)[i])) return i;
    }
    // Returning end stands for a visit with no clear, which same_page_drawn reports.
    return visit.end;
}

}  // namespace

testing::AssertionResult same_page_drawn(const Visit& first, const Visit& second) {
    const std::size_t a = first_window_clear(first);
    const std::size_t b = first_window_clear(second);
    if (a == first.end || b == second.end) return testing::AssertionFailure() << "a visit never clears the window";
    // Both visits must draw the same number of calls from their first clear to their end.
    if (first.end - a != second.end - b) {
        return testing::AssertionFailure() << "the visits draw " << first.end - a << " and " << second.end - b
                                           << " calls";
    }
    // The clear itself is drawn with the width that the page before left.
    if (!same_drawing((*first.log)[a], (*second.log)[b])) return testing::AssertionFailure() << "the clears differ";
    // Starts at 1 because the clear was already compared without its pen.
    for (std::size_t k = 1; a + k < first.end; ++k) {
        if (!identical((*first.log)[a + k], (*second.log)[b + k])) {
            return testing::AssertionFailure() << "call " << k << ": " << rt::describe((*first.log)[a + k])
                                               << " then " << rt::describe((*second.log)[b + k]);
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace testing_support
