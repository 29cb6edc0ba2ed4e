// Stacked fractions: the parts centred on the wider one, the bar, the denominator's row.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "framework/globals.h"
#include "framework/text/formula_text.h"
#include "framework/text/glyphs.h"
#include "framework/text/stacked_fraction.h"
#include "framework/text/text_ink.h"
#include "tests/support/offscreen_fixture.h"

namespace {

using testing_support::utf8;

// Every fraction in these tests starts at this point. Rows and bar positions below are offsets
// from it.
constexpr float kX0 = 300;
constexpr float kY0 = 400;

class StackedFractionTest : public testing_support::OffscreenTest {
protected:
    // A width of 3 is set here so the tests can check that the bar's width of 4 is not left
    // behind, and that the overline reuses 3.
    StackedFractionTest() { runtime_.set_draw_width(3); }

    void draw(const std::string& fraction_text) {
        fw::A_s = fraction_text;
        fw::DSM1 = kX0;
        fw::DSM2 = kY0;
        fw::draw_fraction();
    }

    ~StackedFractionTest() override { fw::install_glyph_renderer(nullptr); }

    // Records where the glyph renderer is started for each part, and draws it.
    struct Part {
        std::string text;
        float x, y;
    };
    // A function-local static holds the parts because the renderer installed below is a plain
    // function with no captures.
    static std::vector<Part>& parts() {
        static std::vector<Part> started;
        return started;
    }
    static void recording_renderer() {
        // Only calls with RTASKAI1 at 1 that are not measuring are recorded. It then draws as
        // standard, so the output is unchanged.
        if (fw::RTASKAI1 == 1 && !fw::measuring()) parts().push_back({fw::A_s, fw::DSM1, fw::DSM2});
        fw::draw_glyphs_standard();
    }
    void record_parts() {
        parts().clear();
        fw::install_glyph_renderer(recording_renderer);
    }
};

TEST_F(StackedFractionTest, NarrowerPartIsCentredOnTheWiderOne) {
    struct Case {
        std::string text;
        float width;
        float numerator_x;
        float denominator_x;
    };
    // Each character is 32 wide, and the narrower part is offset by half the difference. For
    // "12/x": (64−32)/2=16 for the denominator. For "a/500": (96−32)/2=32 for the numerator.
    const std::vector<Case> cases = {
        {"6/x", 32, 0, 0},
        {"12/x", 64, 0, 16},
        {"a/500", 96, 32, 0},
        {"12/-6", 64, 0, 0},
        {"7/2x", 64, 16, 0},
    };
    record_parts();
    for (const Case& c : cases) {
        log_.clear();
        parts().clear();
        draw(c.text);
        const std::string where = '"' + utf8(c.text) + "\"\n" + log_dump();
        // The pen ends at the bar's right end on the same row, RTASKAI1 is back to 0 and A_s holds
        // the numerator.
        EXPECT_EQ(fw::DSM1, kX0 + c.width) << where;
        EXPECT_EQ(fw::DSM2, kY0) << where;
        EXPECT_EQ(fw::RTASKAI1, 0);
        EXPECT_EQ(fw::A_s, c.text.substr(0, c.text.find('/')));
        // The bar runs the full width at y0+25, drawn with pen width 4.
        const auto bar = calls(rt::DrawKind::Line).at(0);
        EXPECT_EQ((std::array{bar.x1, bar.y1, bar.x2, bar.y2}),
                  (std::array{kX0, kY0 + 25, kX0 + c.width, kY0 + 25}))
            << where;
        EXPECT_EQ(bar.pen.width, 4);
        // The denominator is drawn first, then the numerator.
        ASSERT_EQ(parts().size(), 2u) << where;
        EXPECT_EQ(parts()[0].x, kX0 + c.denominator_x) << where;
        // The denominator row sits at y0+28 and the numerator at y0−10, whatever the widths.
        EXPECT_EQ(parts()[0].y, kY0 + 28) << where;
        EXPECT_EQ(parts()[1].x, kX0 + c.numerator_x) << where;
        EXPECT_EQ(parts()[1].y, kY0 - 10) << where;
    }
    EXPECT_EQ(runtime_.draw_width(), 3);
}

TEST_F(StackedFractionTest, DenominatorDropsForRaisedGlyphsAndRadicals) {
    struct Case {
        std::string text;
        float row;
    };
    // A "^" or "!" in either part drops the denominator from 28 to 36. In these cases a "√" drops
    // it to 44.
    const std::vector<Case> cases = {
        {"1/2", 28},    {"1/x^2", 36},  {"!3/2", 36},  {"1/√3", 44},
        {"1/!3", 36},   {"√2/x^2", 44}, {"1/2^", 36},
    };
    record_parts();
    for (const Case& c : cases) {
        parts().clear();
        draw(c.text);
        ASSERT_EQ(parts().size(), 2u);
        EXPECT_EQ(parts()[0].y, kY0 + c.row) << "\"" << utf8(c.text) << "\"";
    }
}

TEST_F(StackedFractionTest, LargeRadicalsOverlineCrossesTheFraction) {
    // With these values a second line is drawn: an overline at y0−14 across the full 64, using the
    // width of 3.
    fw::P = 22;
    fw::AY = 268;
    draw("1/12");
    const auto lines = calls(rt::DrawKind::Line);
    ASSERT_EQ(lines.size(), 2u) << log_dump();
    EXPECT_EQ((std::array{lines[1].x1, lines[1].y1, lines[1].x2}), (std::array{kX0, kY0 - 14, kX0 + 64}));
    EXPECT_EQ(lines[1].pen.width, 3);
    // 348 = 300 + 16 + 32. That is the numerator's centring offset within "12" plus the advance of
    // "1".
    EXPECT_EQ(fw::AY, kX0 + 16 + 32) << "the overline start follows the numerator's pen";
}

// Two fractions with complementary blanks let a numerator and a denominator be drawn in different
// colours over the same bar.
TEST_F(StackedFractionTest, TwoColourFractionFollowsFromItsBlanks) {
    fw::YMOTO = 5;
    fw::KKAI_s = "ﾀ12/ ﾀ";
    fw::DSM1 = kX0;
    fw::DSM2 = kY0;
    fw::draw_text();
    auto lines = calls(rt::DrawKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ((std::array{lines[0].x1, lines[0].x2}), (std::array{kX0, kX0 + 64}));
    EXPECT_EQ(lines[0].colour, 5);
    EXPECT_EQ(text_call("1").x1, kX0);
    // 18.5 is (64−27)/2, the centring offset of a blank 27 wide under the 64-wide numerator "12".
    EXPECT_EQ(fw::BY, 18.5f) << "the blank denominator would start at x0 + 18.5";

    log_.clear();
    fw::YMOTO = 0;
    fw::KKAI_s = "ﾀ   /xﾀ";
    fw::DSM1 = kX0;
    fw::draw_text();
    lines = calls(rt::DrawKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    // Three blanks are 81 wide, so "x" is centred at (81−32)/2=24.5, drawn 4 further right, and
    // the pen ends at x0+81.
    EXPECT_EQ((std::array{lines[0].x1, lines[0].x2}), (std::array{kX0, kX0 + 81}));
    EXPECT_EQ(lines[0].colour, 0);
    EXPECT_EQ(text_call("x").x1, kX0 + 24.5f + 4);
    EXPECT_EQ(fw::DSM1, kX0 + 81);
}

TEST_F(StackedFractionTest, TextsWithoutASplitStillDrawSafely) {
    // No "/": all numerator; two adjacent markers: nothing but a bar of no length.
    draw("12");
    EXPECT_EQ(fw::DSM1, kX0 + 64);
    EXPECT_EQ(fw::A_s, "12");
    log_.clear();
    fw::KKAI_s = "ﾀﾀ5";
    fw::DSM1 = kX0;
    fw::DSM2 = kY0;
    fw::draw_text();
    // With two adjacent markers the bar has no length, and "5" is still drawn afterwards.
    EXPECT_EQ(fw::DSM1, kX0 + 27);
    EXPECT_EQ(texts().back().text, "5");
}

}  // namespace
