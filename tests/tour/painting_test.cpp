// The painting of every finished page of every program: it shows what its draw log drew; circles
// drawn one after another in one colour (the dots of a curve, a plot of hundreds of points) are
// painted together, and every page must look as it does painted one call at a time, as must the
// pages with the most circles after a resize; and a resize paints the page again as it was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/page_ink.h"
#include "tests/support/page_model.h"
#include "tests/support/page_tour.h"
#include "tests/support/painted_page.h"
#include "tests/tour/lesson_programs.h"

namespace {

using testing_support::lesson_programs;
using testing_support::painted_page;
using testing_support::PageDifference;
using testing_support::smoothed_difference;
using testing_support::TourStop;
using testing_support::WaitKind;

// A page whose last step is done, under the sub-menu drawn over it.
bool is_finished_page(const TourStop& stop) { return stop.page != 0 && stop.ends_at == WaitKind::SubMenu; }

// The calls of the tour since the last one that painted over the whole page, so that nothing
// before them shows.
class PageCalls {
public:
    void add(const rt::DrawLog& stretch) {
        for (const rt::DrawCall& call : stretch) {
            if (covers_page(call)) calls_.clear();
            calls_.push_back(call);
        }
    }
    const rt::DrawLog& calls() const { return calls_; }

private:
    static bool covers_page(const rt::DrawCall& call) {
        return call.kind == rt::DrawKind::ClearWindow ||
               (testing_support::is_window_clear(call) && call.x2 >= rt::kPageWidth && call.y2 >= rt::kPageHeight);
    }

    rt::DrawLog calls_;
};

// Tours every program and hands each finished page over with the calls that painted it, in a
// runtime that has painted them; every program must have finished pages enough to be a tour.
using FinishedPageCheck = std::function<void(const std::string& program, const TourStop& stop,
                                             const rt::DrawLog& page_calls, rt::OffscreenRuntime& runtime)>;
void check_every_finished_page(const FinishedPageCheck& check) {
    for (const auto& program : lesson_programs()) {
        SCOPED_TRACE(program.name);
        PageCalls page;
        int pages = 0;
        testing_support::tour_program(
            program.setup(), program.reset_own_globals, true,
            [&](const TourStop& stop, const rt::DrawLog& stretch, rt::OffscreenRuntime& runtime) {
                page.add(stretch);
                if (!is_finished_page(stop)) return;
                ++pages;
                check(program.name, stop, page.calls(), runtime);
            });
        EXPECT_GT(pages, 10);
    }
}

// Every finished page shows what its calls drew: the colour of every stroke, outline, fill and
// text, white where it was erased (tests/support/painted_page.h).
TEST(FinishedPages, EveryPageShowsItsDrawLog) {
    check_every_finished_page([](const std::string&, const TourStop& stop, const rt::DrawLog& page_calls,
                                 rt::OffscreenRuntime& runtime) {
        EXPECT_TRUE(testing_support::page_shows_log(runtime, page_calls)) << stop.describe();
    });
}

// Circles painted one by one blend their smoothed fringes over each other, which moves a
// curve's edge out by up to a device pixel and makes it stair-stepped. Averaged over 5 x 5
// device pixels, that differs by less than a fifth of full ink (at most 53 of 255 on these
// pages); a missing dot, ring or curve stroke differs by more than half.
constexpr int kReach = 2;
constexpr int kTolerance = 80;

struct Place {
    std::string program;
    TourStop stop;
};

// The pages where circles are gathered most: dense plots and many curves on one page.
bool is_heavy_page(const Place& place) {
    const std::pair<std::string, std::pair<int, int>> heavy[] = {
        {"recipra", {5, 2}}, {"linora", {4, 3}}, {"linora", {6, 2}}, {"funcora", {5, 2}}};
    for (const auto& [program, page] : heavy) {
        if (place.program == program && place.stop.section == page.first && place.stop.page == page.second) return true;
    }
    return false;
}

TEST(GatheredCircles, EveryPageLooksAsPaintedOneCallAtATime) {
    check_every_finished_page([](const std::string& program, const TourStop& stop, const rt::DrawLog& page_calls,
                                 rt::OffscreenRuntime& runtime) {
        const PageDifference drawn = smoothed_difference(*runtime.page(), *painted_page(page_calls, 1), kReach);
        EXPECT_LE(drawn.largest, kTolerance) << stop.describe() << ": " << drawn;
        if (!is_heavy_page({program, stop})) return;
        runtime.rescale_page(2.4);
        const PageDifference resized = smoothed_difference(*runtime.page(), *painted_page(page_calls, 2.4), kReach);
        EXPECT_LE(resized.largest, kTolerance) << stop.describe() << " resized: " << resized;
        runtime.rescale_page(1);
    });
}

}  // namespace

// What a resize paints again is the page as it was drawn: at the page's own size, from its
// record, every finished page of every program comes out as it was, pixel for pixel, though the
// record leaves out what later calls painted over. Even a smoothed edge painted once more than it
// was drawn differs (a text kept twice in the record comes out a quarter of full ink darker at
// its edges).
TEST(PagesDrawnAgain, EveryFinishedPageFromItsRecordIsThePageAsDrawn) {
    check_every_finished_page([](const std::string&, const TourStop& stop, const rt::DrawLog&,
                                 rt::OffscreenRuntime& runtime) {
        const std::unique_ptr<rt::Page> drawn = testing_support::copy_of(*runtime.page());
        runtime.rescale_page(1);
        const PageDifference difference = testing_support::page_difference(*runtime.page(), *drawn);
        EXPECT_EQ(difference.largest, 0) << stop.describe() << ": " << difference;
    });
}
