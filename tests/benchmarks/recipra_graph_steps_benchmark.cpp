// The heaviest key steps of the graph pages of recipra, run from start-up on the real Cairo page
// at the window's two sizes: 1440 x 900 and 3840 x 2160 (the page drawn at 2.4 times). The pages
// that draw the 5001-sample curve of y = a/x with their table and axes: the graph of y = 6/x from
// finer tables, the graph extended to negative x, and the graph of y = -6/x. Each iteration
// plays the page through; the time reported is its slowest step, from one key to the next, which
// must stay well inside one frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include <time.h>

#include "framework/figures/figure_globals.h"
#include "framework/globals.h"
#include "framework/runtime/offscreen_runtime.h"
#include "framework/shell/program.h"
#include "lessons/recipra/recipra_globals.h"
#include "lessons/recipra/recipra_program.h"

namespace {

// The seconds of work this thread has done: a step's cost without the time a busy machine
// gives to other programs (<chrono> does not build with the lessons' execution charset).
double now_seconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Notes the moment of every key poll: a step of a page runs from one poll to the next.
class TimedRuntime : public rt::OffscreenRuntime {
public:
    TimedRuntime() : OffscreenRuntime(true) {}
    std::string poll_key() override {
        polls.push_back(now_seconds());
        return OffscreenRuntime::poll_key();
    }
    std::vector<double> polls;
};

// The keys that open section 3's page `entry` and take it to its end.
std::vector<std::string> page_keys(int entry, int pauses) {
    std::vector<std::string> keys = {"3", rt::kEnterKey, std::to_string(entry), rt::kEnterKey};
    keys.insert(keys.end(), static_cast<std::size_t>(pauses), "z");
    return keys;
}

// The longest step of the page, in seconds: the polls before the fourth (the choice of the page
// with Enter) belong to the menus.
double slowest_step(const std::vector<double>& polls) {
    double slowest = 0;
    for (std::size_t k = 4; k < polls.size(); ++k) {
        slowest = std::max(slowest, polls[k] - polls[k - 1]);
    }
    return slowest;
}

void run_page(benchmark::State& state, int entry, int pauses) {
    const double scale = static_cast<double>(state.range(0)) / 10;
    for (auto _ : state) {
        fw::reset_shell_globals();
        fw::reset_figure_globals();
        recipra::reset_recipra_globals();
        TimedRuntime runtime;
        runtime.page()->rescale(scale);
        runtime.add_keys(page_keys(entry, pauses));
        rt::install_runtime(&runtime);
        fw::run_lesson(recipra::program_setup());
        rt::install_runtime(nullptr);
        state.SetIterationTime(slowest_step(runtime.polls));
    }
}

// The argument is the page's scale in tenths: 10 for 1440 x 900, 24 for 3840 x 2160.
void BM_PositiveBranchSlowestStep(benchmark::State& state) { run_page(state, 1, 49); }
BENCHMARK(BM_PositiveBranchSlowestStep)->Arg(10)->Arg(24)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BothBranchesSlowestStep(benchmark::State& state) { run_page(state, 3, 50); }
BENCHMARK(BM_BothBranchesSlowestStep)->Arg(10)->Arg(24)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NegativeConstantSlowestStep(benchmark::State& state) { run_page(state, 6, 63); }
BENCHMARK(BM_NegativeConstantSlowestStep)->Arg(10)->Arg(24)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
