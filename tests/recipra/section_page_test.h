#pragma once
// A fixture for the page tests of one section of recipra.
#include <string>

#include "tests/recipra/recipra_driver.h"
#include "tests/support/page_test.h"

namespace recipra_testing {

class SectionPageTest : public ProgramPageTest {
protected:
    explicit SectionPageTest(int section) : ProgramPageTest(run_recipra, "recipra"), section_(section) {}

    // Page `entry` of the section; its picture, when a name is given, is
    // recipra_section<N>_<name>.
    PageVisit visit_page(int entry, const Keys& page_keys, const std::string& capture_name = "") {
        const std::string name = capture_name.empty() ? "" : "section" + std::to_string(section_) + "_" + capture_name;
        return ProgramPageTest::visit_page(section_, entry, page_keys, name);
    }

private:
    int section_;
};

}  // namespace recipra_testing
