#pragma once
// Fixtures for linora's page tests.
#include <string>

#include "tests/linora/linora_driver.h"
#include "tests/support/page_test.h"

namespace linora_testing {

class LinoraPageTest : public ProgramPageTest {
protected:
    LinoraPageTest() : ProgramPageTest(run_linora) {}
};

class LinoraSectionTest : public SectionPageTest {
protected:
    explicit LinoraSectionTest(int section) : SectionPageTest(run_linora, "linora", section) {}
};

}  // namespace linora_testing
