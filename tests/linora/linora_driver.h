#pragma once
// Runs the proportion program the way a student does, with the shared program driver, and
// names the sub-menu lines its page visits are found by.
#include <string>

#include "tests/support/page_visits.h"
#include "tests/support/program_driver.h"

namespace linora_testing {

using namespace testing_support;

// Starts linora with every global reset and plays `keys` (see run_program).
int run_linora(rt::OffscreenRuntime& runtime, rt::DrawLog& log, const Keys& keys);

// linora run from start-up with these keys (the main-menu choice included).
using ProgramRun = ScriptedRun<run_linora>;

// The sub-menu lines of sections 3 to 6.
inline const std::string kCoordinatesMenu = "①用語　②例１　③問1,2　④終了";
inline const std::string kGraphMenu = "①y=2x　②問1　③y=-2x　④問２　⑤例１　⑥問3　⑦問４　⑧まとめ　⑨終了";
inline const std::string kTableFormulaGraphMenu = "①表から式　②表式グラフ　③グラフから式　④終了";
inline const std::string kExercisesMenu = "P127 練習問題 ①　②　③終了";

}  // namespace linora_testing
