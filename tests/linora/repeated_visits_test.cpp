// Every page of linora's sections 1 and 2 starts from its own white clear of the page's size,
// and visited twice in one run draws the same thing on its second visit, whatever the pages in
// between left in the shared arrays and globals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/linora/page_test.h"
#include "tests/support/second_visits.h"

namespace {

using namespace linora_testing;

// More pause keys than any page needs (the sub-menu's answer field ignores the rest), and the
// answer 1 at each next-step prompt.
const Keys kPauses = repeat(kAnyKey, 60);
const std::vector<PageKeys> kSection1Pages = {
    {"1", repeat(kAnyKey, 1) + choose("1") + kPauses, false, 1600, 1800},
    {"2", kPauses, false, 1760, 1800},
    {"3", kPauses, false, 1760, 1800},
    {"4", kPauses, false, 1760, 1800},
    {"5", kPauses, false, 1760, 1800},
};
const std::vector<PageKeys> kSection2Pages = {
    {"1", kPauses, false, 1600, 1800},
    {"2", kPauses, false, 1760, 1800},
    {"3", kPauses, false, 1760, 1800},
    {"4", kPauses, false, 1760, 1800},
    {"5", repeat(kAnyKey, 5) + choose("1") + kPauses, true, 1320, 1300},
    {"6", kPauses, false, 1320, 1300},
    {"7", kPauses, false, 1320, 1300},
};

using RepeatedVisits = LinoraPageTest;

TEST_F(RepeatedVisits, EveryPageStartsFromItsClearAndRepeatsOnItsSecondVisit) {
    const TwoRounds rounds = two_rounds({{"1", &kSection1Pages, "6"}, {"2", &kSection2Pages, "8"}});
    run(rounds.keys);
    ASSERT_EQ(submenu_starts(log_).size(), rounds.visited.size()) << "every page was reached and ended";
    for (std::size_t k = 0; k < rounds.visited.size(); ++k) {
        const PageKeys* page_keys = rounds.pages[k];
        if (!page_keys) continue;
        const PageVisit page = page_after_prompt(log_, k);
        ASSERT_FALSE(page.calls.empty()) << rounds.visited[k];
        EXPECT_TRUE(is_box(page.calls.front(), 0, 0, page_keys->clear_width, page_keys->clear_height, 15, 15))
            << rounds.visited[k] << ": " << rt::describe(page.calls.front());
    }
    expect_second_round_same(log_, rounds);
}

}  // namespace
