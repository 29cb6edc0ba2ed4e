/*
 * Binds the shared program driver to linora's setup and its global reset, so tests can play
 * scripted keys through linora.
 */
#include "tests/linora/linora_driver.h"

#include "lessons/linora/linora_globals.h"
#include "lessons/linora/linora_program.h"

namespace linora_testing {

int run_linora(rt::OffscreenRuntime& runtime, rt::DrawLog& log, const Keys& keys) {
    return run_program(linora::program_setup(), linora::reset_linora_globals, runtime, log, keys);
}

}  // namespace linora_testing
