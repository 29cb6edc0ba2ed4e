/*
 * Opens every page of the given sections from the menus, feeds it random keys, and expects that no
 * run shows the error page and each run ends with status 0.
 */
#include "tests/support/page_monkey.h"

#include <gtest/gtest.h>

#include <random>

namespace testing_support {

void expect_random_keys_never_reach_error_page(ProgramRunner runner,
                                               const std::vector<SectionPageCount>& sections) {
    // The fixed seed repeats the same keys on every run. A single generator continues across pages
    // and rounds, so each round gets different keys.
    std::mt19937 random(20261212);
    for (const SectionPageCount& section : sections) {
        for (int page = 1; page <= section.pages; ++page) {
            for (int round = 0; round < 3; ++round) {
                SCOPED_TRACE("section " + section.section + " page " + std::to_string(page) + " round " +
                             std::to_string(round));
                rt::OffscreenRuntime runtime;
                rt::DrawLog log;
                const int status =
                    runner(runtime, log, choices({section.section, std::to_string(page)}) + random_keys(random, 400));
                // Any ClearWindow call anywhere in the log counts as reaching the error page.
                for (const rt::DrawCall& call : log) {
                    ASSERT_NE(call.kind, rt::DrawKind::ClearWindow) << "the error page was shown";
                }
                EXPECT_EQ(status, 0);
            }
        }
    }
}

}  // namespace testing_support
