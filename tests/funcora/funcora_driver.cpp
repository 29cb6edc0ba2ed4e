#include "tests/funcora/funcora_driver.h"

#include <gtest/gtest.h>

#include "lessons/funcora/funcora_globals.h"
#include "lessons/funcora/funcora_program.h"

namespace funcora_testing {
namespace {

// Texts expected by the tests are rendered apart, outside any run: with funcora's own glyph
// renderer and graph drawer, as every run of the program draws them.
class FuncoraRoutines : public ::testing::Environment {
public:
    void SetUp() override { funcora::program_setup().install_own_routines(); }
};
[[maybe_unused]] const auto* const kRoutines = ::testing::AddGlobalTestEnvironment(new FuncoraRoutines);

}  // namespace

const std::string& submenu_text(int section) {
    static const std::string texts[] = {
        "",
        " ①P137　②説明しよう　③問１　④話しあおう　⑤終了",
        "①P139ランニング　②説明しよう　③終了",
        " ①P140電子レンジ　②終了",
        "P142 学びをたしかめよう ①1　②2,3,4,5　③6　④7　⑤8　⑥9　⑦終了",
        "P144 学びを身につけよう ①～⑧解答　　　⑨終了",
    };
    return texts[section];
}

int run_funcora(rt::OffscreenRuntime& runtime, rt::DrawLog& log, const Keys& keys) {
    return run_program(funcora::program_setup(), funcora::reset_funcora_globals, runtime, log, keys);
}

Visit single_visit(const FuncoraRun& run, int section) {
    return testing_support::single_visit(run.log, submenu_text(section));
}

void capture(FuncoraRun& run, const std::string& name) { run.capture("funcora_" + name); }

}  // namespace funcora_testing
