#pragma once
// Random keys at every page of some sections: each page is opened from the menus and then fed
// a long run of random keys, which answer its pauses, its next-step prompts and the sub-menus
// after it.
#include <string>
#include <vector>

#include "tests/support/program_driver.h"

namespace testing_support {

// A section's main-menu entry and how many pages its sub-menu offers.
struct SectionPageCount {
    std::string section;
    int pages;
};

// Each page of the sections, three rounds of 400 random keys each (seeded, the same every
// run): no run reaches the error page, and each ends with status 0.
void expect_random_keys_never_reach_error_page(ProgramRunner runner,
                                               const std::vector<SectionPageCount>& sections);

}  // namespace testing_support
