/*
 * Hands recipra's program setup and its globals reset to the shared run_program driver, which
 * plays the keys against the offscreen runtime and log.
 */
#include "tests/recipra/recipra_driver.h"

#include "lessons/recipra/recipra_globals.h"
#include "lessons/recipra/recipra_program.h"

namespace recipra_testing {

int run_recipra(rt::OffscreenRuntime& runtime, rt::DrawLog& log, const Keys& keys) {
    return run_program(recipra::program_setup(), recipra::reset_recipra_globals, runtime, log, keys);
}

}  // namespace recipra_testing
