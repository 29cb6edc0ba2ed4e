/*
 * Builds one key script that visits the given sections twice and checks that each page draws the
 * same both times. visited and pages grow in step, one entry per sub-menu prompt, so an index
 * names the same prompt in both vectors. Because both rounds push the same entries, prompt k of
 * the first round is prompt k + half of the second.
 */
#include "tests/support/second_visits.h"

#include <gtest/gtest.h>

#include "tests/support/page_model.h"

namespace testing_support {

TwoRounds two_rounds(const std::vector<SectionPages>& sections) {
    TwoRounds rounds;
    for (int round = 0; round < 2; ++round) {
        for (const SectionPages& section : sections) {
            rounds.keys = rounds.keys + choose(section.section);
            for (const PageKeys& page : *section.pages) {
                rounds.keys = rounds.keys + choose(page.entry) + page.keys;
                rounds.visited.push_back(section.section + "." + page.entry + (page.random ? " random" : ""));
                rounds.pages.push_back(&page);
            }
            rounds.keys = rounds.keys + choose(section.leave);
            rounds.visited.push_back("leave");
            rounds.pages.push_back(nullptr);
        }
    }
    return rounds;
}

void expect_second_round_same(const rt::DrawLog& log, const TwoRounds& rounds) {
    const std::size_t half = rounds.visited.size() / 2;
    for (std::size_t k = 0; k < half; ++k) {
        // "leave" entries have a null page and drills draw other examples, so neither is compared.
        if (!rounds.pages[k] || rounds.pages[k]->random) continue;
        SCOPED_TRACE("page " + rounds.visited[k]);
        // Each visit is looked up by its prompt's index in visited, the second one shifted by
        // half.
        const PageVisit first = page_after_prompt(log, k);
        const PageVisit second = page_after_prompt(log, k + half);
        ASSERT_FALSE(first.calls.empty());
        ASSERT_EQ(first.calls.size(), second.calls.size());
        for (std::size_t i = 0; i < first.calls.size(); ++i) {
            ASSERT_EQ(as_drawn(first.calls[i]), as_drawn(second.calls[i])) << "call " << i;
        }
    }
}

}  // namespace testing_support
