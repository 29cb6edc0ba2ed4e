// Small labels: their advances, placements and fonts, and measuring them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "framework/globals.h"
#include "framework/text/small_text.h"
#include "tests/support/offscreen_fixture.h"
#include "tests/support/program_driver.h"

namespace {

using testing_support::utf8;

class SmallTextTest : public testing_support::OffscreenTest {
protected:
    ~SmallTextTest() override { fw::install_small_label_renderer(nullptr); }

    // Subtracting the start x turns the pen position that draw_with returns into the label's
    // advance, so "12" drawn from x=100 reads as 40.
    float draw(const std::string& text, float x = 100, float y = 200) {
        return testing_support::draw_with(fw::draw_small_text, x, y, text) - x;
    }
};

TEST_F(SmallTextTest, PlacesEachCharacterByItsRule) {
    draw("(cm^2)");
    struct Glyph {
        std::string text;
        float x, y;
        int h, v;
        std::string font;
        bool italic;
    };
    // The expected placements use start x=100 and y=200. "(" sits 8 left of the pen at 92. The
    // italic "c" is raised 12 to y=188 and drawn at size 8 with h=7, v=4. The characters that
    // follow use size 15. The whole label advances 100.
    const std::vector<Glyph> expected = {
        {"(", 92, 200, 3, 2, "", false},
        {"c", 116, 188, 7, 4, "Times New Roman", true},
        {"m", 132, 200, 3, 2, "ゴシック", false},
        {"^", 152, 200, 3, 2, "ゴシック", false},
        {"2", 172, 200, 3, 2, "ゴシック", false},
        {")", 192, 200, 3, 2, "ゴシック", false},
    };
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), expected.size()) << log_dump();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(drawn[i].text, expected[i].text) << log_dump();
        EXPECT_EQ(drawn[i].x1, expected[i].x) << expected[i].text;
        EXPECT_EQ(drawn[i].y1, expected[i].y) << expected[i].text;
        EXPECT_EQ(drawn[i].h, expected[i].h) << expected[i].text;
        EXPECT_EQ(drawn[i].v, expected[i].v) << expected[i].text;
        // An empty font string leaves the font of "(" unchecked; every other character must match.
        if (!expected[i].font.empty()) {
            EXPECT_EQ(drawn[i].pen.font_name, expected[i].font) << expected[i].text;
        }
        EXPECT_EQ(drawn[i].pen.italic, expected[i].italic) << expected[i].text;
        EXPECT_TRUE(drawn[i].pen.bold);
        // The size follows the italic flag alone: 8 for italic letters, 15 for everything else.
        EXPECT_EQ(drawn[i].pen.font_size, expected[i].italic ? 8 : 15) << expected[i].text;
    }
    // After drawing, KKAI_s is empty and A_s still holds the last character drawn.
    EXPECT_EQ(fw::DSM1, 200);
    EXPECT_EQ(fw::DSM2, 200);
    EXPECT_TRUE(fw::KKAI_s.empty());
    EXPECT_EQ(fw::A_s, ")");
}

TEST_F(SmallTextTest, AdvancesAndRaisedY) {
    struct Case {
        std::string text;
        float advance;
    };
    // Digits and a blank advance 20 each, "座" 30, and "." or "," 8. So "1.5" gives 20+8+20=48, and
    // the empty label gives 0.
    for (const Case& c : {Case{"7", 20}, Case{"12", 40}, Case{"125", 60}, Case{"(cm)", 60},
                          Case{"(cm^2)", 100}, Case{"座", 30}, Case{".", 8}, Case{",", 8},
                          Case{" ", 20}, Case{"", 0}, Case{"1.5", 48}}) {
        // The log is cleared so that calls from the previous case don't pile up in it.
        log_.clear();
        EXPECT_EQ(draw(c.text), c.advance) << "\"" << utf8(c.text) << "\"";
    }
    log_.clear();
    draw("xy");
    // "y" is raised 6 to y=194 and starts at 120, after the 20 that "x" advances. DSM2 stays at
    // 200, so the raise ends with the character.
    EXPECT_EQ(text_call("y").y1, 194);
    EXPECT_EQ(text_call("y").x1, 120);
    EXPECT_EQ(fw::DSM2, 200);
    log_.clear();
    draw("座");
    EXPECT_EQ((std::array{texts().at(0).h, texts().at(0).v}), (std::array{2, 2}));
}

// Drawing leaves size 16, bold off and the draw width as it was. The font name changes only when
// an italic letter is drawn: "x" leaves it at "ゴシック".
TEST_F(SmallTextTest, LeavesTheFontAsCallersExpect) {
    runtime_.set_draw_width(6);
    runtime_.set_font_name("ｺﾞｼｯｸ");
    draw("12");
    EXPECT_EQ(runtime_.pen_state().font_size, 16);
    EXPECT_FALSE(runtime_.pen_state().bold);
    EXPECT_EQ(runtime_.pen_state().font_name, "ｺﾞｼｯｸ") << "no italic letter: name unchanged";
    EXPECT_EQ(runtime_.draw_width(), 6);
    draw("x");
    EXPECT_EQ(runtime_.pen_state().font_name, "ゴシック");
    EXPECT_FALSE(runtime_.pen_state().italic);
    runtime_.set_font_bold(true);
    runtime_.set_font_size(20);
    const std::size_t logged = log_.size();
    // The empty label logs nothing, yet the bold and size of 20 set just above still come back as
    // not bold and 16.
    draw("");
    EXPECT_EQ(log_.size(), logged);
    EXPECT_FALSE(runtime_.pen_state().bold);
    EXPECT_EQ(runtime_.pen_state().font_size, 16);
}

TEST_F(SmallTextTest, MeasuringKeepsThePenAndAgreesWithDrawing) {
    for (const std::string text : {"(cm)", "", "12", "ｙ=ax"}) {
        log_.clear();
        // These values are set beforehand so the test can show that measuring leaves DSM1 and DSM2
        // unchanged.
        fw::DSM1 = 321;
        fw::DSM2 = 654;
        fw::A_s = text;
        // Measuring reads A_s and draws nothing. It copies the text to KKAI_s and XJ1_s and
        // DSM1/DSM2 to AA/BB, and puts the width in BAI.
        fw::measure_small_text();
        EXPECT_TRUE(log_.empty()) << log_dump();
        EXPECT_EQ(fw::DSM1, 321);
        EXPECT_EQ(fw::DSM2, 654);
        EXPECT_EQ(fw::KKAI_s, text);
        EXPECT_EQ(fw::AA, 321);
        EXPECT_EQ(fw::BB, 654);
        EXPECT_EQ(fw::XJ1_s, text);
        EXPECT_EQ(runtime_.pen_state().font_size, 16);
        EXPECT_FALSE(runtime_.pen_state().bold);
        const float width = fw::BAI;
        // The measured width must equal the advance that drawing the same text gives, here from
        // x=40.
        EXPECT_EQ(draw(text, 40), width) << "\"" << utf8(text) << "\"";
    }
    fw::A_s = "(cm)";
    fw::measure_small_text();
    EXPECT_EQ(fw::BAI, 60);
}

// A raised exponent after "^", as a program adds it to the framework's rules.
bool raised_after_caret() {
    // The flag is static, so it carries across calls and across labels: a label that ends in "^"
    // leaves it set for the next one.
    static bool pending = false;
    if (fw::A_s == "^") {
        pending = true;
        return true;
    }
    // Returning false for "." or "," keeps the flag set, so the exponent goes on the next
    // character after the punctuation.
    if (!pending || fw::A_s == "." || fw::A_s == ",") return false;
    pending = false;
    // After "^" the pen stays where "m" left it, at 152. The "2" is drawn 4 right and 6 up, at
    // (156,194), and DSM1 then moves on by 20.
    fw::small_label_text(4, -6, 2, 2);
    fw::DSM1 += 20;
    return true;
}

void renderer_with_exponents() { fw::draw_small_text_with(raised_after_caret); }

TEST_F(SmallTextTest, ProgramsInstallTheirOwnRendererForDrawingAndMeasuring) {
    // The installed renderer serves both measuring and drawing, so BAI and the drawn advance agree
    // at 80. Without it, "^" takes 20 and the total is 100.
    fw::install_small_label_renderer(renderer_with_exponents);
    fw::A_s = "(cm^2)";
    fw::measure_small_text();
    EXPECT_EQ(fw::BAI, 80);
    EXPECT_EQ(draw("(cm^2)"), 80);
    EXPECT_EQ(text_call("2").x1, 156);
    EXPECT_EQ(text_call("2").y1, 194);
    // Removing the renderer restores the default rules, which give 100 again.
    fw::install_small_label_renderer(nullptr);
    EXPECT_EQ(draw("(cm^2)"), 100);
}

}  // namespace
