// The burning incense stick and the filling water tank keep their timetables on a slow
// machine: each frame is due a whole pause after the one before, however long drawing it takes,
// so the animation lasts as long as its pauses.
#include <gtest/gtest.h>

#include <vector>

#include "tests/linora/linora_driver.h"
#include "tests/support/program_driver.h"

namespace {

using namespace testing_support;
using linora_testing::run_linora;

// Each drawing call costs milliseconds, and the runtime notes when each pause began and when
// its frame was due.
class SlowMachine : public rt::OffscreenRuntime {
public:
    explicit SlowMachine(double call_seconds) { set_work_seconds(call_seconds); }

    struct Pause {
        double began, due;
    };
    std::vector<Pause> pauses;

protected:
    void wait_until(double due) override {
        pauses.push_back({clock_seconds(), due});
        OffscreenRuntime::wait_until(due);
    }
};

TEST(AnimationTimetable, FramesAreDueAWholePauseApartHoweverSlowTheirDrawing) {
    const struct {
        const char* animation;
        Keys keys;
        int frames;
        double pause;         // seconds
        double call_seconds;  // what a drawing call costs
    } animations[] = {
        {"incense stick", choose("1") + choose("1") + repeat(kAnyKey, 1), 22, 0.2, 5e-3},
        {"water tank", choose("2") + choose("1") + repeat(kAnyKey, 1), 100, 0.1, 6e-3},
    };
    for (const auto& a : animations) {
        SCOPED_TRACE(a.animation);
        SlowMachine machine(a.call_seconds);
        rt::DrawLog log;
        run_linora(machine, log, a.keys);
        ASSERT_EQ(static_cast<int>(machine.pauses.size()), a.frames);
        const double start = machine.pauses.front().began;
        double slowest_drawing = 0;
        for (int n = 0; n < a.frames; ++n) {
            const SlowMachine::Pause& pause = machine.pauses[static_cast<std::size_t>(n)];
            EXPECT_NEAR(pause.due, start + (n + 1) * a.pause, 1e-6) << "frame " << n;
            if (n > 0) slowest_drawing = std::max(slowest_drawing, pause.began - machine.pauses[n - 1].due);
        }
        EXPECT_GT(slowest_drawing, a.pause / 4) << "the frames take a while to draw";
        EXPECT_LT(slowest_drawing, a.pause) << "and are ready before they are due";
        EXPECT_NEAR(machine.pauses.back().due - start, a.frames * a.pause, 1e-6);
    }
}

}  // namespace
