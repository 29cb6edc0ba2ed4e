// Counting loops with huge, tiny or infinite bounds and steps end soon, and a window closed
// while they run ends the program at once.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "framework/shell/program.h"
#include "tests/framework/figures_fixture.h"

namespace {

using figures_test::FiguresTest;

constexpr float kInf = std::numeric_limits<float>::infinity();

void grid_with_columns(float columns) {
    fw::A41 = 100;
    fw::I_axes = 100;
    fw::CCC2 = 20;
    fw::AAA = columns;
    fw::X8 = 5;
    fw::NO = 0;
    fw::draw_grid();
}

// Axes of -10 to 10 on both sides, 20 px a unit, with the grid and its numbers, but for the
// one value that `change` sets.
void axes_with(const std::function<void()>& change) {
    fw::A41 = 100;
    fw::I_axes = 100;
    fw::JJ = -10;
    fw::YI2 = 10;
    fw::B4 = -10;
    fw::X_axes = 10;
    fw::CCC2 = 20;
    fw::R1B_axes = 1;
    fw::RTASKAI2 = 1;
    fw::NO = 1;
    fw::N = 0;
    change();
    fw::draw_axes();
}

void arc_with_span(float span) {
    fw::P2 = 100;
    fw::IB8 = 200;
    fw::ZY0 = 300;
    fw::A21 = 200;
    fw::Y_arc = 20;
    fw::LEM = 1;
    fw::TANI = 1;
    fw::NO = 3;
    fw::SIZE = span;
    fw::ZX1_s = std::string(1, '4');
    fw::draw_dotted_arc();
}

struct Case {
    const char* what;
    std::function<void()> draw;
};

const Case kCases[] = {
    {"grid AAA = inf", [] { grid_with_columns(kInf); }},
    {"grid AAA = 1e30", [] { grid_with_columns(1e30f); }},
    {"axes JJ = -inf", [] { axes_with([] { fw::JJ = -kInf; }); }},
    {"axes X = 1e9", [] { axes_with([] { fw::X_axes = 1e9f; }); }},
    {"axes R1B = 1e-9", [] { axes_with([] { fw::R1B_axes = 1e-9f; }); }},
    {"axes numbers R1B = 1e-9", [] {
         axes_with([] { fw::R1B_axes = 1e-9f; fw::N = -1; });
         fw::R1B_axes = 1e-9f;
         fw::draw_axis_numbers();
     }},
    {"dotted arc SIZE = inf", [] { arc_with_span(kInf); }},
};

class BoundedLoops : public FiguresTest {};

TEST_F(BoundedLoops, HugeOrInfiniteArgumentsEndWithinOneSecondOfVirtualTime) {
    for (const Case& c : kCases) {
        log_.clear();
        const double start = runtime_.clock_seconds();
        c.draw();
        EXPECT_LT(runtime_.clock_seconds() - start, 1.0) << c.what;
        EXPECT_LE(log_.size(), 3u * fw::kMaxLoopPasses) << c.what;
    }
}

// A page that clears, then draws the case's figure; the user closes the window 200 drawing
// calls or loop passes into the figure.
const Case* page_case = nullptr;
rt::OffscreenRuntime* page_runtime = nullptr;
void page_with_case() {
    fw::clear_whole_page();
    page_runtime->close_window_after(200);
    page_case->draw();
}

TEST_F(BoundedLoops, ClosingTheWindowDuringThemEndsTheProgramWithStatusZero) {
    const fw::ProgramSetup setup{.title = "recipra",
                                 .menu_entries = {"1　図", "2　終了"},
                                 .sections = {page_with_case}};
    page_runtime = &runtime_;
    for (const Case& c : kCases) {
        page_case = &c;
        runtime_.close_window_after(-1);
        runtime_.add_keys({"1", rt::kEnterKey});
        fw::reset_figure_globals();
        EXPECT_EQ(fw::run_lesson(setup), 0) << c.what;
        EXPECT_FALSE(runtime_.waited_for_close()) << c.what << ": no error page";
        EXPECT_EQ(runtime_.keys_left(), 0u) << c.what;
        const auto clear = std::find_if(log_.rbegin(), log_.rend(), [](const rt::DrawCall& call) {
            return call.kind == rt::DrawKind::FilledBox && call.x2 == 1760;
        });
        EXPECT_LE(clear - log_.rbegin(), 200) << c.what << ": the figure ended at the close";
    }
}

// A step that is lost beside the counter, or no step at all, ends the loop after one pass; a
// tiny one ends it at the pass limit.
TEST(CountedLoop, StepsThatCannotReachTheBoundEndIt) {
    const struct {
        float first, last, step;
        int passes;
    } cases[] = {
        {1e30f, kInf, 1, 1},         {-kInf, 0, 1, 1},           {0, 1, 0, 1},
        {16777216.0f, 1e9f, 1, 1},   {0, 1, 1e-9f, fw::kMaxLoopPasses},
        {0, 1e9f, 1, fw::kMaxLoopPasses}, {1, 6, 1, 6},          {6, 1, 1, 1},
        {std::nanf(""), 5, 1, 1},
    };
    for (const auto& c : cases) {
        float counter = 0;
        int passes = 0;
        fw::counted_loop(counter, c.first, c.last, [&] { ++passes; }, c.step);
        EXPECT_EQ(passes, c.passes) << c.first << " to " << c.last << " step " << c.step;
    }
}

}  // namespace
