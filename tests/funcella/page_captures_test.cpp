// Every page of funcella run to its end from start-up: the picture of its last step for
// review, and the same draw log when the page is opened a second time in the same run.
#include <gtest/gtest.h>

#include "tests/funcella/funcella_driver.h"
#include "tests/support/painted_page.h"

namespace {

using namespace funcella_testing;

struct PageRun {
    std::string name;
    std::string section;
    std::string page;
    std::string submenu;
    Keys keys;  // the keys that finish the page once it is open
    std::size_t pauses;  // "any key" pauses among them
};

const std::vector<PageRun>& page_runs() {
    static const std::vector<PageRun> all = {
        {"funcella-1-1-cut-square", "1", "1", kSubmenu1, choose("2") + choose("1") + repeat(kAnyKey, 12), 12},
        {"funcella-1-2-base-side", "1", "2", kSubmenu1, repeat(kAnyKey, 18), 18},
        {"funcella-1-3-definition", "1", "3", kSubmenu1, repeat(kAnyKey, 17), 17},
        {"funcella-1-4-question1", "1", "4", kSubmenu1, repeat(kAnyKey, 2), 2},
        {"funcella-2-1-box-example", "2", "1", kSubmenu2, repeat(kAnyKey, 24), 24},
        {"funcella-2-2-base-area", "2", "2", kSubmenu2, repeat(kAnyKey, 23), 23},
        {"funcella-2-3-window", "2", "3", kSubmenu2,
         Keys{kAnyKey} + choose("2") + choose("1") + repeat(kAnyKey, 20), 21},
        {"funcella-2-4-box-formula", "2", "4", kSubmenu2, repeat(kAnyKey, 2), 2},
        {"funcella-3-1-review", "3", "1", kSubmenu3, repeat(kAnyKey, 5), 5},
        {"funcella-3-2-domain", "3", "2", kSubmenu3,
         Keys{rt::kRightKey, rt::kRightKey, rt::kEnterKey} + repeat(kAnyKey, 7), 7},
        {"funcella-3-3-question4", "3", "3", kSubmenu3, {}, 0},
    };
    return all;
}

// Each page takes its keys and ends under its sub-menu prompt, with every key read: its
// picture is captured there, and shows what the page drew.
TEST(FuncellaPages, LastStepOfEveryPageIsCaptured) {
    for (const PageRun& page : page_runs()) {
        SCOPED_TRACE(page.name);
        ProgramRun run(choose(page.section) + choose(page.page) + page.keys, true);
        EXPECT_EQ(single_visit(run.log, page.submenu).pauses.size(), page.pauses);
        EXPECT_EQ(run.runtime.keys_left(), 0u);
        run.capture(page.name);
        EXPECT_TRUE(page_shows_log(run.runtime, run.log));
    }
}

// Where a visit's page begins: its clear of the window from (0, 0), after the answer entry
// that chose it.
std::size_t page_start(const Visit& visit) {
    for (std::size_t k = visit.begin; k < visit.end; ++k) {
        const rt::DrawCall& call = (*visit.log)[k];
        if (call.kind == rt::DrawKind::FilledBox && call.x1 == 0 && call.y1 == 0 && call.fill == 15) return k;
    }
    ADD_FAILURE() << "the page does not clear the window";
    return visit.end;
}

// A page opened twice in one run draws the same calls both times.
TEST(FuncellaPages, EveryPageDrawsTheSameTheSecondTime) {
    for (const PageRun& page : page_runs()) {
        SCOPED_TRACE(page.name);
        const Keys once = choose(page.page) + page.keys;
        ProgramRun run(choose(page.section) + once + once);
        const std::vector<Visit> both = visits(run.log, page.submenu);
        ASSERT_EQ(both.size(), 2u);
        const std::size_t first = page_start(both[0]);
        const std::size_t second = page_start(both[1]);
        ASSERT_EQ(both[0].end - first, both[1].end - second);
        for (std::size_t k = 0; first + k < both[0].end; ++k) {
            ASSERT_TRUE(same_drawing(run.log[first + k], run.log[second + k]))
                << "call " << k << ": " << rt::describe(run.log[first + k]) << " then "
                << rt::describe(run.log[second + k]);
        }
    }
}

}  // namespace
