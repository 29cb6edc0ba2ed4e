#pragma once
// The rows of the properties of proportion, as the definition page of section 1 and the summary
// of section 2 both draw them, each a row `gap` below the one before.
#include "tests/support/page_model.h"

namespace linora_testing {

void add_definition_rows(testing_support::PageModel& model, float gap);     // ① y=ax
void add_constant_name_row(testing_support::PageModel& model, float gap);   // ② the a of y=ax
void add_doubling_row(testing_support::PageModel& model, float gap);        // ③ 2 times, 3 times
void add_constant_ratio_row(testing_support::PageModel& model, float gap);  // ④ y/x = a

}  // namespace linora_testing
