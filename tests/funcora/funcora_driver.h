#pragma once
// Runs the applications-of-functions program the way a student does, with the shared program
// driver, and finds the pages it drew.
#include <string>

#include "tests/support/offscreen_fixture.h"
#include "tests/support/page_visits.h"
#include "tests/support/program_driver.h"

namespace funcora_testing {

using namespace testing_support;

// The sub-menu line of each section (index 1 to 5).
const std::string& submenu_text(int section);

// run_program with funcora's setup and globals.
int run_funcora(rt::OffscreenRuntime& runtime, rt::DrawLog& log, const Keys& keys);

// funcora run from start-up with every global reset: the keys, then the run stops at the next
// poll (or the program ends).
using FuncoraRun = ScriptedRun<run_funcora>;

// The only visit of a page in a run that opened one page of `section` and finished it.
Visit single_visit(const FuncoraRun& run, int section);

// Writes the page under CAPTURE_DIR/funcora_<name>.png (the run needs with_page).
void capture(FuncoraRun& run, const std::string& name);

}  // namespace funcora_testing
