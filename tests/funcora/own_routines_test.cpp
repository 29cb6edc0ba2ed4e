// funcora's own glyph renderer (the half-width sound marks closed up against the character
// before them) and its function-graph drawer (the sample count GGY), through the framework's
// text and figure routines that call them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "framework/figures/figure_globals.h"
#include "framework/figures/figures.h"
#include "framework/globals.h"
#include "framework/text/formula_text.h"
#include "lessons/funcora/funcora_globals.h"
#include "tests/funcora/funcora_driver.h"
#include "tests/support/offscreen_fixture.h"

namespace {

using namespace funcora_testing;
using rt::DrawCall;
using rt::DrawKind;
using testing_support::utf8;

struct Glyph {
    std::string text;
    float x;
    int h, v;
};

std::vector<Glyph> glyphs_of(const rt::DrawLog& log) {
    std::vector<Glyph> found;
    for (const DrawCall& call : log) {
        if (call.kind == DrawKind::Text) found.push_back({call.text, call.x1, call.h, call.v});
    }
    return found;
}

// Texts drawn at pen x 100: the glyphs drawn and where the pen ends. Only the whole one-byte
// marks close up; the full-width characters whose second byte is a mark's code ("め" 82 DF,
// "む" 82 DE), "ﾝ" (DD) or "ﾀ" (C0) ("み" 82 DD, "ぢ" 82 C0) are drawn as full-width glyphs.
TEST(FuncoraGlyphs, SoundMarkRule) {
    struct Case {
        std::string text;
        std::vector<Glyph> glyphs;
        float end_x;
    };
    const std::vector<Case> cases = {
        {"ﾊﾟ", {{"ﾊ", 100, 3, 3}, {"ﾟ", 124, 3, 3}}, 135},
        {"ﾊﾞﾟ", {{"ﾊ", 100, 3, 3}, {"ﾞ", 124, 3, 3}, {"ﾟ", 132, 3, 3}}, 143},
        {"ﾟ", {{"ﾟ", 97, 3, 3}}, 108},
        {"め", {{"め", 100, 2, 3}}, 134},
        {"む", {{"む", 100, 2, 3}}, 134},
        {"み", {{"み", 100, 2, 3}}, 134},
        {"ぢ", {{"ぢ", 100, 2, 3}}, 134},
        {"<めあて>", {{"<", 100, 3, 3}, {"め", 127, 2, 3}, {"あ", 161, 2, 3}, {"て", 195, 2, 3}, {">", 229, 3, 3}}, 256},
        {"求めよう", {{"求", 100, 2, 3}, {"め", 134, 2, 3}, {"よ", 168, 2, 3}, {"う", 202, 2, 3}}, 236},
        {"ﾝﾊ", {{"ﾊ", 100, 3, 3}}, 127},
        // A pending superscript waits for the character after the mark.
        {"^ﾟ2", {{"ﾟ", 97, 3, 3}, {"2", 108, 3, 2}}, 132},
        // Inside a fraction a mark keeps its scale and advance: the part "ﾊﾟ" is 32 + 8 wide.
        {"ﾀﾊﾟ/2ﾀ", {{"2", 104, 4, 2}, {"ﾊ", 100, 4, 2}, {"ﾟ", 129, 3, 3}}, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.text));
        const RenderedText rendered = render_text(fw::draw_text, 0, 100, 50, c.text);
        const std::vector<Glyph> drawn = glyphs_of(rendered.calls);
        ASSERT_EQ(drawn.size(), c.glyphs.size()) << dump(rendered.calls);
        for (std::size_t k = 0; k < drawn.size(); ++k) {
            EXPECT_EQ(drawn[k].text, c.glyphs[k].text) << k;
            EXPECT_EQ(drawn[k].x, c.glyphs[k].x) << utf8(drawn[k].text);
            EXPECT_EQ(drawn[k].h, c.glyphs[k].h) << utf8(drawn[k].text);
            EXPECT_EQ(drawn[k].v, c.glyphs[k].v) << utf8(drawn[k].text);
        }
        EXPECT_EQ(rendered.end_x, c.end_x);
    }
}

// Measured widths hold the marks' advances: the table header word is 9 x 27 + 2 x 8 wide.
TEST(FuncoraGlyphs, MeasuredWidthHoldsTheMarks) {
    const RenderedText rendered = render_text(fw::draw_text, 0, 0, 0, "ﾄｲﾚｯﾄﾍﾟｰﾊﾟｰ");
    EXPECT_EQ(rendered.end_x, 259);
    const RenderedText rendered2 = render_text([] {
        fw::A_s = fw::KKAI_s;
        fw::measure_text();
        fw::DSM1 = fw::BAI;
    }, 0, 0, 0, "紙ﾊﾟｯｸの");
    EXPECT_EQ(rendered2.end_x, 34 + 27 + 8 + 27 + 27 + 34);
}

// Under an open radical the overline runs on over the mark.
TEST(FuncoraGlyphs, OverlineRunsOverAMark) {
    const RenderedText rendered = render_text(fw::draw_text, 0, 100, 50, "!ﾟ");
    bool found = false;
    for (const DrawCall& call : rendered.calls) {
        found |= call.kind == DrawKind::Line && call.x1 == 128 && call.x2 == 136 && call.y1 == 46 && call.y2 == 46;
    }
    EXPECT_TRUE(found) << dump(rendered.calls);
}

// The graph drawer on a frame with its origin at (100, 500), 10 px a unit, y from 0 to 400 px.
class FuncoraGraph : public OffscreenTest {
protected:
    FuncoraGraph() {
        fw::reset_figure_globals();
        funcora::reset_funcora_globals();
        fw::TATE = 100;
        fw::t0001 = 500;
        fw::CCC2 = 10;
        fw::XI0 = 0;
        fw::XI1 = 600;
    }
    void line(fw::Num from, fw::Num to) {
        fw::Y_graph = 3;
        fw::C = 2;
        fw::YOKO = 0;
        fw::JJ = from;
        fw::YI2 = to;
        fw::TKAI2 = 3;
    }
    std::size_t dots() const {
        std::size_t count = 0;
        for (const DrawCall& call : log_) count += call.kind == DrawKind::Circle && call.x2 == 1;
        return count;
    }
};

TEST_F(FuncoraGraph, SampleCounts) {
    struct Case {
        fw::Num ggy;
        std::size_t dots;
        fw::Num tani;
    };
    const std::vector<Case> cases = {
        {50, 51, 50},
        {0, 5001, 5000},
        {-3, 5001, 5000},
        {std::numeric_limits<fw::Num>::quiet_NaN(), 5001, 5000},
        {std::numeric_limits<fw::Num>::infinity(), 10000, 9999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("GGY " + std::to_string(c.ggy));
        log_.clear();
        line(-3, 18);
        funcora::GGY = c.ggy;
        fw::draw_function_graph();
        EXPECT_EQ(dots(), c.dots);
        EXPECT_EQ(fw::TANI, c.tani);
        EXPECT_EQ(funcora::GGY, 0);
    }
}

// GGY holds for one call: the next graph takes the default again. 50 steps over -3 to 18 put
// the dots 0.42 units apart.
TEST_F(FuncoraGraph, CountHoldsForOneCall) {
    line(-3, 18);
    funcora::GGY = 50;
    fw::draw_function_graph();
    ASSERT_EQ(dots(), 51u);
    EXPECT_NEAR(log_[1].x1 - log_[0].x1, 4.2, 1e-3);
    line(0, 15);
    fw::draw_function_graph();
    EXPECT_EQ(dots(), 51u + 5001u);
}

// A vertical line with C = 0 has no x: nothing is drawn, no label, and the resets still happen.
TEST_F(FuncoraGraph, VerticalLineWithoutConstantDrawsNothing) {
    fw::Y_graph = 4;
    fw::C = 0;
    fw::YOKO = 0;
    fw::BAIX = 5;
    fw::ZX1_s = fw::Text("L");
    fw::JYOU = 7;
    funcora::GGY = 50;
    fw::draw_function_graph();
    EXPECT_TRUE(log_.empty()) << log_dump();
    EXPECT_EQ(funcora::GGY, 0);
    EXPECT_EQ(fw::JYOU, 0);
}

// y = 8/x over -1 to 7 on a frame showing y from -1 to 7: no dot left of the y axis, the first
// where the curve enters the top edge (x = 8/7), the label at the dot for x = 7.
TEST_F(FuncoraGraph, HyperbolaEntersAtTheTopEdge) {
    fw::A41 = 720;
    fw::I_axes = 20;
    fw::JJ = -1;
    fw::YI2 = 7;
    fw::B4 = -1;
    fw::X_axes = 7;
    fw::CCC2 = 60;
    fw::NO = 0;
    fw::N = -1;
    fw::draw_axes();
    log_.clear();
    fw::Y_graph = 1;
    fw::C = 8;
    fw::TKAI2 = 0;
    fw::ZX1_s = "L";
    fw::JYOU = -120;
    fw::AINP_label = -180;
    fw::draw_function_graph();
    std::vector<DrawCall> dots;
    for (const DrawCall& call : log_) {
        if (call.kind == DrawKind::Circle) dots.push_back(call);
    }
    ASSERT_FALSE(dots.empty());
    for (const DrawCall& dot : dots) ASSERT_GE(dot.x1, 780);
    EXPECT_NEAR(dots.front().x1, 780 + 60 * 8.0 / 7, 1.5);
    EXPECT_GE(dots.front().y1, 20);
    EXPECT_NEAR(dots.back().x1, 1200, 0.1);
    const DrawCall label = text_call("L");
    EXPECT_NEAR(label.x1, dots.back().x1 - 120, 1e-3);
    EXPECT_NEAR(label.y1, dots.back().y1 - 180, 1e-3);
}

}  // namespace
