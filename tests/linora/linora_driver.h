#pragma once
// Runs the proportion program the way a student does, with the shared program driver.
#include "tests/support/program_driver.h"

namespace linora_testing {

using namespace testing_support;

// Starts linora with every global reset and plays `keys` (see run_program).
int run_linora(rt::OffscreenRuntime& runtime, rt::DrawLog& log, const Keys& keys);

}  // namespace linora_testing
