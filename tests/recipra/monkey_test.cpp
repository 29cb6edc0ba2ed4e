// Random keys at every page of recipra: each page is opened from the menus and then fed a long
// run of random keys, which answer its pauses, the area-18 rectangle's arrows, the drills'
// next-step prompts and the sub-menus after it. No run may reach the error page.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/recipra/recipra_driver.h"

namespace {

using namespace recipra_testing;

TEST(RecipraMonkey, RandomKeysNeverReachTheErrorPage) {
    const int pages_of_section[] = {5, 7, 8, 3, 2, 2};
    std::mt19937 random(20261212);
    for (int section = 1; section <= 6; ++section) {
        for (int page = 1; page <= pages_of_section[section - 1]; ++page) {
            for (int round = 0; round < 3; ++round) {
                SCOPED_TRACE("section " + std::to_string(section) + " page " + std::to_string(page) + " round " +
                             std::to_string(round));
                rt::OffscreenRuntime runtime;
                rt::DrawLog log;
                const int status = run_recipra(
                    runtime, log, choices({std::to_string(section), std::to_string(page)}) + random_keys(random, 400));
                for (const rt::DrawCall& call : log) {
                    ASSERT_NE(call.kind, rt::DrawKind::ClearWindow) << "the error page was shown";
                }
                EXPECT_EQ(status, 0);
            }
        }
    }
}

}  // namespace
