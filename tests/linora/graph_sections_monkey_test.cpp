// Random keys at every page of linora's sections 3 to 6: each page is opened from the menus
// and then fed a long run of random keys (digits, signs, points, slashes, Enter, backspace,
// clear, arrows, letters), which answer its pauses, its next-step prompts and the sub-menus
// after it. No run may reach the error page.
#include <gtest/gtest.h>

#include "tests/linora/linora_driver.h"
#include "tests/support/page_monkey.h"

namespace {

using namespace linora_testing;

TEST(GraphSectionsMonkey, RandomKeysNeverReachTheErrorPage) {
    expect_random_keys_never_reach_error_page(run_linora, {{"3", 3}, {"4", 8}, {"5", 3}, {"6", 2}});
}

}  // namespace
