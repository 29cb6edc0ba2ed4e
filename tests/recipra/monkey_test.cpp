// Random keys at every page of recipra: each page is opened from the menus and then fed a long
// run of random keys, which answer its pauses, the area-18 rectangle's arrows, the drills'
// next-step prompts and the sub-menus after it. No run may reach the error page.
#include <gtest/gtest.h>

#include "tests/recipra/recipra_driver.h"
#include "tests/support/page_monkey.h"

namespace {

using namespace recipra_testing;

TEST(RecipraMonkey, RandomKeysNeverReachTheErrorPage) {
    expect_random_keys_never_reach_error_page(run_recipra,
                                              {{"1", 5}, {"2", 7}, {"3", 8}, {"4", 3}, {"5", 2}, {"6", 2}});
}

}  // namespace
