/*
 * Resets the shell globals, sends the offscreen runtime's draw calls into log_, and installs that
 * runtime for the test's lifetime. The lookups and dumps then read only log_.
 */
#include "tests/support/offscreen_fixture.h"

#include <sstream>

#include "framework/globals.h"
#include "framework/runtime/text_encoding.h"
#include "tests/support/program_driver.h"

namespace testing_support {

OffscreenTest::OffscreenTest(bool with_page) : runtime_(with_page) {
    // The globals are reset before the runtime is installed, so each test starts from the same
    // shell state.
    fw::reset_shell_globals();
    runtime_.attach_log(&log_);
    rt::install_runtime(&runtime_);
}

// Uninstalling keeps the runtime pointer from outliving runtime_, which is destroyed with the
// fixture.
OffscreenTest::~OffscreenTest() { rt::install_runtime(nullptr); }

std::vector<rt::DrawCall> OffscreenTest::calls(rt::DrawKind kind) const {
    std::vector<rt::DrawCall> found;
    for (const rt::DrawCall& call : log_) {
        if (call.kind == kind) found.push_back(call);
    }
    return found;
}

rt::DrawCall OffscreenTest::text_call(const std::string& cp932) const {
    for (const rt::DrawCall& call : log_) {
        if (call.kind == rt::DrawKind::Text && call.text == cp932) return call;
    }
    ADD_FAILURE() << "no text \"" << utf8(cp932) << "\" was drawn; the log:\n" << log_dump();
    // ADD_FAILURE lets the test go on, so the caller gets a default DrawCall and must not rely on
    // its fields.
    return {};
}

std::string OffscreenTest::log_dump() const {
    std::ostringstream out;
    for (const rt::DrawCall& call : log_) out << "  " << rt::describe(call) << "\n";
    return out.str();
}

std::string OffscreenTest::capture(const std::string& name) { return write_capture(runtime_, name); }

std::string utf8(const std::string& cp932) { return rt::cp932_to_utf8(cp932); }

void outgrow_the_repaint_record(rt::Runtime& runtime) {
    for (int k = 0; k < 200001; ++k) {
        // k % 1000 steps x across 1000 px, and each further 1000 calls start a row 3 px lower: k =
        // 1500 draws from (600, 103).
        const float x = static_cast<float>(100 + k % 1000), y = static_cast<float>(100 + k / 1000 * 3);
        runtime.line(x, y, x + 1, y, 0);
    }
}

}  // namespace testing_support
