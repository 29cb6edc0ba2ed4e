#pragma once
// Checks of a painted page against its draw log, so that a picture of a finished page is tested
// and not only written: a blank page, a step that was never painted, or an erase that left
// something behind fails.
#include <gtest/gtest.h>

#include "framework/runtime/runtime.h"

namespace testing_support {

// The page of `runtime` shows what its log drew, wherever no later call of the log reaches:
// ink on every stroke, outline, coloured fill and text cell drawn in a colour, and white
// everywhere inside a white fill. Calls that a later erase or a later drawing reaches are not
// looked at, but something drawn before the key wait the run stopped at must be left to look at.
testing::AssertionResult page_shows_log(rt::Runtime& runtime, const rt::DrawLog& log);

}  // namespace testing_support
