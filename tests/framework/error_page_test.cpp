// The run-time error page: what a failure anywhere in a program leaves on the window.
#include <gtest/gtest.h>

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

#include "framework/core/numbers.h"
#include "framework/globals.h"
#include "framework/runtime/text_encoding.h"
#include "framework/shell/program.h"
#include "tests/support/contrast.h"
#include "tests/support/offscreen_fixture.h"

namespace {

using testing_support::OffscreenTest;

int failing_line = 0;

// A figure routine that a page calls, which calls a text routine that fails.
void nested_text_routine() {
    failing_line = __LINE__ + 1;
    fw::GY5(51) = 0;
    ADD_FAILURE() << "the failing statement must not continue";
}
void nested_figure_routine() {
    nested_text_routine();
    ADD_FAILURE() << "the caller must not continue";
}
void failing_section() {
    nested_figure_routine();
    ADD_FAILURE() << "the page must not continue";
}
void dividing_section() { fw::T(1) = fw::divide(1, fw::T(2)); }
void throwing_section() { throw std::runtime_error("broken"); }

class ErrorPage : public OffscreenTest {
protected:
    explicit ErrorPage(bool with_page = false) : OffscreenTest(with_page) {}

    // Starts a one-section program and chooses the section from the menu.
    int run_section(fw::Routine section) {
        const fw::ProgramSetup setup{.title = "recipra",
                                     .menu_entries = {"1　試す", "2　終了"},
                                     .sections = {section}};
        runtime_.type("1");
        runtime_.add_keys({rt::kEnterKey, "9", rt::kEnterKey});
        return fw::run_lesson(setup);
    }

    // The report: the only text drawn after the window was cleared.
    rt::DrawCall report() {
        const auto clear = std::find_if(log_.begin(), log_.end(), [](const rt::DrawCall& c) {
            return c.kind == rt::DrawKind::ClearWindow;
        });
        EXPECT_NE(clear, log_.end()) << "the window is cleared first";
        if (clear == log_.end() || std::next(clear) == log_.end()) return {};
        EXPECT_EQ(std::next(clear, 2), log_.end()) << "one text alone on the cleared window";
        return *std::next(clear);
    }
};

TEST_F(ErrorPage, AnIndexOutOfRangeDeepInNestedCallsShowsLineAndCode) {
    EXPECT_EQ(run_section(failing_section), 0);
    const rt::DrawCall text = report();
    EXPECT_EQ(text.x1, 288);
    EXPECT_EQ(text.y1, 432);
    EXPECT_EQ(text.h, 1);
    EXPECT_EQ(text.v, 1);
    EXPECT_EQ(text.colour, 13);
    EXPECT_GE(testing_support::contrast_ratio(text.colour, rt::kClearColour), 4.5) << "reads on the cleared window";
    EXPECT_EQ(text.text, ' ' + std::to_string(failing_line) + ", 9エラーが発生しました。マウスで×をクリックして下さい。");
    EXPECT_TRUE(runtime_.waited_for_close());
    EXPECT_EQ(runtime_.keys_left(), 2u) << "the error page reads no key";
}

TEST_F(ErrorPage, DivisionByZeroHasItsOwnCode) {
    run_section(dividing_section);
    EXPECT_NE(report().text.find(", 11エラー"), std::string::npos) << testing_support::utf8(report().text);
}

TEST_F(ErrorPage, AnyOtherFailureShowsTheStartupLayersMessage) {
    run_section(throwing_section);
    EXPECT_EQ(report().text, "続行不可能なエラーが発生しました broken [0行]");
    EXPECT_TRUE(runtime_.waited_for_close());
}

// A system without the cp932 converter: opening it fails as iconv_open does.
iconv_t no_converter(const char*, const char*) {
    errno = EINVAL;
    return reinterpret_cast<iconv_t>(-1);
}

class ErrorPageWithoutConverter : public ErrorPage {
protected:
    ErrorPageWithoutConverter() : ErrorPage(true) { missing_ = rt::reopen_text_converters(no_converter); }
    ~ErrorPageWithoutConverter() override { rt::reopen_text_converters(nullptr); }

    std::string missing_;
};

TEST_F(ErrorPageWithoutConverter, StartUpNamesThePackageThatProvidesIt) {
    EXPECT_NE(missing_.find("CP932"), std::string::npos) << missing_;
    EXPECT_NE(missing_.find("sudo apt-get install libc6"), std::string::npos) << missing_;
    EXPECT_NE(missing_.find("su -c \"apt-get install libc6\""), std::string::npos) << missing_;
    EXPECT_EQ(rt::open_text_converters(), missing_) << "opened once: the first result stands";
    EXPECT_EQ(rt::reopen_text_converters(nullptr), "") << "this system has the converter";
    rt::reopen_text_converters(no_converter);
}

// The error page paints its Japanese report on a real page; without the converter that must
// neither throw nor end the program any other way than the window's close.
TEST_F(ErrorPageWithoutConverter, TheErrorPageStillShowsAndWaitsForTheClose) {
    EXPECT_EQ(run_section(failing_section), 0);
    EXPECT_NE(report().text.find("エラーが発生しました"), std::string::npos);
    EXPECT_TRUE(runtime_.waited_for_close());
    EXPECT_EQ(rt::cp932_to_utf8("a\x82\xa0" "b"), "a\xEF\xBF\xBD\xEF\xBF\xBD" "b");
    EXPECT_EQ(rt::utf8_to_cp932("a\xE3\x81\x82" "b"), "ab");
}

}  // namespace
