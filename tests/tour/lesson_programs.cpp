/*
 * Lists the four lesson programs by name, with each program's setup and its own globals reset. The
 * function-local static is built on the first call and the same vector is returned every time.
 */
#include "tests/tour/lesson_programs.h"

#include "lessons/funcella/funcella_globals.h"
#include "lessons/funcella/funcella_program.h"
#include "lessons/funcora/funcora_globals.h"
#include "lessons/funcora/funcora_program.h"
#include "lessons/linora/linora_globals.h"
#include "lessons/linora/linora_program.h"
#include "lessons/recipra/recipra_globals.h"
#include "lessons/recipra/recipra_program.h"

namespace testing_support {

const std::vector<LessonProgram>& lesson_programs() {
    // Each entry pairs a program's name with the setup and reset that run_program takes.
    static const std::vector<LessonProgram> programs = {
        {"recipra", recipra::program_setup, recipra::reset_recipra_globals},
        {"linora", linora::program_setup, linora::reset_linora_globals},
        {"funcella", funcella::program_setup, funcella::reset_funcella_globals},
        {"funcora", funcora::program_setup, funcora::reset_funcora_globals},
    };
    return programs;
}

}  // namespace testing_support
