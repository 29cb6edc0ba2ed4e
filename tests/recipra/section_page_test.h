#pragma once
// A fixture for the page tests of one section of recipra.
#include "tests/recipra/recipra_driver.h"
#include "tests/support/page_test.h"

namespace recipra_testing {

class RecipraSectionTest : public SectionPageTest {
protected:
    explicit RecipraSectionTest(int section) : SectionPageTest(run_recipra, "recipra", section) {}
};

}  // namespace recipra_testing
