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
