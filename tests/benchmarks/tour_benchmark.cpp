// The heaviest work of every program, found by a tour of every page (every section, every page,
// every step; tests/support/page_tour.h), on the real Cairo page at the window's two sizes:
// 1440 x 900 and 3840 x 2160 (the page drawn at 2.4 times). A step is the drawing from one
// wait to the next plus the copy of the pixels it changed into a window surface, as the window
// shows them; a frame of the window lasts 16.7 ms. Step costs are thread CPU seconds, each the
// least of three tours, so that a busy machine does not pass for a slow step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include <time.h>

#include "framework/core/errors.h"
#include "framework/runtime/offscreen_runtime.h"
#include "tests/support/page_tour.h"
#include "tests/support/program_driver.h"
#include "tests/tour/lesson_programs.h"

namespace {

using testing_support::lesson_programs;
using testing_support::LessonProgram;
using testing_support::TourStop;
using testing_support::WaitKind;

constexpr int kTours = 3;

// The seconds of work this thread has done (<chrono> does not build with the lessons' execution
// charset).
double thread_seconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// A window surface of the page's size, into which the changed pixels are copied as the window
// runtime copies them before it shows them.
class WindowSurface {
public:
    explicit WindowSurface(const rt::Page& page)
        : stride_(page.stride()), pixels_(static_cast<std::size_t>(stride_) * page.device_height(), 0) {}

    void show_changes(rt::Page& page) {
        const auto [x, y, width, height] = page.take_dirty_rect();
        const unsigned char* source = page.pixels();
        for (int row = y; row < y + height; ++row) {
            const std::size_t at = static_cast<std::size_t>(row) * stride_ + static_cast<std::size_t>(x) * 4;
            std::memcpy(&pixels_[at], source + at, static_cast<std::size_t>(width) * 4);
        }
    }

private:
    int stride_;
    std::vector<unsigned char> pixels_;
};

struct StepCost {
    TourStop stop;
    double seconds;
};

void rescale(rt::OffscreenRuntime& runtime, double scale) { runtime.page()->rescale(scale); }

// The cost of every step of a tour of the program at the page's scale, the least of kTours
// tours for each.
std::vector<StepCost> step_costs(const LessonProgram& program, double scale) {
    std::vector<StepCost> costs;
    for (int tour = 0; tour < kTours; ++tour) {
        std::size_t step = 0;
        std::unique_ptr<WindowSurface> window;
        double started = 0;
        testing_support::tour_program(
            program.setup(), program.reset_own_globals, true,
            [&](const TourStop& stop, const rt::DrawLog&, rt::OffscreenRuntime& runtime) {
                window->show_changes(*runtime.page());
                const double seconds = thread_seconds() - started;
                if (tour == 0) costs.push_back({stop, seconds});
                costs[step].seconds = std::min(costs[step].seconds, seconds);
                ++step;
                started = thread_seconds();
            },
            [&](rt::OffscreenRuntime& runtime) {
                rescale(runtime, scale);
                window = std::make_unique<WindowSurface>(*runtime.page());
                started = thread_seconds();
            });
    }
    return costs;
}

// The slowest step of each program; arguments: the program's index and the scale in tenths.
void BM_SlowestStepOfATour(benchmark::State& state) {
    const LessonProgram& program = lesson_programs()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        const std::vector<StepCost> costs = step_costs(program, static_cast<double>(state.range(1)) / 10);
        const auto slowest = std::max_element(costs.begin(), costs.end(), [](const StepCost& a, const StepCost& b) {
            return a.seconds < b.seconds;
        });
        state.SetIterationTime(slowest->seconds);
        state.SetLabel(program.name + ", " + slowest->stop.describe());
    }
}
BENCHMARK(BM_SlowestStepOfATour)
    ->ArgsProduct({{0, 1, 2, 3}, {10, 24}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

using PageKey = std::pair<int, int>;  // section, page

// The page whose steps cost most in all, and that cost.
std::pair<PageKey, double> heaviest_page(const std::vector<StepCost>& costs) {
    std::map<PageKey, double> pages;
    for (const StepCost& cost : costs) {
        if (cost.stop.page > 0) pages[{cost.stop.section, cost.stop.page}] += cost.seconds;
    }
    const auto heaviest = std::max_element(pages.begin(), pages.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
    return *heaviest;
}

// Tours the program on a page of the window's small size up to the end of `page` and there draws
// the page again at `scale`, as a resize does; returns the cost of that repaint, the least of
// kTours.
double repaint_cost(const LessonProgram& program, PageKey page, double scale) {
    double least = 1e9;
    for (int tour = 0; tour < kTours; ++tour) {
        testing_support::tour_program(
            program.setup(), program.reset_own_globals, true,
            [&](const TourStop& stop, const rt::DrawLog&, rt::OffscreenRuntime& runtime) {
                if (PageKey{stop.section, stop.page} != page || stop.ends_at != WaitKind::SubMenu) return;
                const double started = thread_seconds();
                runtime.rescale_page(scale);
                least = std::min(least, thread_seconds() - started);
                throw fw::ProgramEnd{0};
            });
    }
    return least;
}

// A resize from 1440 x 900 to 3840 x 2160 on the program's heaviest page (found by the tour),
// against drawing that page at 3840 x 2160 from the start; argument: the program's index.
void BM_ResizeRepaintOfTheHeaviestPage(benchmark::State& state) {
    const LessonProgram& program = lesson_programs()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        const auto [page, drawn] = heaviest_page(step_costs(program, 2.4));
        const double repainted = repaint_cost(program, page, 2.4);
        state.SetIterationTime(repainted);
        state.counters["drawn_ms"] = drawn * 1e3;
        state.counters["repaint_per_draw"] = repainted / drawn;
        state.SetLabel(program.name + ", section " + std::to_string(page.first) + ", page " +
                       std::to_string(page.second));
    }
}
BENCHMARK(BM_ResizeRepaintOfTheHeaviestPage)
    ->DenseRange(0, 3)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// recipra's main menu after a number of empty key polls (the answer cursor blinking while the
// program stands idle: 2 polls, and 68,400, ten hours at the window's pace) drawn again at
// 3840 x 2160; argument: the polls.
void BM_ResizeRepaintAfterIdlePolls(benchmark::State& state) {
    const LessonProgram& program = lesson_programs()[0];
    rt::OffscreenRuntime runtime(true);
    runtime.set_idle_polls(static_cast<int>(state.range(0)));
    testing_support::run_program(program.setup(), program.reset_own_globals, runtime, {testing_support::kAnyKey});
    for (auto _ : state) {
        runtime.rescale_page(1);
        const double started = thread_seconds();
        runtime.rescale_page(2.4);
        state.SetIterationTime(thread_seconds() - started);
    }
}
BENCHMARK(BM_ResizeRepaintAfterIdlePolls)->Arg(2)->Arg(68400)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
