// Where the ink of glyphs and bars lands on a real page: the letters of the axes clear of the
// axes and their numbers, a number in a table cell clear of the frame, a zero without a slash,
// a minus clear of the fraction bar and of the digit after it, italic letters on the digits'
// baseline.
#include <sstream>
#include <string>
#include <vector>

#include "framework/text/formula_text.h"
#include "tests/framework/figures_fixture.h"
#include "tests/support/page_ink.h"

namespace {

using figures_test::FiguresTest;
using testing_support::Bounds;
using testing_support::Ink;
using testing_support::utf8;

class InkClearance : public FiguresTest {
protected:
    InkClearance() { runtime_.set_font_name("ｺﾞｼｯｸ"); }

    // The calls of the log on the page (measuring draws nothing) that match.
    template <class Match>
    std::vector<rt::DrawCall> calls_where(Match match) const {
        std::vector<rt::DrawCall> found;
        for (const rt::DrawCall& call : log_) {
            if (match(call)) found.push_back(call);
        }
        return found;
    }

    std::vector<rt::DrawCall> text_calls(const std::string& cp932) const {
        return calls_where([&](const rt::DrawCall& c) { return c.kind == rt::DrawKind::Text && c.text == cp932; });
    }

    void formula(float x, float y, const std::string& text) {
        fw::YMOTO = 0;
        fw::DSM1 = x;
        fw::DSM2 = y;
        fw::KKAI_s = text;
        fw::draw_text();
    }
};

TEST_F(InkClearance, AxisLettersKeepClearOfTheAxesAndTheScaleNumbers) {
    const struct {
        float step;  // 30 gives scale texts of 26, 40 of 30
        float x_to, y_to;
    } cases[] = {{30, 10, 8}, {40, 10, 5}, {25, 15, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        log_.clear();
        fw::A41 = 300;
        fw::I_axes = 100;
        fw::JJ = 0;
        fw::YI2 = c.x_to;
        fw::B4 = 0;
        fw::X_axes = c.y_to;
        fw::CCC2 = c.step;
        fw::NO = 1;
        fw::N = 0;
        fw::R1B_axes = 1;
        fw::RTASKAI2 = 1;
        fw::draw_axes();

        const Ink axes(calls_where([](const rt::DrawCall& c) {
            return c.kind == rt::DrawKind::Line && c.pen.width == 4;
        }));
        const Ink numbers(calls_where([](const rt::DrawCall& c) {
            return c.kind == rt::DrawKind::Text && c.text != "x" && c.text != "y";
        }));
        for (const char* letter : {"x", "y"}) {
            const Ink ink(text_calls(letter));
            EXPECT_GT(ink.bounds().right, 0) << letter << " draws ink";
            EXPECT_FALSE(ink.within(1, axes)) << letter << " at " << ink.bounds() << "\n" << log_dump();
            EXPECT_FALSE(ink.within(1, numbers)) << letter << " at " << ink.bounds();
        }
    }
}

TEST_F(InkClearance, SignedDecimalInANinetyPixelCellKeepsOffBothBorders) {
    for (const char* number : {"-1.5", "-1.2", "-6"}) {
        SCOPED_TRACE(number);
        log_.clear();
        fw::TANI = 90;
        fw::X8 = 50;
        fw::NO = 0;
        fw::TKAI2 = 15;  // a white fill, so that the box's ink is its frame
        fw::YMOTO = 3;
        fw::DSM1 = 100;
        fw::DSM2 = 100;
        fw::A_s = number;
        fw::draw_table_cell();
        const Ink frame(calls_where([](const rt::DrawCall& c) { return c.kind == rt::DrawKind::FilledBox; }));
        const Ink text(calls_where([](const rt::DrawCall& c) {
            return c.kind != rt::DrawKind::FilledBox && c.y1 < 1000;
        }));
        EXPECT_FALSE(text.within(3, frame)) << "text at " << text.bounds() << ", cell x 100..190\n"
                                          << log_dump();
    }
}

TEST_F(InkClearance, ZeroHasNoInkInsideItsCounter) {
    const struct {
        const char* text;
        int h, v;
        float size;
        bool bold;
    } cases[] = {
        {"0", 3, 3, 16, true},   // a digit of the formulas
        {"0", 4, 2, 16, true},   // a digit in a fraction
        {"0", 2, 1, 26, true},   // the origin of the axes
        {"０", 1, 1, 16, true},  // plain text
        {"0", 3, 3, 16, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.text) + " at scale " + std::to_string(c.h) + "," + std::to_string(c.v));
        log_.clear();
        runtime_.set_font_size(c.size);
        runtime_.set_font_bold(c.bold);
        runtime_.text(200, 200, c.text, c.h, c.v, 0);
        const Ink ink(log_);
        const Bounds b = ink.bounds();
        const int cx = (b.left + b.right) / 2;
        const int cy = (b.top + b.bottom) / 2;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                EXPECT_FALSE(ink.at(cx + dx, cy + dy)) << "ink at the counter's middle, glyph " << b;
            }
        }
    }
}

TEST_F(InkClearance, MinusKeepsAGapBeforeAFractionBarAndTheNextDigit) {
    runtime_.set_draw_width(3);
    formula(100, 100, "y=-ﾀ6/xﾀ");
    formula(100, 300, "-1");
    const auto lines = calls(rt::DrawKind::Line);
    ASSERT_EQ(lines.size(), 3u) << log_dump();  // the two minus bars and the fraction bar
    const Ink minus_before_bar({lines[0]});
    const Ink bar({lines[1]});
    const Ink minus_before_digit({lines[2]});
    EXPECT_FALSE(minus_before_bar.within(3, bar)) << minus_before_bar.bounds() << " and " << bar.bounds();
    const Ink one(text_calls("1"));
    EXPECT_FALSE(minus_before_digit.within(3, one)) << minus_before_digit.bounds() << " and " << one.bounds();
}

// The italic letters are drawn from above the row at scales of their own; their ink ends on
// the digits' baseline, in a row and in a fraction's numerator.
TEST_F(InkClearance, ItalicLettersStandOnTheDigitsBaseline) {
    const struct {
        const char* text;
        const char* digit;
        const char* letter;
    } cases[] = {{"2x", "2", "x"}, {"3c", "3", "c"}, {"ﾀ2a/3ﾀ", "2", "a"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.text));
        log_.clear();
        formula(100, 100, c.text);
        const Bounds digit = Ink(text_calls(c.digit)).bounds();
        const Bounds letter = Ink(text_calls(c.letter)).bounds();
        EXPECT_NEAR(letter.bottom, digit.bottom, 3) << "digit " << digit << ", letter " << letter;
    }
}

}  // namespace
