#pragma once
// The four lesson programs, for tests and benchmarks that take every program in turn.
#include <string>
#include <vector>

#include "framework/shell/program.h"

namespace testing_support {

struct LessonProgram {
    std::string name;
    const fw::ProgramSetup& (*setup)();
    fw::Routine reset_own_globals;
};

const std::vector<LessonProgram>& lesson_programs();

}  // namespace testing_support
