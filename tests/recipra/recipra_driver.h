#pragma once
// Runs the inverse-proportion program the way a student does, with the shared program driver.
#include "tests/support/program_driver.h"

namespace recipra_testing {

using namespace testing_support;

// Starts recipra with every global reset and plays `keys` (see run_program).
int run_recipra(rt::OffscreenRuntime& runtime, rt::DrawLog& log, const Keys& keys);

}  // namespace recipra_testing
