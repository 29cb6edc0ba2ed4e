#pragma once
// A fixture for linora's page tests: runs the program from start-up with scripted keys on a
// painted offscreen page and cuts one page visit out of the log.
#include <string>

#include "tests/linora/linora_driver.h"
#include "tests/support/offscreen_fixture.h"
#include "tests/support/page_model.h"

namespace linora_testing {

inline const std::string kAnyKey = "z";  // ends a key pause; ignored by the answer field

class LinoraPageTest : public OffscreenTest {
protected:
    LinoraPageTest() : OffscreenTest(true) {}

    void run(const Keys& keys) { run_linora(runtime_, log_, keys); }

    // Main-menu entry `section`, then page `entry` with the page's own keys; the run ends at the
    // sub-menu drawn over the finished page, which is captured when a name is given.
    PageVisit visit_page(int section, int entry, const Keys& page_keys, const std::string& capture_name = "") {
        run(choose(std::to_string(section)) + choose(std::to_string(entry)) + page_keys);
        if (!capture_name.empty()) capture("linora_" + capture_name);
        return page_after_prompt(log_, 0);
    }
};

}  // namespace linora_testing
