// Every page of sections 3 to 6 visited twice in one run draws the same on its second visit
// (the random drill aside, which is visited to show that it leaves nothing the others read).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/recipra/page_model.h"

namespace {

using namespace recipra_testing;

const std::string kAnyKey = "z";  // ends a key pause; ignored by the answer field

struct PageKeys {
    std::string entry;
    Keys keys;
    bool random;
};

struct SectionPages {
    std::string section;
    std::vector<PageKeys> pages;
    std::string leave;
};

// More pause keys than any page needs (the sub-menu's answer field ignores the rest), and the
// answer 1 at the drill's next-step prompt. The graph pages of section 3 take up to 63 keys.
const Keys kPauses = repeat(kAnyKey, 20);
const Keys kGraphPauses = repeat(kAnyKey, 63);
const std::vector<SectionPages> kSections = {
    {"3",
     {{"1", kGraphPauses, false}, {"2", kGraphPauses, false}, {"3", kGraphPauses, false}, {"4", kPauses, false},
      {"5", kPauses, false}, {"6", kGraphPauses, false}, {"7", kPauses, false}, {"8", {}, false}},
     "9"},
    {"4", {{"1", kPauses, false}, {"2", kPauses, false}, {"3", repeat(kAnyKey, 6) + choose("1") + kPauses, true}}, "4"},
    {"5", {{"1", kPauses, false}, {"2", kPauses, false}}, "3"},
    {"6", {{"1", kPauses, false}, {"2", kPauses, false}}, "3"},
};

class SecondVisitTest : public testing_support::OffscreenTest {};

TEST_F(SecondVisitTest, EveryPageOfSections3To6DrawsTheSameOnItsSecondVisit) {
    Keys keys;
    std::vector<std::string> visited;  // "section.entry" for each sub-menu prompt in turn
    for (int round = 0; round < 2; ++round) {
        for (const SectionPages& section : kSections) {
            keys = keys + choose(section.section);
            for (const PageKeys& page : section.pages) {
                keys = keys + choose(page.entry) + page.keys;
                visited.push_back(section.section + "." + page.entry + (page.random ? " random" : ""));
            }
            keys = keys + choose(section.leave);
            visited.push_back("leave");
        }
    }
    run_recipra(runtime_, log_, keys);
    ASSERT_EQ(submenu_starts(log_).size(), visited.size()) << "every page was reached and ended";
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
