#pragma once
// A fixture for the figure routines: the offscreen runtime with a draw log, the shell's and the
// figures' globals reset, the shared arrays dimensioned as start-up does, and the framework's
// own function-graph drawer in force.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/figures/figure_globals.h"
#include "framework/figures/figures.h"
#include "framework/globals.h"
#include "tests/support/offscreen_fixture.h"

namespace figures_test {

struct Xy {
    float x;
    float y;
};

class FiguresTest : public testing_support::OffscreenTest {
protected:
    explicit FiguresTest(bool with_page = false) : OffscreenTest(with_page) {
        fw::reset_figure_globals();
        fw::R1A.dim(2, 10);
        fw::X_s.dim(40);
        fw::install_function_graph_drawer(nullptr);
        runtime_.set_draw_width(3);
    }

    // Texts drawn on the page, without those of measuring (drawn below it, at y 1800).
    std::vector<rt::DrawCall> page_texts() const {
        std::vector<rt::DrawCall> found;
        for (const rt::DrawCall& call : texts()) {
            if (call.y1 < 1000) found.push_back(call);
        }
        return found;
    }
    // The first text drawn on the page with exactly this text, or fails the test.
    rt::DrawCall page_text(const std::string& cp932) const {
        for (const rt::DrawCall& call : page_texts()) {
            if (call.text == cp932) return call;
        }
        ADD_FAILURE() << "no text \"" << testing_support::utf8(cp932) << "\" on the page; the log:\n"
                      << log_dump();
        return {};
    }

    std::vector<rt::DrawCall> lines() const { return calls(rt::DrawKind::Line); }
    std::vector<rt::DrawCall> circles() const { return calls(rt::DrawKind::Circle); }

    // A line between two points (either way round is not accepted: direction matters).
    ::testing::AssertionResult is_line(const rt::DrawCall& call, Xy from, Xy to,
                                       float tolerance = 0.01f) const {
        if (call.kind == rt::DrawKind::Line && near(call.x1, from.x, tolerance) &&
            near(call.y1, from.y, tolerance) && near(call.x2, to.x, tolerance) &&
            near(call.y2, to.y, tolerance)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "expected a line (" << from.x << "," << from.y << ") (" << to.x << "," << to.y
               << "), got: " << rt::describe(call) << "\nthe log:\n" << log_dump();
    }

    ::testing::AssertionResult is_at(float x, float y, Xy expected, float tolerance = 0.01f) const {
        if (near(x, expected.x, tolerance) && near(y, expected.y, tolerance)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "expected (" << expected.x << "," << expected.y
                                             << "), got (" << x << "," << y << ")\nthe log:\n"
                                             << log_dump();
    }

    static bool near(float a, float b, float tolerance) { return std::abs(a - b) <= tolerance; }
};

}  // namespace figures_test
