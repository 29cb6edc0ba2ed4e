#pragma once
// A test fixture that runs framework code on the offscreen runtime with a draw log.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/runtime/offscreen_runtime.h"

namespace testing_support {

class OffscreenTest : public ::testing::Test {
protected:
    explicit OffscreenTest(bool with_page = false);
    ~OffscreenTest() override;

    // The calls of the log that match, in order.
    std::vector<rt::DrawCall> calls(rt::DrawKind kind) const;
    std::vector<rt::DrawCall> texts() const { return calls(rt::DrawKind::Text); }
    // The first text call drawing exactly this text, or fails the test.
    rt::DrawCall text_call(const std::string& cp932) const;
    // The whole log, one call a line, for failure messages.
    std::string log_dump() const;
    // Writes the page to CAPTURE_DIR/name.png (needs with_page) and returns the path.
    std::string capture(const std::string& name);

    rt::OffscreenRuntime runtime_;
    rt::DrawLog log_;
};

// Utility for failure messages: cp932 text as UTF-8.
std::string utf8(const std::string& cp932);

// Draws more calls than the repaint record keeps, none hiding or repeating another: the record
// becomes incomplete, and a resize can only scale the page's pixels until a page-wide erase. The
// calls are short dashes in rows 3 px apart from (100, 100) to (1100, 700).
void outgrow_the_repaint_record(rt::Runtime& runtime);

}  // namespace testing_support
