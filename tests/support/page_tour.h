#pragma once
// A tour of a whole lesson program, as a teacher shows it: every section of the main menu,
// every page of each section's sub-menu and every step of every page, from start-up to the
// menu entry that ends the program. Each wait is answered as it asks: any key at a key pause,
// 1 at a next-step prompt, a few moves and then the ending key on an interactive page, the
// next entry at a menu. The keys are chosen from what the program drew before it waited, so a
// tour needs no key list per page and follows the pages as they change.
#include <functional>
#include <string>
#include <vector>

#include "framework/runtime/offscreen_runtime.h"
#include "framework/shell/program.h"

namespace testing_support {

// The waits a tour answers, and the timed pauses between the frames of an animation; Unknown
// stops the tour.
enum class WaitKind { MainMenu, SubMenu, KeyPause, Message, NextStep, Pause, Unknown };

// Where the program is in the tour.
struct TourStop {
    int section = 0;  // 0: the main menu
    int page = 0;     // 0: the section's aims and sub-menu
    int step = 0;     // the waits answered since the page was chosen, plus one
    int frame = 0;    // the timed pauses since the step began
    WaitKind ends_at = WaitKind::Unknown;  // the wait or pause that ends this stretch

    std::string describe() const;
};

// Called at every wait and every timed pause of the tour with the place of the stretch of
// drawing that it ends and the calls of that stretch (the log since the previous one).
using TourVisitor = std::function<void(const TourStop& stop, const rt::DrawLog& stretch,
                                       rt::OffscreenRuntime& runtime)>;

// A key of the tour and the place of the wait it answers.
struct TourKey {
    std::string key;
    TourStop stop;
};

struct TourResult {
    int status = -1;
    bool error_page = false;    // a run-time error page ended the run
    std::string stuck_at;       // a wait the tour could not tell how to answer, with its drawing
    std::vector<TourKey> keys;  // every key typed, in order: the tour can be played again
};

// Runs the program from start-up through every page, on a runtime with a painted page when
// with_page is set (whose scale can be chosen before the tour starts through `prepare`).
TourResult tour_program(const fw::ProgramSetup& setup, fw::Routine reset_own_globals, bool with_page,
                        const TourVisitor& visit,
                        const std::function<void(rt::OffscreenRuntime&)>& prepare = {});

}  // namespace testing_support
