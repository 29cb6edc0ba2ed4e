// The formula text measurer and renderer with random cp932 bytes, on a painted page: any text
// is measured and drawn, or stops at a run-time error; nothing else may happen. Each input
// starts on a cleared page, which starts the page's repaint record again: the record then holds
// one input's calls, not every call so far, and the leak check after an input has a small heap
// to scan.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/globals.h"
#include "framework/runtime/offscreen_runtime.h"
#include "framework/text/formula_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static rt::OffscreenRuntime runtime(true);
    rt::install_runtime(&runtime);
    runtime.clear_window();
    fw::reset_shell_globals();
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        fw::A_s = text;
        fw::measure_text();
        if (!std::isfinite(fw::BAI)) std::abort();
        fw::KKAI_s = text;
        fw::DSM1 = 100;
        fw::DSM2 = 300;
        fw::draw_text();
        if (!fw::KKAI_s.empty()) std::abort();
    } catch (const fw::RuntimeError&) {
        // A run-time error shows the error page in a program; that is a defined end.
    }
    return 0;
}
