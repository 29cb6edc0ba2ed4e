#include "tests/funcella/funcella_driver.h"

#include "lessons/funcella/funcella_globals.h"
#include "lessons/funcella/funcella_program.h"

namespace funcella_testing {

int run_funcella(rt::OffscreenRuntime& runtime, rt::DrawLog& log, const Keys& keys) {
    return run_program(funcella::program_setup(), funcella::reset_funcella_globals, runtime, log, keys);
}

}  // namespace funcella_testing
