// A whole tour of each program: every section, every page, every step, as a teacher shows the
// lesson, from start-up to the menu entry that ends the program.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/support/page_tour.h"
#include "tests/tour/lesson_programs.h"

namespace {

using testing_support::lesson_programs;
using testing_support::tour_program;
using testing_support::TourStop;

TEST(Tours, EveryPageOfEveryProgramIsShownToItsEnd) {
    for (const auto& program : lesson_programs()) {
        SCOPED_TRACE(program.name);
        std::map<int, std::set<int>> pages;  // the pages seen (0: aims and sub-menu), by section
        const auto result = tour_program(program.setup(), program.reset_own_globals, false,
                                         [&](const TourStop& stop, const rt::DrawLog&, rt::OffscreenRuntime&) {
                                             if (stop.section > 0) pages[stop.section].insert(stop.page);
                                         });
        EXPECT_EQ(result.status, 0) << result.stuck_at;
        EXPECT_FALSE(result.error_page);
        const int sections = static_cast<int>(program.setup().menu_entries.size()) - 1;
        ASSERT_EQ(static_cast<int>(pages.size()), sections);
        for (const auto& [section, seen] : pages) {
            // Pages 1 to n, each shown (n is 0 for an entry without pages).
            EXPECT_EQ(*seen.rbegin() + 1, static_cast<int>(seen.size())) << "section " << section;
        }
    }
}

}  // namespace
