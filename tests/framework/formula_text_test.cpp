// The formula text renderer: top-level markup, pen chaining and measuring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/globals.h"
#include "framework/text/formula_text.h"
#include "tests/support/offscreen_fixture.h"
#include "tests/support/program_driver.h"

namespace {

using testing_support::utf8;

// Fixture for the formula renderer; it draws through draw_text or measures through measure_text
// and reads the log and the shared globals.
class FormulaTextTest : public testing_support::OffscreenTest {
protected:
    // The draw width starts at 3, so each test can check that the renderer leaves it as found.
    FormulaTextTest() { runtime_.set_draw_width(3); }

    // Draws the text from (x, y) and returns the advance.
    float draw(const std::string& text, float x = 100, float y = 200) {
        // draw_with gives back the pen's x after drawing; subtracting the start x leaves the
        // advance.
        return testing_support::draw_with(fw::draw_text, x, y, text) - x;
    }

    // Measuring takes its text from A_s and leaves the width in BAI. The measuring test further
    // down shows it draws nothing and leaves the pen where it was.
    float measure(const std::string& text) {
        fw::A_s = text;
        fw::measure_text();
        return fw::BAI;
    }
};

// 91 = 27 for "y" + 32 for "=" + 32 for the fraction. The fraction starts at 100 + 27 + 32 = 159,
// its bar runs 159 to 191 at y 225, and its numerator's top is 10 above the pen's 200.
TEST_F(FormulaTextTest, FractionAfterLettersMeasuresAndAdvancesNinetyOne) {
    EXPECT_EQ(measure("y=ﾀ6/xﾀ"), 91);
    EXPECT_TRUE(log_.empty()) << "a measured text leaves no ink:\n" << log_dump();
    EXPECT_EQ(draw("y=ﾀ6/xﾀ"), 91);
    EXPECT_EQ(fw::DSM2, 200);
    EXPECT_TRUE(fw::KKAI_s.empty());
    EXPECT_EQ(fw::A_s, "6") << "a fraction that ends the text leaves its numerator";
    // The fraction starts after "y" (27) and "=" (32).
    EXPECT_EQ(text_call("6").x1, 159);
    EXPECT_EQ(text_call("6").y1, 190);
    EXPECT_EQ(text_call("x").y1, 228 - 16);
    const auto bar = calls(rt::DrawKind::Line).at(0);
    EXPECT_EQ((std::array{bar.x1, bar.x2, bar.y1}), (std::array{159.f, 191.f, 225.f}));
}

TEST_F(FormulaTextTest, WidthsOfLessonTexts) {
    struct Case {
        std::string text;
        float width;
    };
    // Each width is checked twice, by measuring and by drawing, so the two paths must agree. For
    // example, "cm^2" is 27 + 27 + 24: the caret takes no width and the raised 2 takes 24.
    // "#ﾀ1/2ﾀﾝ" is 32 for the sign plus 32 for the fraction, with its closing mark taking none.
    const std::vector<Case> cases = {
        {"", 0},
        {"cm^2", 27 + 27 + 24},
        {"y=-ﾀ12/xﾀ", 27 + 32 + 27 + 64},
        {"ﾀ1/2ﾀ倍,ﾀ1/3ﾀ倍", 32 + 34 + 27 + 32 + 34},
        {"座標軸", 3 * 34},
        {"並実", 2 * 34},
        {"ﾀ1/2", 27 + 27 + 27},
        {"#ﾀ1/2ﾀﾝ", 32 + 32},
        {"a=ﾀ32/8ﾀ", 27 + 32 + 64},
        {"∠ABC=60%", 34 + 3 * 27 + 32 + 2 * 27 + 12},
        {"2*3/4@1", 7 * 27},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(measure(c.text), c.width) << "\"" << utf8(c.text) << "\"";
        EXPECT_EQ(draw(c.text), c.width) << "\"" << utf8(c.text) << "\"";
    }
}

TEST_F(FormulaTextTest, EmptyTextDrawsNothing) {
    // A draw width of 6 shows that an empty text does not even reset the width.
    runtime_.set_draw_width(6);
    EXPECT_EQ(draw(""), 0);
    EXPECT_TRUE(log_.empty());
    EXPECT_TRUE(fw::KKAI_s.empty());
    EXPECT_EQ(runtime_.draw_width(), 6);
}

TEST_F(FormulaTextTest, SecondBytesOfFullWidthCharactersOpenNoFraction) {
    draw("座標ﾀ1/2ﾀ実");
    // The denominator "2" is drawn before the numerator "1". The last character starts at 100 + 34
    // + 34 for the two full-width characters + 32 for the fraction.
    const std::vector<std::string> expected = {"座", "標", "2", "1", "実"};
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), expected.size()) << log_dump();
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(drawn[i].text, expected[i]);
    EXPECT_EQ(drawn[4].x1, 100 + 68 + 32);
}

TEST_F(FormulaTextTest, UnclosedFractionIsDrawnAsOrdinaryText) {
    // With no closing marker the text is three ordinary glyphs of 27 each: the slash is drawn as
    // "÷", no bar is drawn, and SOSU stays 0.
    EXPECT_EQ(draw("ﾀ1/2"), 81);
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 3u) << log_dump();
    EXPECT_EQ(drawn[1].text, "÷");
    EXPECT_EQ(drawn[2].v, 3) << "ordinary size";
    EXPECT_EQ(fw::SOSU, 0);
    EXPECT_TRUE(calls(rt::DrawKind::Line).empty());
}

TEST_F(FormulaTextTest, CaretRaisesTheNextCharacterAcrossCalls) {
    draw("cm^2");
    EXPECT_EQ(text_call("2").v, 2);
    EXPECT_EQ(fw::X1, 0);
    // A text ending in a caret leaves X1 at 1, so the "3" drawn by the next call is raised (v 2).
    draw("cm^");
    EXPECT_EQ(fw::X1, 1);
    log_.clear();
    draw("3");
    EXPECT_EQ(text_call("3").v, 2);
}

TEST_F(FormulaTextTest, LargeRadicalDrawsItsSignAndCarriesItsOverline) {
    runtime_.set_draw_width(2);
    // The sign advances 32, and its five-point polyline is drawn at width 3 even though the draw
    // width was 2, which is restored afterwards. P becomes 22 and AY 132, the sign's right end
    // (100 + 32).
    EXPECT_EQ(draw("#"), 32);
    const auto polyline = calls(rt::DrawKind::Polyline).at(0);
    const std::vector<rt::Point> expected = {{104, 236}, {108, 224}, {116, 260}, {130, 186}, {138, 186}};
    ASSERT_EQ(polyline.points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(polyline.points[i].x, expected[i].x);
        EXPECT_EQ(polyline.points[i].y, expected[i].y);
    }
    EXPECT_EQ(polyline.pen.width, 3);
    EXPECT_EQ(runtime_.draw_width(), 2);
    EXPECT_EQ(fw::P, 22);
    EXPECT_EQ(fw::AY, 132);
    EXPECT_TRUE(fw::LT_s.empty());

    // The next call continues the overline at the height of the sign's top bar.
    log_.clear();
    // Continuing from 132, the "5" gets an overline from 132 to 159 (its 27 width) at y 186, the
    // sign's top bar; the closing mark returns P to 0.
    draw("5ﾝ", 132, 200);
    const auto lines = calls(rt::DrawKind::Line);
    ASSERT_EQ(lines.size(), 1u) << log_dump();
    EXPECT_EQ((std::array{lines[0].x1, lines[0].x2, lines[0].y1}), (std::array{132.f, 159.f, 186.f}));
    EXPECT_EQ(fw::P, 0);
}

TEST_F(FormulaTextTest, SplitRowGivesTheSamePictureAsOneCall) {
    const std::string first = "!x+1";
    const std::string second = "ﾝ=ﾀ1/2ﾀcm^2";
    draw(first + second);
    const rt::DrawLog whole = log_;
    // Resetting the globals and the width makes the split run start from the same state as the
    // whole run. The second half then starts from DSM1, where the first half left the pen.
    fw::reset_shell_globals();
    runtime_.set_draw_width(3);
    log_.clear();
    draw(first);
    draw(second, fw::DSM1);
    ASSERT_EQ(log_.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(rt::describe(log_[i]), rt::describe(whole[i]));
    }
}

TEST_F(FormulaTextTest, MeasuringChangesTheFlagsAsDrawingDoesAndKeepsThePen) {
    struct Case {
        std::string text;
        float rtaskai1;
    };
    for (const Case& c : {Case{"ﾀ1/!2ﾀ^", 0}, Case{"#3", 0}, Case{"(x\\", 0}, Case{"!^2", 1},
                          Case{"ﾀ1/2ﾀ", 0}, Case{"5)", 0}}) {
        // The same flags are set before measuring and before drawing, so any difference in the
        // flags afterwards comes from the two paths.
        const auto set_flags = [&] {
            fw::X1 = 0;
            fw::P = 0;
            fw::AY = 0;
            fw::AA1 = 1;
            fw::TBSIYAKX = 0;
            fw::RTASKAI1 = c.rtaskai1;
        };
        set_flags();
        fw::DSM1 = 300;
        fw::DSM2 = 400;
        fw::A_s = c.text;
        log_.clear();
        fw::measure_text();
        EXPECT_TRUE(log_.empty()) << log_dump();
        const auto measured = std::array{fw::BAI, fw::X1, fw::P, fw::AY, fw::AA1, fw::TBSIYAKX};
        const std::string measured_lt = fw::LT_s;
        EXPECT_EQ(fw::DSM1, 300);
        EXPECT_EQ(fw::DSM2, 400);
        EXPECT_EQ(fw::A_s, c.text);
        EXPECT_TRUE(fw::KKAI_s.empty());

        set_flags();
        fw::KKAI_s = c.text;
        // Drawing starts at x 0, so DSM1 afterwards equals the advance and can be compared with
        // the BAI that measuring gave.
        fw::DSM1 = 0;
        fw::DSM2 = 1800;
        fw::draw_text();
        const auto drawn = std::array{fw::DSM1, fw::X1, fw::P, fw::AY, fw::AA1, fw::TBSIYAKX};
        EXPECT_EQ(measured, drawn) << "\"" << utf8(c.text) << "\"";
        EXPECT_EQ(measured_lt, fw::LT_s) << "\"" << utf8(c.text) << "\"";
    }
}

}  // namespace
