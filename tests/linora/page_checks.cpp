/*
 * Implements the linora page checks by running the program from start-up and searching the
 * recorded draw log for runs of expected calls. submenu_prompts finds each place the sub-menu line
 * was drawn, and visits cuts the log between consecutive prompts into Visits, noting their
 * key-pause boxes so step_of can number steps. The expect_ helpers render the expected text with
 * the same renderers the program uses and search forward from a moving cursor, so fragments and
 * cells must appear in the order given. Visit searches stay inside [begin, end) of the log a Visit
 * points into, so that log must outlive its Visits.
 */
#include "tests/linora/page_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "framework/text/formula_text.h"
#include "framework/text/plain_text.h"
#include "lessons/linora/graph_section_globals.h"
#include "lessons/linora/linora_globals.h"
#include "lessons/linora/linora_program.h"
#include "tests/support/offscreen_fixture.h"
#include "tests/support/page_model.h"

namespace linora_pages {

using testing_support::utf8;

// The whole program runs inside the constructor, so log and status are complete once the object
// exists; capture later asserts that the runtime has a page.
ProgramRun::ProgramRun(const Keys& keys, bool with_page) : runtime(with_page) {
    status = run_program(linora::program_setup(), linora::reset_linora_globals, runtime, log, keys);
}

// The outline goes into colour and the fill into fill, with filled set; every other field keeps
// its default.
DrawCall filled_box_call(float x1, float y1, float x2, float y2, int outline, int fill) {
    return {.kind = DrawKind::FilledBox,
            .x1 = x1,
            .y1 = y1,
            .x2 = x2,
            .y2 = y2,
            .colour = outline,
            .fill = fill,
            .filled = true};
}

DrawCall line_call(float x1, float y1, float x2, float y2, int colour) {
    return {.kind = DrawKind::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour};
}

DrawCall dot_call(float x, float y, float r, int colour) {
    // The radius is stored in x2, which is the field is_dot reads.
    return {.kind = DrawKind::Circle, .x1 = x, .y1 = y, .x2 = r, .colour = colour};
}

// Only unfilled circles count, and the fill colour is not checked.
bool is_dot(const DrawCall& call, float radius, int colour) {
    return call.kind == DrawKind::Circle && !call.filled && call.x2 == radius && call.colour == colour;
}

std::vector<std::size_t> submenu_prompts(const DrawLog& log, const std::string& submenu) {
    const DrawLog prompt = render_text(fw::draw_plain_text, 0, 16, 666, submenu).calls;
    std::vector<std::size_t> found;
    // Searching again from at + 1 finds each later occurrence; for example, prompts drawn at 10
    // and 50 give {10, 50}.
    for (std::size_t at = find_run(log, prompt); at != std::string::npos;
         at = find_run(log, prompt, at + 1)) {
        found.push_back(at);
    }
    return found;
}

// Only pauses strictly before index count, so a pause box belongs to the step it ends: with pauses
// {20, 35}, index 20 is step 1 and index 36 is step 3.
int Visit::step_of(std::size_t index) const {
    return 1 + static_cast<int>(
                   std::count_if(pauses.begin(), pauses.end(), [&](std::size_t p) { return p < index; }));
}

std::size_t Visit::find(const DrawLog& run, std::size_t from) const {
    const std::size_t at = find_run(*log, run, std::max(from, begin));
    // A match must also end by end, so a run that crosses into the next prompt is rejected.
    return at != std::string::npos && at + run.size() <= end ? at : std::string::npos;
}

std::string Visit::dump_all() const { return dump(*log, begin, end - begin); }

std::vector<Visit> visits(const DrawLog& log, const std::string& submenu) {
    const std::vector<std::size_t> prompts = submenu_prompts(log, submenu);
    std::vector<Visit> found;
    // n prompts give n - 1 visits, because the last prompt has no later prompt to close it; fewer
    // than two prompts give none.
    for (std::size_t k = 0; k + 1 < prompts.size(); ++k) {
        Visit visit{&log, prompts[k], prompts[k + 1], {}};
        for (std::size_t i = visit.begin; i < visit.end; ++i) {
            if (is_key_pause_box(log[i])) visit.pauses.push_back(i);
        }
        found.push_back(visit);
    }
    return found;
}

Visit single_visit(const DrawLog& log, const std::string& submenu) {
    const std::vector<Visit> all = visits(log, submenu);
    EXPECT_EQ(all.size(), 1u) << "the sub-menu line must be drawn before and after the page";
    // When the count is not one, the failure is recorded and the first visit is returned, or the
    // whole log if there was none.
    return all.empty() ? Visit{&log, 0, log.size(), {}} : all.front();
}

Place at(float x, float y) { return {false, x, y, 0}; }
Place same_row(float gap) { return {true, 0, 0, gap}; }

void expect_fragments(const Visit& visit, const std::vector<TextFragment>& fragments) {
    std::size_t cursor = visit.begin;
    // Both start at 0, so a same-row first fragment would be placed at (gap, 0).
    float row_end = 0, row_y = 0;
    for (const TextFragment& fragment : fragments) {
        // A same-row fragment continues from where the previous rendering ended: if that ended at
        // x 200 and gap is 10, it starts at 210 on the previous y.
        const float x = fragment.place.same_row ? row_end + fragment.place.gap : fragment.place.x;
        const float y = fragment.place.same_row ? row_y : fragment.place.y;
        const RenderedText expected = render_text(fw::draw_text, fragment.colour, x, y, fragment.text);
        const std::size_t found = visit.find(expected.calls, cursor);
        if (found == std::string::npos) {
            ADD_FAILURE() << "\"" << utf8(fragment.text) << "\" in colour " << fragment.colour << " at (" << x
                          << "," << y << ") not drawn after call " << cursor << "; expected:\n"
                          << dump(expected.calls) << "the page:\n"
                          << dump(*visit.log, cursor, 200);
            // Stopping at the first missing fragment keeps later ones from being searched from a
            // stale cursor.
            return;
        }
        EXPECT_EQ(visit.step_of(found), fragment.step) << "step of \"" << utf8(fragment.text) << "\"";
        // Moving the cursor past the found calls makes the next fragment have to come after this
        // one.
        cursor = found + expected.calls.size();
        row_end = expected.end_x;
        row_y = y;
    }
}

std::size_t expect_cell(const Visit& visit, std::size_t from, const TableCell& cell, int step) {
    // The border is matched as the box's outline colour.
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
    // A cell with no text is just its box.
    if (cell.text.empty()) return box + 1;
    // The text is centred by its advance as the renderer measures it, its top 3 below the
    // cell's top (44 px of text in a cell 50 high) or 1 below it in a cell 46 high.
    const float advance = render_text(fw::draw_text, cell.colour, 0, 0, cell.text).end_x;
    // Rendering at the origin measures the advance: a cell 100 wide with text 60 wide starts its
    // text at left + 20, and text wider than the cell starts at the cell's left.
    const float left = cell.left + std::max(0.0f, (cell.width - advance) / 2);
    const float top = cell.top + std::floor((cell.height - 44) / 2);
    const RenderedText expected = render_text(fw::draw_text, cell.colour, left, top, cell.text);
    const std::size_t text = visit.find(expected.calls, box + 1);
    // The text must follow its box with no call in between.
    EXPECT_EQ(text, box + 1) << "cell text \"" << utf8(cell.text) << "\" in colour " << cell.colour << " at ("
                             << left << "," << top << ")\n"
                             << dump(*visit.log, box, 20);
    // On a miss the caller can still continue from just after the box.
    return text == std::string::npos ? box + 1 : text + expected.calls.size();
}

std::vector<std::pair<int, DrawCall>> points(const Visit& visit, float radius, int colour) {
    return visit.calls_where([&](const DrawCall& c) { return is_dot(c, radius, colour); });
}

// Both lines are colour 0 and must stand next to each other, the vertical axis through origin_x
// first.
std::size_t find_axes(const Visit& visit, const Frame& frame, std::size_t from) {
    return visit.find({line_call(frame.origin_x, frame.top, frame.origin_x, frame.bottom, 0),
                       line_call(frame.left, frame.origin_y, frame.right, frame.origin_y, 0)},
                      from);
}

std::size_t find_label(const Visit& visit, const std::string& label, int colour, float x, float y,
                       float tolerance) {
    // Rendering at the origin gives the first call's offset from its draw position, which is
    // subtracted below so that x and y compare as draw positions.
    const DrawLog rendered = render_text(fw::draw_text, colour, 0, 0, label).calls;
    if (rendered.empty()) return std::string::npos;
    const DrawCall& first = rendered.front();
    for (std::size_t i = visit.begin; i < visit.end; ++i) {
        const DrawCall& call = (*visit.log)[i];
        // Only the first call is compared, by kind, text and colour.
        if (call.kind != first.kind || call.text != first.text || call.colour != first.colour) continue;
        // With a first-call offset of (0, 5), a tolerance of 2 and a target of (100, 200), a call
        // at (101, 204) matches, since both differences are 1.
        if (std::fabs(call.x1 - first.x1 - x) <= tolerance &&
            std::fabs(call.y1 - first.y1 - y) <= tolerance) {
            return i;
        }
    }
    return std::string::npos;
}

void expect_same_drawing(const Visit& first, const Visit& second) {
    // Any filled box from (0, 0) with fill 15 counts, whatever its size or outline.
    const auto is_clear = [](const DrawCall& c) {
        return c.kind == DrawKind::FilledBox && c.x1 == 0 && c.y1 == 0 && c.fill == 15;
    };
    const auto first_clear = std::find_if(first.log->begin() + static_cast<long>(first.begin),
                                          first.log->begin() + static_cast<long>(first.end), is_clear);
    const auto second_clear = std::find_if(second.log->begin() + static_cast<long>(second.begin),
                                           second.log->begin() + static_cast<long>(second.end), is_clear);
    const auto first_end = first.log->begin() + static_cast<long>(first.end);
    const auto second_end = second.log->begin() + static_cast<long>(second.end);
    // A visit with no clear yields its end from find_if, so it counts 0 calls.
    ASSERT_EQ(first_end - first_clear, second_end - second_clear) << "the two visits draw different counts";
    // The clear itself is drawn in the width that the page before left.
    for (auto a = first_clear, b = second_clear; a != first_end; ++a, ++b) {
        ASSERT_TRUE(same_drawing(*a, *b) && (a == first_clear || a->pen.width == b->pen.width))
            << "call " << (a - first_clear) << ": " << rt::describe(*a) << " then " << rt::describe(*b);
    }
}

void capture(ProgramRun& run, const std::string& name) {
    // The directories are created first so that write_png has a place to write; directories that
    // already exist are left as they are.
    std::filesystem::create_directories(CAPTURE_DIR);
    const std::string path = std::string(CAPTURE_DIR) + "/linora_" + name + ".png";
    // ASSERT_NE returns from capture when there is no page, so write_png is never called through a
    // null page.
    ASSERT_NE(run.runtime.page(), nullptr);
    EXPECT_TRUE(run.runtime.page()->write_png(path)) << path;
}

}  // namespace linora_pages
