#pragma once
// A fixture for page tests: runs a program from start-up with scripted keys on a painted
// offscreen page and cuts one page visit out of the log.
#include <string>
#include <utility>

#include "tests/support/offscreen_fixture.h"
#include "tests/support/page_model.h"
#include "tests/support/program_driver.h"

namespace testing_support {

class ProgramPageTest : public OffscreenTest {
protected:
    // `program` names the captures: <program>_<capture name>.
    ProgramPageTest(ProgramRunner runner, std::string program)
        : OffscreenTest(true), runner_(runner), program_(std::move(program)) {}

    void run(const Keys& keys) { runner_(runtime_, log_, keys); }

    // Main-menu entry `section`, then page `entry` with the page's own keys; the run ends at the
    // sub-menu drawn over the finished page, which is captured when a name is given.
    PageVisit visit_page(int section, int entry, const Keys& page_keys, const std::string& capture_name = "") {
        run(choose(std::to_string(section)) + choose(std::to_string(entry)) + page_keys);
        if (!capture_name.empty()) capture(program_ + "_" + capture_name);
        return page_after_prompt(log_, 0);
    }

private:
    ProgramRunner runner_;
    std::string program_;
};

}  // namespace testing_support
