#pragma once
// Runs the introduction-to-functions program the way a student does, with the shared program
// driver, and finds its page visits.
#include <string>
#include <vector>

#include "tests/support/page_visits.h"
#include "tests/support/program_driver.h"

namespace funcella_testing {

using namespace testing_support;

inline const std::string kAnyKey = "k";
inline const std::string kSubmenu1 = " ①小物入れ　②ひろげよう　③定義説明　④問1　⑤終了";
inline const std::string kSubmenu2 = "①例1　②問2　③例2　④問３　⑤終了";
inline const std::string kSubmenu3 = "①復習　②変域　③問４　④終了";

// Starts funcella with every global reset and plays `keys` (see run_program).
int run_funcella(rt::OffscreenRuntime& runtime, rt::DrawLog& log, const Keys& keys);

// funcella run from start-up with the keys; with_page paints a page for captures.
struct ProgramRun {
    explicit ProgramRun(const Keys& keys, bool with_page = false);
    rt::OffscreenRuntime runtime;
    rt::DrawLog log;
    int status = -1;
};

// The only visit of a run that opens one page of a section and finishes it.
Visit single_visit(const rt::DrawLog& log, const std::string& submenu);

// Writes the page of a run to the capture folder as NAME.png.
void capture(ProgramRun& run, const std::string& name);

}  // namespace funcella_testing
