#pragma once
// A fixture for linora's page tests.
#include <string>

#include "tests/linora/linora_driver.h"
#include "tests/support/page_test.h"

namespace linora_testing {

inline const std::string kAnyKey = "z";  // ends a key pause; ignored by the answer field

class LinoraPageTest : public ProgramPageTest {
protected:
    LinoraPageTest() : ProgramPageTest(run_linora, "linora") {}
};

}  // namespace linora_testing
