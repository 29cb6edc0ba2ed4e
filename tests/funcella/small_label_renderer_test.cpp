// funcella's small-label renderer: the raised character after "^", the raise that waits
// across calls, and the framework's measuring going through it once installed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/globals.h"
#include "framework/text/small_text.h"
#include "lessons/funcella/funcella_globals.h"
#include "lessons/funcella/funcella_program.h"
#include "lessons/funcella/small_label_renderer.h"
#include "tests/support/offscreen_fixture.h"

namespace {

using testing_support::utf8;

class FuncellaSmallLabels : public testing_support::OffscreenTest {
protected:
    FuncellaSmallLabels() {
        funcella::reset_funcella_globals();
        funcella::program_setup().install_own_routines();
    }
    ~FuncellaSmallLabels() override { fw::install_small_label_renderer(nullptr); }

    // Draws through the framework's entry point, as the pages do; returns the advance.
    float draw(const std::string& text, float x = 100, float y = 200) {
        fw::KKAI_s = text;
        fw::DSM1 = x;
        fw::DSM2 = y;
        fw::draw_small_text();
        return fw::DSM1 - x;
    }
};

struct Glyph {
    std::string text;
    float x, y;
    int h, v;
};

void expect_glyphs(const std::vector<rt::DrawCall>& drawn, const std::vector<Glyph>& expected,
                   const std::string& log) {
    ASSERT_EQ(drawn.size(), expected.size()) << log;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(utf8(expected[i].text));
        EXPECT_EQ(drawn[i].text, expected[i].text);
        EXPECT_EQ(drawn[i].x1, expected[i].x);
        EXPECT_EQ(drawn[i].y1, expected[i].y);
        EXPECT_EQ(drawn[i].h, expected[i].h);
        EXPECT_EQ(drawn[i].v, expected[i].v);
    }
}

// "(cm^2)" at (100, 200): the "2" raised 6 px at scale (2, 2), 4 px right of the pen; the
// pen ends 80 px on, and the raise is used up.
TEST_F(FuncellaSmallLabels, RaisesTheCharacterAfterTheCaret) {
    EXPECT_EQ(draw("(cm^2)"), 80);
    expect_glyphs(texts(), {{"(", 92, 200, 3, 2}, {"c", 116, 188, 7, 4}, {"m", 132, 200, 3, 2},
                            {"2", 156, 194, 2, 2}, {")", 172, 200, 3, 2}},
                  log_dump());
    EXPECT_EQ(funcella::SOSU1, 0);
    EXPECT_EQ(fw::DSM2, 200) << "the row's top is kept";
    EXPECT_FALSE(runtime_.pen_state().bold);
    EXPECT_EQ(runtime_.pen_state().font_size, 16);
}

// The advances of the texts the pages measure and draw.
TEST_F(FuncellaSmallLabels, AdvancesOfAxisLabels) {
    const struct {
        std::string text;
        float advance;
    } cases[] = {{"(cm)", 60}, {"7", 20}, {"12", 40}, {"200", 60}, {"", 0}, {"^", 0}, {"^あ", 20}, {"あ", 30},
                 {"^.5", 28}};
    for (const auto& c : cases) {
        funcella::SOSU1 = 0;
        EXPECT_EQ(draw(c.text), c.advance) << utf8(c.text);
    }
}

// A "." or "," after "^" is drawn as usual and the raise goes to the character after it; a
// caret before a letter raises it upright, not in italic.
TEST_F(FuncellaSmallLabels, PointKeepsTheRaiseForTheNextCharacter) {
    draw("^.x");
    expect_glyphs(texts(), {{".", 100, 200, 3, 2}, {"x", 112, 194, 2, 2}}, log_dump());
    EXPECT_FALSE(texts()[1].pen.italic);
    EXPECT_EQ(funcella::SOSU1, 0);
}

// A label that ends on "^" leaves the raise for the next label, whatever it is; the framework's
// variable of the same name is not touched.
TEST_F(FuncellaSmallLabels, PendingRaiseCarriesIntoTheNextCall) {
    fw::SOSU1 = 7;
    draw("5^");
    EXPECT_EQ(funcella::SOSU1, 1);
    log_.clear();
    EXPECT_EQ(draw("48", 300, 50), 40);
    expect_glyphs(texts(), {{"4", 304, 44, 2, 2}, {"8", 320, 50, 3, 2}}, log_dump());
    EXPECT_EQ(funcella::SOSU1, 0);
    EXPECT_EQ(fw::SOSU1, 7);
}

// The framework's measuring draws with the installed renderer, below the page and without ink:
// "(cm^2)" is 80 wide, where the framework's own rules would make it 100.
TEST_F(FuncellaSmallLabels, MeasuringGoesThroughTheInstalledRenderer) {
    fw::A_s = "(cm^2)";
    fw::DSM1 = 11;
    fw::DSM2 = 22;
    fw::measure_small_text();
    EXPECT_EQ(fw::BAI, 80);
    EXPECT_EQ(fw::DSM1, 11);
    EXPECT_EQ(fw::DSM2, 22);
    EXPECT_TRUE(texts().empty());
    fw::install_small_label_renderer(nullptr);
    fw::A_s = "(cm^2)";
    fw::measure_small_text();
    EXPECT_EQ(fw::BAI, 100);
}

}  // namespace
