#pragma once
// What a choice typed at a section's sub-menu opens, found by what its Enter draws: the same as
// the entry typed as a whole number, or only the sub-menu asked again in the bottom strip.
#include <string>
#include <vector>

#include "tests/support/program_driver.h"

namespace testing_support {

// A choice typed at the sub-menu of a section and the entry it opens; 0: the sub-menu asks
// again.
struct SubmenuChoice {
    std::string section;  // typed at the main menu
    std::string typed;    // typed at the section's sub-menu
    int entry;
};

// What the Enter after `typed` draws in a run of `runner` that first plays `before`, from the
// erase of the bottom strip on (the hidden cursor before it stands where the typing ended).
rt::DrawLog drawn_after_choice(ProgramRunner runner, const Keys& before, const std::string& typed);

// Each choice draws after its Enter exactly what its entry typed as a whole number draws (a
// page, or the main menu for the list's last entry: something above the bottom strip), or,
// for entry 0, what a typed 0 draws (the sub-menu again, nothing above the strip).
void expect_submenu_choices(ProgramRunner runner, const std::vector<SubmenuChoice>& choices);

}  // namespace testing_support
