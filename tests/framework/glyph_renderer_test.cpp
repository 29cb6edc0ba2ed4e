// The glyph renderer: advances, placements, drawn signs, one-shot flags and overlines.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "framework/globals.h"
#include "framework/text/formula_text.h"
#include "framework/text/glyphs.h"
#include "tests/support/offscreen_fixture.h"

namespace {

using testing_support::utf8;

// The pen origin for every draw; the advance is DSM1's distance from kPenX.
constexpr float kPenX = 100;
constexpr float kPenY = 200;

// Flags in force before the glyph is drawn.
enum Flag { kNone = 0, kExponent = 1, kSmallRaised = 2, kTall = 4 };

// Fixture for the glyph renderer; it calls draw_glyphs directly with the flags and fraction state
// set by hand.
class GlyphRendererTest : public testing_support::OffscreenTest {
protected:
    GlyphRendererTest() { runtime_.set_draw_width(3); }

    // Draws text from the pen (100, 200), inside a fraction part or not; returns the advance.
    float draw(const std::string& text, bool in_fraction, int flags = kNone) {
        // Every flag is rewritten on each call, so nothing a previous draw left set carries into
        // the next case; RTASKAI1 1 selects the inside-fraction rules.
        fw::X1 = (flags & kExponent) ? 1 : 0;
        fw::TBSIYAKX = (flags & kSmallRaised) ? 1 : 0;
        fw::AA1 = (flags & kTall) ? 1 : 0;
        fw::RTASKAI1 = in_fraction ? 1 : 0;
        fw::DSM1 = kPenX;
        fw::DSM2 = kPenY;
        fw::A_s = text;
        fw::draw_glyphs();
        return fw::DSM1 - kPenX;
    }

    // Builds the failure message: the text, whether it was inside a fraction, and the log.
    std::string trace(const std::string& text, bool in_fraction) const {
        return "\"" + utf8(text) + "\"" + (in_fraction ? " in a fraction" : " outside") + "\n" +
               log_dump();
    }
};

TEST_F(GlyphRendererTest, AdvancesInsideAndOutsideFractions) {
    struct Case {
        std::string text;
        int flags;
        float outside;
        float inside;
    };
    // Markers such as "^", "\\" and "ﾝ" take no width, letters take 27 outside and 32 inside, and
    // the operators "*", "/", "@" and "×" take 38 inside. An empty text still advances one glyph
    // (27, 32, or 24 as an exponent). "!2ﾝ+1" traces as 28 + 27 + 0 + 27 + 27 = 109 outside and 26
    // + 32 + 0 + 32 + 32 = 122 inside.
    const std::vector<Case> cases = {
        {"^", kNone, 0, 0},          {"\\", kNone, 0, 0},        {"ﾝ", kNone, 0, 0},
        {"!", kNone, 28, 26},        {"√", kNone, 28, 26},       {"&", kNone, 36, 36},
        {"＃", kNone, 36, 36},       {".", kNone, 8, 8},         {"'", kNone, 12, 12},
        {"%", kNone, 12, 12},        {"°", kNone, 12, 12},       {"(", kTall, 27, 27},
        {")", kTall, 27, 27},        {"(", kNone, 27, 32},       {")", kNone, 27, 32},
        {"=", kNone, 32, 32},        {"2", kSmallRaised, 24, 24}, {"2", kExponent, 24, 24},
        {"a", kNone, 27, 32},        {"x", kNone, 27, 32},       {"c", kNone, 27, 32},
        {"l", kNone, 32, 32},        {"-", kNone, 27, 32},       {"+", kNone, 27, 32},
        {"*", kNone, 27, 38},        {"/", kNone, 27, 38},       {"@", kNone, 27, 38},
        {"×", kNone, 27, 38},        {" ", kNone, 27, 27},       {"　", kNone, 34, 38},
        {"座", kNone, 34, 38},       {"6", kNone, 27, 32},       {"y", kNone, 27, 32},
        {"", kNone, 27, 32},         {"", kExponent, 24, 24},    {"a", kExponent, 24, 24},
        {"-", kExponent, 24, 24},    {"ｿ", kNone, 27, 32},
        // A full-width character whose second byte is that of the backslash.
        {"\x83\x5C", kNone, 34, 38},
        // Whole parts as draw_fraction hands them over.
        {"12", kNone, 54, 64},       {"500", kNone, 81, 96},     {"-6", kNone, 54, 64},
        {"   ", kNone, 81, 81},      {"!2ﾝ+1", kNone, 109, 122},
    };
    for (const Case& c : cases) {
        for (const bool in_fraction : {false, true}) {
            log_.clear();
            const float advance = draw(c.text, in_fraction, c.flags);
            EXPECT_EQ(advance, in_fraction ? c.inside : c.outside)
                << "flags " << c.flags << " " << trace(c.text, in_fraction);
        }
    }
}

TEST_F(GlyphRendererTest, GlyphsTakeTheirOffsetsScalesAndFonts) {
    struct Case {
        std::string text;
        bool in_fraction;
        int flags;
        std::string drawn;
        float x, y;
        int h, v;
        float size;
        std::string font;
        bool italic;
    };
    const std::string gothic = "ゴシック";
    // Some glyphs are swapped on drawing: "*" becomes "×", "@" becomes "±", "/" in a fraction
    // becomes "÷" and "%" in a fraction becomes "°". An exponent "2" outside a fraction only
    // changes scale (h 3, v 2). Inside a fraction it is placed like the small raised glyph: h 6, v
    // 3, size 8, but at y 196 instead of 190.
    const std::vector<Case> cases = {
        {".", false, kNone, ".", 97, 214, 3, 2, 16, gothic, false},
        {"%", true, kNone, "°", 100, 200, 3, 3, 16, gothic, false},
        {"(", false, kTall, "(", 96, 194, 3, 4, 16, gothic, false},
        {")", true, kTall, ")", 106, 194, 3, 4, 16, gothic, false},
        {"=", false, kNone, "=", 104, 200, 3, 3, 14, gothic, false},
        {"2", false, kSmallRaised, "2", 100, 190, 6, 3, 8, gothic, false},
        {"2", true, kExponent, "2", 100, 196, 6, 3, 8, gothic, false},
        {"2", false, kExponent, "2", 100, 200, 3, 2, 16, gothic, false},
        {"a", false, kExponent, "a", 100, 200, 3, 2, 16, gothic, false},
        {"-", false, kExponent, "-", 100, 200, 3, 2, 16, gothic, false},
        {"x", true, kNone, "x", 104, 184, 12, 5, 8, "Times New Roman", true},
        {"a", false, kNone, "a", 104, 178, 10, 7, 8, "Times New Roman", true},
        {"l", false, kNone, "l", 100, 200, 6, 3, 16, "MT Extra", false},
        {"*", false, kNone, "×", 96, 200, 2, 3, 16, gothic, false},
        {"/", true, kNone, "÷", 100, 200, 3, 3, 11, gothic, false},
        {"@", false, kNone, "±", 96, 200, 2, 3, 16, gothic, false},
        {"座", false, kNone, "座", 100, 200, 2, 3, 16, gothic, false},
        {"座", true, kNone, "座", 100, 200, 3, 3, 11, gothic, false},
        {"\x83\x5C", false, kNone, "\x83\x5C", 100, 200, 2, 3, 16, gothic, false},
        {"6", false, kNone, "6", 100, 200, 3, 3, 16, gothic, false},
        {"6", true, kNone, "6", 100, 200, 4, 2, 16, gothic, false},
    };
    for (const Case& c : cases) {
        log_.clear();
        // YMOTO 5 is the colour every drawn glyph is expected to carry, and every glyph is
        // expected bold.
        fw::YMOTO = 5;
        draw(c.text, c.in_fraction, c.flags);
        const auto drawn = texts();
        ASSERT_EQ(drawn.size(), 1u) << trace(c.text, c.in_fraction);
        const rt::DrawCall& call = drawn[0];
        const std::string where = trace(c.text, c.in_fraction);
        EXPECT_EQ(call.text, c.drawn) << where;
        EXPECT_EQ(call.x1, c.x) << where;
        EXPECT_EQ(call.y1, c.y) << where;
        EXPECT_EQ(call.h, c.h) << where;
        EXPECT_EQ(call.v, c.v) << where;
        EXPECT_EQ(call.colour, 5) << where;
        EXPECT_EQ(call.pen.font_size, c.size) << where;
        EXPECT_EQ(call.pen.font_name, c.font) << where;
        EXPECT_EQ(call.pen.italic, c.italic) << where;
        EXPECT_TRUE(call.pen.bold) << where;
    }
}

TEST_F(GlyphRendererTest, MinusAndPlusAreBars) {
    struct Case {
        std::string text;
        bool in_fraction;
        std::vector<std::array<float, 4>> lines;
    };
    // Minus and plus are drawn as lines at width 5, not as text. Outside a fraction the minus runs
    // 104 to 123 at y 220, and the plus's bar sits 2 lower, crossed by an upright from 210 to 234.
    // Inside, both horizontal bars lie at 214, starting at 106.
    const std::vector<Case> cases = {
        {"-", false, {{104, 220, 123, 220}}},
        {"+", false, {{104, 222, 123, 222}, {113, 210, 113, 234}}},
        {"-", true, {{106, 214, 126, 214}}},
        {"+", true, {{106, 214, 126, 214}, {116, 204, 116, 224}}},
    };
    for (const Case& c : cases) {
        log_.clear();
        draw(c.text, c.in_fraction);
        const auto lines = calls(rt::DrawKind::Line);
        ASSERT_EQ(lines.size(), c.lines.size()) << trace(c.text, c.in_fraction);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ((std::array{lines[i].x1, lines[i].y1, lines[i].x2, lines[i].y2}), c.lines[i])
                << trace(c.text, c.in_fraction);
            EXPECT_EQ(lines[i].pen.width, 5);
        }
        EXPECT_TRUE(texts().empty()) << trace(c.text, c.in_fraction);
    }
}

TEST_F(GlyphRendererTest, RadicalAndFourSidedSignsArePolylines) {
    struct Case {
        std::string text;
        bool in_fraction;
        std::vector<rt::Point> points;
        float width;
        float state;
    };
    // The radical leaves P at 1 outside a fraction and at 11 inside. The four-sided signs are
    // closed five-point shapes at width 5 that leave P at 0.
    const std::vector<Case> cases = {
        {"!", false, {{104, 236}, {108, 224}, {116, 240}, {124, 196}, {132, 196}}, 3, 1},
        {"!", true, {{104, 224}, {108, 213}, {116, 229}, {124, 194}, {126, 194}}, 3, 11},
        {"&", false, {{104, 240}, {125, 240}, {132, 208}, {111, 208}, {104, 240}}, 5, 0},
        {"＃", true, {{110, 208}, {104, 236}, {126, 236}, {132, 208}, {110, 208}}, 5, 0},
    };
    for (const Case& c : cases) {
        log_.clear();
        fw::P = 0;
        const float advance = draw(c.text, c.in_fraction);
        const auto polylines = calls(rt::DrawKind::Polyline);
        ASSERT_EQ(polylines.size(), 1u) << trace(c.text, c.in_fraction);
        ASSERT_EQ(polylines[0].points.size(), c.points.size());
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_EQ(polylines[0].points[i].x, c.points[i].x) << trace(c.text, c.in_fraction);
            EXPECT_EQ(polylines[0].points[i].y, c.points[i].y) << trace(c.text, c.in_fraction);
        }
        EXPECT_EQ(polylines[0].pen.width, c.width);
        EXPECT_EQ(fw::P, c.state);
        EXPECT_EQ(fw::AY, kPenX + advance) << "the overline starts at the sign's right end";
    }
}

TEST_F(GlyphRendererTest, OverlineRunsFromTheRadicalToTheLastGlyphUntilItsEnd) {
    fw::P = 0;
    // The overline starts at 128, the radical's right end (100 + 28), and covers the 27 of the "2"
    // at the sign's top, y 196. The closing mark sets P back to 0, so "+1" gets no overline and AY
    // follows the pen to 100 + 109 = 209.
    draw("!2ﾝ+1", false);
    const auto lines = calls(rt::DrawKind::Line);
    // One segment over the 2, then the bars of the plus; none over the plus or the 1.
    ASSERT_EQ(lines.size(), 3u) << log_dump();
    EXPECT_EQ((std::array{lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}),
              (std::array{128.f, 196.f, 155.f, 196.f}));
    EXPECT_EQ(lines[0].pen.width, 3);
    EXPECT_EQ(fw::P, 0);
    EXPECT_EQ(fw::AY, 209) << "with no overline the start follows the pen";
}

TEST_F(GlyphRendererTest, OverlineGrowsGlyphByGlyphAcrossCallsAndSkipsFigureSigns) {
    fw::P = 0;
    draw("!2", false);
    log_.clear();
    // The flags and pen are set by hand instead of through draw, so the pen continues at 155 (100
    // + 28 + 27) where the first call ended.
    fw::RTASKAI1 = 0;
    fw::DSM1 = 155;
    fw::A_s = "&3";
    fw::draw_glyphs();
    const auto lines = calls(rt::DrawKind::Line);
    ASSERT_EQ(lines.size(), 1u) << log_dump();
    // The sign moved the start to its right end, 191; the 3 ends at 218.
    EXPECT_EQ((std::array{lines[0].x1, lines[0].x2, lines[0].y1}), (std::array{191.f, 218.f, 196.f}));
}

TEST_F(GlyphRendererTest, OverlineHeightFollowsTheRadicalsState) {
    struct Case {
        float state;
        bool in_fraction;
        float rise;  // 0: no segment
    };
    // The rise of the overline above the pen depends on P: state 1 inside a fraction rises 4,
    // state 11 outside rises 6, and state 22 outside rises 14. State 22 inside draws no segment,
    // and AY then moves with the pen.
    for (const Case c : {Case{1, true, 4}, Case{11, false, 6}, Case{22, false, 14},
                         Case{22, true, 0}}) {
        log_.clear();
        fw::P = c.state;
        fw::AY = 50;
        draw("7", c.in_fraction);
        const auto lines = calls(rt::DrawKind::Line);
        if (c.rise == 0) {
            EXPECT_TRUE(lines.empty()) << log_dump();
            EXPECT_EQ(fw::AY, fw::DSM1);
        } else {
            ASSERT_EQ(lines.size(), 1u) << "state " << c.state << "\n" << log_dump();
            EXPECT_EQ(lines[0].x1, 50);
            EXPECT_EQ(lines[0].x2, fw::DSM1);
            EXPECT_EQ(lines[0].y1, kPenY - c.rise) << "state " << c.state;
            EXPECT_EQ(fw::AY, 50);
        }
    }
}

TEST_F(GlyphRendererTest, OneShotFlagsWaitForAGlyphThatTakesThem) {
    // "^" then ".": the point takes its own rule and the exponent waits for the 2.
    draw("^.2", false);
    auto drawn = texts();
    ASSERT_EQ(drawn.size(), 2u) << log_dump();
    EXPECT_EQ(drawn[1].text, "2");
    EXPECT_EQ((std::array{drawn[1].h, drawn[1].v}), (std::array{3, 2}));
    EXPECT_EQ(fw::X1, 0);

    // Both flags: the small raised glyph comes first, the exponent takes the next glyph.
    log_.clear();
    draw("34", false, kExponent | kSmallRaised);
    drawn = texts();
    ASSERT_EQ(drawn.size(), 2u) << log_dump();
    EXPECT_EQ((std::array{drawn[0].h, drawn[0].v}), (std::array{6, 3}));
    EXPECT_EQ(drawn[0].y1, 190);
    EXPECT_EQ((std::array{drawn[1].h, drawn[1].v}), (std::array{3, 2}));
    // 48 = 24 for the small raised 3 + 24 for the exponent 4.
    EXPECT_EQ(fw::DSM1 - kPenX, 48);

    // A marker at the end of a text stays set for the next one.
    draw("5\\", false);
    EXPECT_EQ(fw::TBSIYAKX, 1);

    // A tall ")" ends the tall parentheses.
    draw("()(", false, kTall);
    EXPECT_EQ(fw::AA1, 0);
    // Three parentheses of 27 each. The first pair is drawn tall, and the ")" clears AA1, so the
    // third is an ordinary glyph.
    EXPECT_EQ(fw::DSM1 - kPenX, 27 + 27 + 27);
    EXPECT_EQ(texts().back().v, 3) << "the third parenthesis is an ordinary glyph";
}

TEST_F(GlyphRendererTest, LeavesRowFontAndWidthAsTheCallsRequire) {
    runtime_.set_draw_width(7);
    runtime_.set_font_italic(true);
    // The text mixes letters, signs, bars and a full-width character, so every drawing path runs
    // before the pen state is checked.
    draw("a!1&-=l+座", false);
    EXPECT_EQ(fw::DSM2, kPenY);
    EXPECT_EQ(runtime_.draw_width(), 7);
    const rt::PenState& pen = runtime_.pen_state();
    // Afterwards the font is the 16-point gothic, not bold, with italic off because an italic
    // letter was drawn. The draw width is back at its 7.
    EXPECT_EQ(pen.font_name, "ゴシック");
    EXPECT_EQ(pen.font_size, 16);
    EXPECT_FALSE(pen.bold);
    EXPECT_FALSE(pen.italic) << "an italic letter was drawn";

    runtime_.set_font_italic(true);
    draw("1", true);
    EXPECT_TRUE(runtime_.pen_state().italic) << "no italic letter: italic as found";
}

// A rule as a program adds it: a half-width sound mark closed up on the glyph before it.
bool sound_mark_rule() {
    if (fw::LT_s != "ﾟ") return false;
    fw::glyph_text(-3, 0, 3, 3);
    // Adds the 8 px the mark advances: "ﾊﾟ" from 10 ends at 10 + 27 + 8 = 45, and measuring "^ﾟ1"
    // gives 8 + 24.
    fw::TA6 += 8;
    return true;
}

void renderer_with_sound_marks() { fw::draw_glyphs_with(sound_mark_rule); }

TEST_F(GlyphRendererTest, ProgramsInstallTheirOwnRenderer) {
    // The installed renderer replaces the framework's for draw_text and measure_text alike, until
    // nullptr restores the default.
    fw::install_glyph_renderer(renderer_with_sound_marks);
    fw::KKAI_s = "ﾊﾟ";
    fw::DSM1 = 10;
    fw::draw_text();
    EXPECT_EQ(fw::DSM1, 10 + 35);
    // The mark is drawn at 34, three left of the pen at 37 after the "ﾊ".
    EXPECT_EQ(texts().back().x1, 34);

    fw::A_s = "^ﾟ1";
    fw::measure_text();
    EXPECT_EQ(fw::BAI, 8 + 24) << "the exponent waits past the mark for the 1";

    // An open overline runs on over the mark.
    log_.clear();
    // With P at 1 and AY at 0, the open overline is extended over the mark's 8 px, ending at 10 +
    // 8 = 18.
    fw::P = 1;
    fw::AY = 0;
    fw::KKAI_s = "ﾟ";
    fw::DSM1 = 10;
    fw::draw_text();
    ASSERT_EQ(calls(rt::DrawKind::Line).size(), 1u) << log_dump();
    EXPECT_EQ(calls(rt::DrawKind::Line)[0].x2, 18);

    fw::install_glyph_renderer(nullptr);
    fw::A_s = "ﾊﾟ";
    fw::measure_text();
    // The default renderer measures the mark as an ordinary 27-wide glyph, so "ﾊﾟ" is 54.
    EXPECT_EQ(fw::BAI, 54) << "the framework's renderer is back";
}

}  // namespace
