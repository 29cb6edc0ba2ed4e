#pragma once
// Runs that visit every page of some sections twice over, to show that a page draws the same on
// its second visit whatever the pages in between left behind.
#include <string>
#include <vector>

#include "framework/runtime/draw_log.h"
#include "tests/support/program_driver.h"

namespace testing_support {

// A page chosen from its section's sub-menu and the keys that take it to its end.
struct PageKeys {
    std::string entry;
    Keys keys;
    bool random = false;  // a drill whose second visit draws other examples
    // The white box from (0, 0) that the page starts with (0: not looked at).
    float clear_width = 0, clear_height = 0;
};

// The pages of one section chosen from the main menu, and the sub-menu entry that leaves it.
struct SectionPages {
    std::string section;
    const std::vector<PageKeys>* pages;
    std::string leave;
};

// Two rounds over the sections: the keys, and for each sub-menu prompt of the run the page it
// leads to ("section.entry", with " random" for a drill) or "leave", with its keys (null for
// "leave").
struct TwoRounds {
    Keys keys;
    std::vector<std::string> visited;
    std::vector<const PageKeys*> pages;
};
TwoRounds two_rounds(const std::vector<SectionPages>& sections);

// Each page of the first round, drills aside, draws call for call what it draws in the second.
void expect_second_round_same(const rt::DrawLog& log, const TwoRounds& rounds);

}  // namespace testing_support
