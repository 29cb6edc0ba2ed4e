// Every page of sections 3 to 6 visited twice in one run draws the same on its second visit
// (the random drill aside, which is visited to show that it leaves nothing the others read).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/recipra/section_page_test.h"
#include "tests/support/second_visits.h"

namespace {

using namespace recipra_testing;

// More pause keys than any page needs (the sub-menu's answer field ignores the rest), and the
// answer 1 at the drill's next-step prompt. The graph pages of section 3 take up to 63 keys.
const Keys kPauses = repeat(kAnyKey, 20);
const Keys kGraphPauses = repeat(kAnyKey, 63);
const std::vector<PageKeys> kSection3Pages = {
    {"1", kGraphPauses, false}, {"2", kGraphPauses, false}, {"3", kGraphPauses, false}, {"4", kPauses, false},
    {"5", kPauses, false},      {"6", kGraphPauses, false}, {"7", kPauses, false},      {"8", {}, false}};
const std::vector<PageKeys> kSection4Pages = {
    {"1", kPauses, false}, {"2", kPauses, false}, {"3", repeat(kAnyKey, 6) + choose("1") + kPauses, true}};
const std::vector<PageKeys> kSection5Pages = {{"1", kPauses, false}, {"2", kPauses, false}};
const std::vector<PageKeys> kSection6Pages = {{"1", kPauses, false}, {"2", kPauses, false}};

class SecondVisitTest : public testing_support::OffscreenTest {};

TEST_F(SecondVisitTest, EveryPageOfSections3To6DrawsTheSameOnItsSecondVisit) {
    const TwoRounds rounds = two_rounds({{"3", &kSection3Pages, "9"},
                                         {"4", &kSection4Pages, "4"},
                                         {"5", &kSection5Pages, "3"},
                                         {"6", &kSection6Pages, "3"}});
    run_recipra(runtime_, log_, rounds.keys);
    ASSERT_EQ(submenu_starts(log_).size(), rounds.visited.size()) << "every page was reached and ended";
    expect_second_round_same(log_, rounds);
}

}  // namespace
