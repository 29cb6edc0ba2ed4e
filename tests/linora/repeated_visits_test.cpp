// Every page of linora's sections 1 and 2 starts from its own white clear of the page's size,
// and visited twice in one run draws the same thing on its second visit, whatever the pages in
// between left in the shared arrays and globals.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/linora/page_test.h"

namespace {

using namespace linora_testing;

struct PageKeys {
    std::string entry;
    Keys keys;
    bool random;
    float clear_width, clear_height;  // the white box from (0, 0) that the page starts with
};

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
    Keys keys;
    std::vector<std::string> visited;            // "section.entry" for each sub-menu prompt in turn
    std::vector<const PageKeys*> pages_visited;  // null where the prompt leaves the section
    for (int round = 0; round < 2; ++round) {
        for (const auto& [section, pages, leave] :
             {std::tuple{"1", &kSection1Pages, "6"}, std::tuple{"2", &kSection2Pages, "8"}}) {
            keys = keys + choose(section);
            for (const PageKeys& page : *pages) {
                keys = keys + choose(page.entry) + page.keys;
                visited.push_back(std::string(section) + "." + page.entry + (page.random ? " random" : ""));
                pages_visited.push_back(&page);
            }
            keys = keys + choose(leave);
            visited.push_back("leave");
            pages_visited.push_back(nullptr);
        }
    }
    run(keys);
    ASSERT_EQ(submenu_starts(log_).size(), visited.size()) << "every page was reached and ended";
    for (std::size_t k = 0; k < visited.size(); ++k) {
        if (!pages_visited[k]) continue;
        const PageVisit page = page_after_prompt(log_, k);
        ASSERT_FALSE(page.calls.empty()) << visited[k];
        EXPECT_TRUE(
            is_box(page.calls.front(), 0, 0, pages_visited[k]->clear_width, pages_visited[k]->clear_height, 15, 15))
            << visited[k] << ": " << rt::describe(page.calls.front());
    }
    const std::size_t half = visited.size() / 2;
    for (std::size_t k = 0; k < half; ++k) {
        if (visited[k] == "leave" || visited[k].ends_with("random")) continue;
        SCOPED_TRACE("page " + visited[k]);
        const PageVisit first = page_after_prompt(log_, k);
        const PageVisit second = page_after_prompt(log_, k + half);
        ASSERT_FALSE(first.calls.empty());
        ASSERT_EQ(first.calls.size(), second.calls.size());
        for (std::size_t i = 0; i < first.calls.size(); ++i) {
            ASSERT_EQ(as_drawn(first.calls[i]), as_drawn(second.calls[i])) << "call " << i;
        }
    }
}

}  // namespace
