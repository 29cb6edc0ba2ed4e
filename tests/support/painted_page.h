#pragma once
// Checks of a painted page against its draw log, so that a picture of a finished page is tested
// and not only written: a blank page, a step that was never painted, a drawing out of place, a
// fill left out, or an erase that left something behind fails.
#include <gtest/gtest.h>

#include "framework/runtime/runtime.h"

namespace testing_support {

// The page of `runtime` shows what its log drew: the colour of every stroke, outline and text
// drawn in a colour, near its path or in its cells (some ink, for a smoothed stroke too thin to
// cover a pixel whole); the colour of every fill of a box, circle or polygon inside it; white
// wherever a white fill or a straight white stroke erased. Where later calls of the log paint
// other colours over a place, theirs may show there instead (any ink, inside a fill); where a
// later call paints white, nothing is looked at there. Something drawn before the key wait the
// run stopped at must be left to look at.
testing::AssertionResult page_shows_log(rt::Runtime& runtime, const rt::DrawLog& log);

}  // namespace testing_support
