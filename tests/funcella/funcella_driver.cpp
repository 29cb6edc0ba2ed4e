/*
 * Ties the shared program driver to funcella: each run starts from funcella's setup with its
 * globals reset, and a ProgramRun holds the runtime and the draw log the run fills. The helpers
 * then pick the run's one page visit from that log or save its painted page as a PNG.
 */
#include "tests/funcella/funcella_driver.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "lessons/funcella/funcella_globals.h"
#include "lessons/funcella/funcella_program.h"

namespace funcella_testing {

int run_funcella(rt::OffscreenRuntime& runtime, rt::DrawLog& log, const Keys& keys) {
    return run_program(funcella::program_setup(), funcella::reset_funcella_globals, runtime, log, keys);
}

ProgramRun::ProgramRun(const Keys& keys, bool with_page) : runtime(with_page) {
    status = run_funcella(runtime, log, keys);
}

Visit single_visit(const rt::DrawLog& log, const std::string& submenu) {
    const std::vector<Visit> all = visits(log, submenu);
    EXPECT_EQ(all.size(), 1u) << "the sub-menu line must be drawn before and after the page";
    // When no visit is found, the whole log stands in as one visit so the caller can still search
    // it.
    return all.empty() ? Visit{&log, 0, log.size(), {}} : all.front();
}

void capture(ProgramRun& run, const std::string& name) {
    std::filesystem::create_directories(CAPTURE_DIR);
    const std::string path = std::string(CAPTURE_DIR) + "/" + name + ".png";
    EXPECT_TRUE(run.runtime.page() && run.runtime.page()->write_png(path)) << path;
}

}  // namespace funcella_testing
