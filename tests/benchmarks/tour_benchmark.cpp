// The heaviest work of every program, found by a tour of every page (every section, every page,
// every step; tests/support/page_tour.h), on the real Cairo page at the window's two sizes:
// 1440 x 900 and 3840 x 2160 (the page drawn at 2.4 times). A step is the drawing from one
// wait, or one frame of an animation, to the next; the window runtime draws in the window's own
// pixels, so showing a step adds only the windowing system's update of the changed rectangle. A
// frame of the window lasts 16.7 ms. Costs are thread CPU seconds, each the least of three
// tours, so that a busy machine does not pass for a slow step.
#include <benchmark/benchmark.h>

#include <algorithm>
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
constexpr double kLargeScale = 2.4;
// A page that draws this many circles at least plots a graph (a curve of thousands of dots, a
// plot of 801 points).
constexpr int kGraphCircles = 800;

// The seconds of work this thread has done (<chrono> does not build with the lessons' execution
// charset).
double thread_seconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

struct StepCost {
    TourStop stop;
    double seconds;        // the least of the plays
    double first_seconds;  // the first play, with every glyph rasterised for the first time
};

using PageKey = std::pair<int, int>;  // section, page

// The keys of a tour of the program, each with the place of the wait it answers, and the circles
// that each page draws.
struct TourScript {
    std::vector<testing_support::TourKey> keys;
    std::map<PageKey, int> circles;
};

TourScript tour_script(const LessonProgram& program) {
    TourScript script;
    const auto count_circles = [&](const TourStop& stop, const rt::DrawLog& stretch, rt::OffscreenRuntime&) {
        script.circles[{stop.section, stop.page}] += static_cast<int>(std::count_if(
            stretch.begin(), stretch.end(), [](const rt::DrawCall& call) { return call.kind == rt::DrawKind::Circle; }));
    };
    script.keys = testing_support::tour_program(program.setup(), program.reset_own_globals, false, count_circles).keys;
    return script;
}

// Plays a tour's keys again on a page of its own, with no draw log, noting when each stretch of
// drawing ends: at a key poll or at a timed pause.
class StepClock : public rt::OffscreenRuntime {
public:
    explicit StepClock(double scale) : OffscreenRuntime(true) { rescale_page(scale); }

    struct Mark {
        double seconds;
        bool pause;
    };
    std::vector<Mark> marks;
    double started = thread_seconds();

protected:
    std::string next_key() override {
        marks.push_back({thread_seconds(), false});
        return OffscreenRuntime::next_key();
    }
    void wait_until(double due) override {
        marks.push_back({thread_seconds(), true});
        OffscreenRuntime::wait_until(due);
    }
};

// The cost of every step of a tour of the program at the page's scale (the least of kTours
// plays of its keys for each), with the place it ends at: the wait a key answers, or a frame.
std::vector<StepCost> step_costs(const LessonProgram& program, const TourScript& script, double scale) {
    testing_support::Keys keys;
    for (const testing_support::TourKey& key : script.keys) keys.push_back(key.key);
    std::vector<StepCost> costs;
    for (int play = 0; play < kTours; ++play) {
        StepClock clock(scale);
        testing_support::run_program(program.setup(), program.reset_own_globals, clock, keys);
        std::size_t poll = 0;
        int frame = 0;
        double last = clock.started;
        for (std::size_t k = 0; k < clock.marks.size() && poll < script.keys.size(); ++k) {
            const StepClock::Mark& mark = clock.marks[k];
            TourStop stop = script.keys[poll].stop;
            if (mark.pause) {
                stop.frame = frame++;
                stop.ends_at = WaitKind::Pause;
            } else {
                ++poll;
                frame = 0;
            }
            const double seconds = mark.seconds - last;
            last = mark.seconds;
            if (play == 0) costs.push_back({stop, seconds, seconds});
            costs[k].seconds = std::min(costs[k].seconds, seconds);
        }
    }
    return costs;
}

// The slowest step of each program, and of the first play, where every text size is new to the
// glyph cache (as when a teacher first opens a page); arguments: the program's index and the
// scale in tenths.
void BM_SlowestStepOfATour(benchmark::State& state) {
    const LessonProgram& program = lesson_programs()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        const std::vector<StepCost> costs = step_costs(program, tour_script(program), static_cast<double>(state.range(1)) / 10);
        const auto slowest = std::max_element(costs.begin(), costs.end(), [](const StepCost& a, const StepCost& b) {
            return a.seconds < b.seconds;
        });
        const auto slowest_first = std::max_element(costs.begin(), costs.end(), [](const StepCost& a, const StepCost& b) {
            return a.first_seconds < b.first_seconds;
        });
        state.SetIterationTime(slowest->seconds);
        state.counters["first_play_ms"] = slowest_first->first_seconds * 1e3;
        state.SetLabel(program.name + ", " + slowest->stop.describe() + "; first play: " + slowest_first->stop.describe());
    }
}
BENCHMARK(BM_SlowestStepOfATour)
    ->ArgsProduct({{0, 1, 2, 3}, {10, 24}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

std::string page_name(const PageKey& page) {
    return "section " + std::to_string(page.first) + ", page " + std::to_string(page.second);
}

struct PageCost {
    // A new page of the large size, and every step and frame of the page drawn on it.
    double drawn = 0;
    int circles = 0;
    double repainted = 1e9;  // the finished page drawn again at the large size, as a resize does
};

// A new white page at the scale: the pixels that a window of that size has to have first.
double new_page_cost(double scale) {
    double least = 1e9;
    for (int tour = 0; tour < kTours; ++tour) {
        const double started = thread_seconds();
        const rt::Page page(scale);
        least = std::min(least, thread_seconds() - started);
    }
    return least;
}

// Every page of the program: what drawing it at the large size from the start costs, and what
// drawing it again there costs when a window of the small size is resized at the page's end.
std::map<PageKey, PageCost> page_costs(const LessonProgram& program) {
    std::map<PageKey, PageCost> pages;
    const double new_page = new_page_cost(kLargeScale);
    const TourScript script = tour_script(program);
    for (const StepCost& step : step_costs(program, script, kLargeScale)) {
        if (step.stop.page == 0) continue;
        const PageKey key{step.stop.section, step.stop.page};
        PageCost& page = pages[key];
        if (page.drawn == 0) page.drawn = new_page;
        page.drawn += step.seconds;
        page.circles = script.circles.at(key);
    }
    for (int tour = 0; tour < kTours; ++tour) {
        testing_support::tour_program(
            program.setup(), program.reset_own_globals, true,
            [&](const TourStop& stop, const rt::DrawLog&, rt::OffscreenRuntime& runtime) {
                if (stop.page == 0 || stop.ends_at != WaitKind::SubMenu) return;
                runtime.page();
                const double started = thread_seconds();
                runtime.rescale_page(kLargeScale);
                PageCost& page = pages[{stop.section, stop.page}];
                page.repainted = std::min(page.repainted, thread_seconds() - started);
                runtime.rescale_page(1);
            });
    }
    return pages;
}

// A resize from 1440 x 900 to 3840 x 2160 at the end of each page, against drawing that page at
// 3840 x 2160 from the start: the time is the repaint of the program's heaviest graph page, and
// the label also names the page whose repaint costs most against its drawing. Argument: the
// program's index.
void BM_ResizeRepaintAgainstDrawing(benchmark::State& state) {
    const LessonProgram& program = lesson_programs()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        const std::map<PageKey, PageCost> pages = page_costs(program);
        const auto heaviest_graph = std::max_element(pages.begin(), pages.end(), [](const auto& a, const auto& b) {
            return (a.second.circles >= kGraphCircles ? a.second.drawn : 0) <
                   (b.second.circles >= kGraphCircles ? b.second.drawn : 0);
        });
        const auto worst = std::max_element(pages.begin(), pages.end(), [](const auto& a, const auto& b) {
            return a.second.repainted / a.second.drawn < b.second.repainted / b.second.drawn;
        });
        const PageCost& graph = heaviest_graph->second;
        state.SetIterationTime(graph.repainted);
        state.counters["drawn_ms"] = graph.drawn * 1e3;
        state.counters["repaint_per_draw"] = graph.repainted / graph.drawn;
        state.counters["worst_repaint_per_draw"] = worst->second.repainted / worst->second.drawn;
        state.SetLabel(program.name + ", heaviest graph page " + page_name(heaviest_graph->first) +
                       ", worst " + page_name(worst->first));
    }
}
BENCHMARK(BM_ResizeRepaintAgainstDrawing)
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
