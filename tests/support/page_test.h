#pragma once
// Fixtures for page tests: run a program from start-up with scripted keys on a painted
// offscreen page and cut one page visit out of the log.
#include <string>
#include <utility>

#include "tests/support/offscreen_fixture.h"
#include "tests/support/page_model.h"
#include "tests/support/program_driver.h"

namespace testing_support {

class ProgramPageTest : public OffscreenTest {
protected:
    explicit ProgramPageTest(ProgramRunner runner) : OffscreenTest(true), runner_(runner) {}

    void run(const Keys& keys) { runner_(runtime_, log_, keys); }

private:
    ProgramRunner runner_;
};

// The pages of one section: `program` and the section name the captures,
// <program>_section<N>_<name>.
class SectionPageTest : public ProgramPageTest {
protected:
    SectionPageTest(ProgramRunner runner, std::string program, int section)
        : ProgramPageTest(runner), program_(std::move(program)), section_(section) {}

    // The section from the main menu, then page `entry` with the page's own keys; the run ends
    // at the sub-menu drawn over the finished page, which is captured when a name is given.
    PageVisit visit_page(int entry, const Keys& page_keys, const std::string& capture_name = "") {
        const std::string section = std::to_string(section_);
        run(choose(section) + choose(std::to_string(entry)) + page_keys);
        if (!capture_name.empty()) capture(program_ + "_section" + section + "_" + capture_name);
        return page_after_prompt(log_, 0);
    }

private:
    std::string program_;
    int section_;
};

}  // namespace testing_support
