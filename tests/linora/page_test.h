#pragma once
// Fixtures for linora's page tests.
#include <string>

#include "tests/linora/linora_driver.h"
#include "tests/support/page_test.h"

namespace linora_testing {

inline const std::string kAnyKey = "z";  // ends a key pause; ignored by the answer field

class LinoraPageTest : public ProgramPageTest {
protected:
    LinoraPageTest() : ProgramPageTest(run_linora) {}
};

class LinoraSectionTest : public SectionPageTest {
protected:
    explicit LinoraSectionTest(int section) : SectionPageTest(run_linora, "linora", section) {}
};

}  // namespace linora_testing
