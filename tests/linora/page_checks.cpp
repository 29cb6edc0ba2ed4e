#include "tests/linora/page_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/text/formula_text.h"
#include "tests/support/offscreen_fixture.h"

namespace linora_pages {

using testing_support::utf8;

bool is_dot(const DrawCall& call, float radius, int colour) {
    return call.kind == DrawKind::Circle && !call.filled && call.x2 == radius && call.colour == colour;
}

std::size_t expect_cell(const Visit& visit, std::size_t from, const TableCell& cell, int step) {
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
    if (cell.text.empty()) return box + 1;
    // The text is centred by its advance as the renderer measures it, its top 3 below the
    // cell's top (44 px of text in a cell 50 high) or 1 below it in a cell 46 high.
    const float advance = render_text(fw::draw_text, cell.colour, 0, 0, cell.text).end_x;
    const float left = cell.left + std::max(0.0f, (cell.width - advance) / 2);
    const float top = cell.top + std::floor((cell.height - 44) / 2);
    const RenderedText expected = render_text(fw::draw_text, cell.colour, left, top, cell.text);
    const std::size_t text = visit.find(expected.calls, box + 1);
    EXPECT_EQ(text, box + 1) << "cell text \"" << utf8(cell.text) << "\" in colour " << cell.colour << " at ("
                             << left << "," << top << ")\n"
                             << dump(*visit.log, box, 20);
    return text == std::string::npos ? box + 1 : text + expected.calls.size();
}

std::vector<std::pair<int, DrawCall>> points(const Visit& visit, float radius, int colour) {
    return calls_where(visit, [&](const DrawCall& c) { return is_dot(c, radius, colour); });
}

std::size_t find_axes(const Visit& visit, const Frame& frame, std::size_t from) {
    return visit.find({line_call(frame.origin_x, frame.top, frame.origin_x, frame.bottom, 0),
                       line_call(frame.left, frame.origin_y, frame.right, frame.origin_y, 0)},
                      from);
}

std::size_t find_label(const Visit& visit, const std::string& label, int colour, float x, float y,
                       float tolerance) {
    const DrawLog rendered = render_text(fw::draw_text, colour, 0, 0, label).calls;
    if (rendered.empty()) return std::string::npos;
    const DrawCall& first = rendered.front();
    for (std::size_t i = visit.begin; i < visit.end; ++i) {
        const DrawCall& call = (*visit.log)[i];
        if (call.kind != first.kind || call.text != first.text || call.colour != first.colour) continue;
        if (std::fabs(call.x1 - first.x1 - x) <= tolerance &&
            std::fabs(call.y1 - first.y1 - y) <= tolerance) {
            return i;
        }
    }
    return std::string::npos;
}

void expect_same_drawing(const Visit& first, const Visit& second) {
    const auto first_clear = std::find_if(first.log->begin() + static_cast<long>(first.begin),
                                          first.log->begin() + static_cast<long>(first.end), is_window_clear);
    const auto second_clear = std::find_if(second.log->begin() + static_cast<long>(second.begin),
                                           second.log->begin() + static_cast<long>(second.end), is_window_clear);
    const auto first_end = first.log->begin() + static_cast<long>(first.end);
    const auto second_end = second.log->begin() + static_cast<long>(second.end);
    ASSERT_EQ(first_end - first_clear, second_end - second_clear) << "the two visits draw different counts";
    // The clear itself is drawn in the width that the page before left.
    for (auto a = first_clear, b = second_clear; a != first_end; ++a, ++b) {
        ASSERT_TRUE(same_drawing(*a, *b) && (a == first_clear || a->pen.width == b->pen.width))
            << "call " << (a - first_clear) << ": " << rt::describe(*a) << " then " << rt::describe(*b);
    }
}

}  // namespace linora_pages
