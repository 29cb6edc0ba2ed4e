// Random keys at every page of linora's sections 3 to 6: each page is opened from the menus
// and then fed a long run of random keys (digits, signs, points, slashes, Enter, backspace,
// clear, arrows, letters), which answer its pauses, its next-step prompts and the sub-menus
// after it. No run may reach the error page.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/linora/linora_driver.h"

namespace {

using namespace linora_testing;

TEST(GraphSectionsMonkey, RandomKeysNeverReachTheErrorPage) {
    struct Page {
        const char* section;
        int pages;
    };
    const Page sections[] = {{"3", 3}, {"4", 8}, {"5", 3}, {"6", 2}};
    std::mt19937 random(20261212);
    for (const Page& section : sections) {
        for (int page = 1; page <= section.pages; ++page) {
            for (int round = 0; round < 3; ++round) {
                SCOPED_TRACE(std::string("section ") + section.section + " page " + std::to_string(page) +
                             " round " + std::to_string(round));
                const Keys keys = choices({section.section, std::to_string(page)}) + random_keys(random, 400);
                ProgramRun run(keys);
                for (const DrawCall& call : run.log) {
                    ASSERT_NE(call.kind, DrawKind::ClearWindow) << "the error page was shown";
                }
                EXPECT_EQ(run.status, 0);
            }
        }
    }
}

}  // namespace
