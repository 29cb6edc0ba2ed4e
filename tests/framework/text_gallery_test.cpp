// A sheet of the formulas that the lessons write, drawn on a real page and captured as a PNG
// for review: fractions centred, bars under numerators, radicals closed over their contents,
// italic letters on the row, nothing clipped or overlapping.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/globals.h"
#include "framework/runtime/page.h"
#include "framework/text/formula_text.h"
#include "framework/text/plain_text.h"
#include "framework/text/small_text.h"
#include "tests/support/offscreen_fixture.h"
#include "tests/support/painted_page.h"
#include "tests/support/program_driver.h"

namespace {

class TextGalleryTest : public testing_support::OffscreenTest {
protected:
    // The pen starts as start-up leaves it: "ｺﾞｼｯｸ" at size 16 with width 3.
    TextGalleryTest() : OffscreenTest(true) {
        runtime_.set_font_name("ｺﾞｼｯｸ");
        runtime_.set_font_size(16);
        runtime_.set_draw_width(3);
    }

    void formula(float x, float y, const std::string& text, int colour = 0) {
        // YMOTO is set before each draw because drawing takes its colour from it.
        fw::YMOTO = colour;
        testing_support::draw_with(fw::draw_text, x, y, text);
    }

    void plain(float x, float y, const std::string& text, int colour = 0) {
        fw::YMOTO = colour;
        testing_support::draw_with(fw::draw_plain_text, x, y, text);
    }
};

TEST_F(TextGalleryTest, LessonFormulas) {
    formula(60, 70, "y=ﾀ6/xﾀ");
    formula(320, 70, "y=-ﾀ12/xﾀ");
    formula(620, 70, "ﾀ1/2ﾀ倍,ﾀ1/3ﾀ倍");
    formula(1000, 70, "a=ﾀ32/8ﾀ");

    formula(60, 230, "cm^2");
    formula(320, 230, "#ﾀ1/2ﾀﾝ");
    formula(620, 230, "!2ﾝ+1");
    formula(1000, 230, "2l=ﾀ!3ﾝ/2ﾀ");

    formula(60, 380, "∠ABC=60%");
    formula(420, 380, "2*3/4@1");
    fw::AA1 = 1;
    formula(760, 380, "(x+1)");
    // Two fractions are drawn at the same point. The numerator "12" is drawn in colour 5 and the
    // denominator "x" in colour 0, sharing one bar.
    formula(1000, 380, "ﾀ12/ ﾀ", 5);
    formula(1000, 380, "ﾀ   /xﾀ", 0);

    formula(60, 520, "面積が6cm^2の長方形をつくろう！");
    formula(760, 520, "y=ﾀa/xﾀ,x=-ﾀ1/2ﾀ");

    plain(60, 620, "y=12/x");
    fw::YMOTO = 0;
    // Small text is driven through the globals directly: KKAI_s holds the label, and DSM1 and DSM2
    // hold its start.
    fw::KKAI_s = "(cm^2)";
    fw::DSM1 = 420;
    fw::DSM2 = 620;
    fw::draw_small_text();
    plain(16, 666, " ①P128　②性質　③Q１　④Q2　⑤問1　⑥終了");

    // Every logged call must start above the page's bottom edge.
    for (const rt::DrawCall& call : log_) {
        EXPECT_LT(call.y1, rt::kPageHeight) << "measured text reached the page: " << rt::describe(call);
    }
    const std::string path = capture("text_gallery");
    EXPECT_TRUE(std::filesystem::exists(path));
    // The captured PNG must exist, and the page must show what the log recorded.
    EXPECT_TRUE(testing_support::page_shows_log(runtime_, log_));
}

}  // namespace
