// Plain text: the character tables, blank stripping and the 16 px cells of the shell's texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/globals.h"
#include "framework/text/plain_text.h"
#include "tests/support/offscreen_fixture.h"

namespace {

using testing_support::utf8;

// An expected drawn cell: its text and the x1, y1 at which its text call places it.
struct Cell {
    std::string text;
    float x;
    float y;
};

class PlainTextTest : public testing_support::OffscreenTest {
protected:
    // Compares the logged text calls with the expected ones in order. The count is checked first
    // with ASSERT, so a mismatch stops the test before any indexing, and every cell must be drawn
    // at scale 1 in both directions (h and v).
    void expect_cells(const std::vector<Cell>& expected) const {
        const auto drawn = texts();
        ASSERT_EQ(drawn.size(), expected.size()) << log_dump();
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(drawn[i].text, expected[i].text) << "cell " << i << "\n" << log_dump();
            EXPECT_EQ(drawn[i].x1, expected[i].x) << utf8(expected[i].text) << "\n" << log_dump();
            EXPECT_EQ(drawn[i].y1, expected[i].y) << utf8(expected[i].text) << "\n" << log_dump();
            EXPECT_EQ(drawn[i].h, 1);
            EXPECT_EQ(drawn[i].v, 1);
        }
    }
};

// strip_spaces reads A_s and writes the result into both A_s and R_s. Only the half-width blank is
// removed, so a leading full-width blank survives, and an empty or all-blank text becomes empty.
TEST_F(PlainTextTest, StripSpacesRemovesOnlyHalfWidthBlanks) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {" 25", "25"}, {"-1.5", "-1.5"}, {"1 2", "12"}, {"", ""}, {"   ", ""},
        {"　1", "　1"}, {" 座 標", "座標"},
    };
    for (const auto& [given, stripped] : cases) {
        fw::A_s = given;
        fw::strip_spaces();
        EXPECT_EQ(fw::A_s, stripped) << "\"" << utf8(given) << "\"";
        EXPECT_EQ(fw::R_s, stripped);
    }
}

// to_fullwidth_char converts LT_s in place. Characters with no entry in either table come back
// unchanged.
TEST_F(PlainTextTest, FullWidthFormsFollowTheTwoTables) {
    // Expected bytes as the tables give them.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"X", "\x82\x77"}, {"Y", "\x82\x78"}, {"A", "\x83\x9F"}, {"B", "\x82\x61"},
        {"W", "\x82\x76"}, {"Z", "\x82\x79"}, {" ", "\x81\x40"}, {"0", "\x82\x4F"},
        {"9", "\x82\x58"}, {"*", "\x81\x7E"}, {"/", "\x81\x80"}, {"+", "\x81\x7B"},
        {"-", "\x81\x7C"}, {"\xC0", "\x81\x5C"}, {"=", "\x81\x81"}, {".", "\x81\x44"},
        {"?", "\x81\xE4"}, {"(", "\x81\x69"}, {")", "\x81\x6A"}, {"!", "\x81\xE3"},
        {"$", "\x81\xDF"}, {"@", "\x81\x7D"}, {"&", "\x83\xCE"}, {"'", "\x81\xDA"},
        {"[", "\x81\x85"}, {"]", "\x81\x86"}, {"<", "\x81\x83"}, {">", "\x81\x84"},
        {",", "\x81\x43"}, {"%", "\x81\x8B"}, {"x", "\x83\xD4"}, {"y", "\x82\x99"},
        {"a", "\x82\x81"}, {"w", "\x82\x97"}, {"~", "\x81\xA2"}, {":", "\x81\x46"},
        // No entry: returned as given.
        {"z", "z"}, {"ｱ", "ｱ"}, {"あ", "あ"}, {"①", "①"}, {"^", "^"}, {"\\", "\\"},
        {"\"", "\""}, {"#", "#"}, {";", ";"}, {"_", "_"}, {"`", "`"}, {"{", "{"},
        {"|", "|"}, {"}", "}"},
    };
    for (const auto& [given, form] : cases) {
        fw::LT_s = given;
        fw::to_fullwidth_char();
        EXPECT_EQ(fw::LT_s, form) << "\"" << utf8(given) << "\" gave \"" << utf8(fw::LT_s) << "\"";
    }
}

TEST_F(PlainTextTest, DecimalPointSitsBetweenCells) {
    fw::DSM1 = 100;
    fw::DSM2 = 200;
    fw::A_s = "-1.5";
    fw::draw_plain_string();
    // "１" ends its 16 px step at 132. The point is drawn 4 px left of that, at 128, and moves the
    // pen only 4, so "５" starts at 132 and DS4 ends at 132 + 16 = 148, while DSM1 keeps the
    // starting x.
    expect_cells({{"－", 100, 200}, {"１", 116, 200}, {"．", 128, 200}, {"５", 132, 200}});
    EXPECT_EQ(fw::DS4, 148);
    EXPECT_EQ(fw::DSM1, 100);
    EXPECT_TRUE(runtime_.pen_state().bold);
}

TEST_F(PlainTextTest, CaretKeepsTheNextCharacterHalfWidthAndRaised) {
    fw::DSM1 = 100;
    fw::DSM2 = 200;
    fw::A_s = "cm^2";
    fw::draw_plain_string();
    // The caret draws nothing. The character after it stays half-width, is raised 4 px to y 196
    // and still takes a full 16 px step, and X1 is cleared once it is used.
    expect_cells({{"ｃ", 100, 200}, {"ｍ", 116, 200}, {"2", 132, 196}});
    EXPECT_EQ(fw::DS4, 148);
    EXPECT_EQ(fw::X1, 0);
}

TEST_F(PlainTextTest, SingleCharacterCases) {
    struct Case {
        bool caret_before;
        std::string text;
        std::vector<Cell> cells;
        float pen_after;
        float caret_after;
    };
    // Each case starts at 100,200 with the caret flag X1 set or clear. A lone "." is drawn at 96
    // and moves the pen to 100, but after a caret it is drawn as given at 100,196 with a full step
    // to 116. A lone "^" draws nothing and leaves X1 set, and "z", which has no full-width form,
    // is drawn raised like a character after a caret.
    const std::vector<Case> cases = {
        {false, "z", {{"z", 100, 196}}, 116, 0},
        {false, ".", {{"．", 96, 200}}, 100, 0},
        {true, ".", {{".", 100, 196}}, 116, 0},
        {true, "座", {{"座", 100, 200}}, 116, 0},
        {false, "^", {}, 100, 1},
        {false, "1 2", {{"１", 100, 200}, {"２", 116, 200}}, 132, 0},
    };
    for (const Case& c : cases) {
        // Cleared so that expect_cells sees only this case's calls.
        log_.clear();
        fw::DSM1 = 100;
        fw::DSM2 = 200;
        fw::X1 = c.caret_before ? 1 : 0;
        fw::A_s = c.text;
        fw::draw_plain_string();
        SCOPED_TRACE('"' + utf8(c.text) + '"');
        expect_cells(c.cells);
        EXPECT_EQ(fw::DS4, c.pen_after);
        EXPECT_EQ(fw::X1, c.caret_after);
    }
    // draw_plain_string strips A_s in place, so the last case leaves "1 2" as "12".
    EXPECT_EQ(fw::A_s, "12");
}

// Even an empty or blank text moves the pen one 16 px step, from 100 to 116. Any cell it logs is
// empty or the full-width blank.
TEST_F(PlainTextTest, EmptyAndBlankTextsTakeOneInvisibleCell) {
    for (const std::string text : {"", " "}) {
        log_.clear();
        fw::DSM1 = 100;
        fw::DSM2 = 200;
        fw::A_s = text;
        fw::draw_plain_string();
        EXPECT_EQ(fw::DS4, 116) << "\"" << text << "\"";
        for (const rt::DrawCall& call : texts()) {
            EXPECT_TRUE(call.text.empty() || call.text == "　") << log_dump();
        }
    }
}

// Unlike draw_plain_string, draw_plain_text keeps the leading half-width blank as a cell of its
// own. It also advances DSM1 itself by 16 per cell (16 + 6 × 16 = 112) and empties KKAI_s after
// drawing.
TEST_F(PlainTextTest, SubMenuLineStartsWithAnEmptyCell) {
    fw::DSM1 = 16;
    fw::DSM2 = 666;
    fw::KKAI_s = " ①P128";
    fw::draw_plain_text();
    const auto drawn = texts();
    ASSERT_EQ(drawn.size(), 6u) << log_dump();
    EXPECT_TRUE(drawn[0].text.empty() || drawn[0].text == "　") << log_dump();
    const std::vector<Cell> visible = {
        {"①", 32, 666}, {"Ｐ", 48, 666}, {"１", 64, 666}, {"２", 80, 666}, {"８", 96, 666}};
    for (std::size_t i = 0; i < visible.size(); ++i) {
        EXPECT_EQ(drawn[i + 1].text, visible[i].text) << log_dump();
        EXPECT_EQ(drawn[i + 1].x1, visible[i].x) << log_dump();
        EXPECT_EQ(drawn[i + 1].y1, visible[i].y) << log_dump();
    }
    EXPECT_EQ(fw::DSM1, 112);
    EXPECT_TRUE(fw::KKAI_s.empty());
}

TEST_F(PlainTextTest, TextAdvancesSixteenPerCharacter) {
    fw::DSM1 = 40;
    fw::KKAI_s = "番号を入力して下さい。";
    fw::draw_plain_text();
    // Eleven characters at 16 px each give 176.
    EXPECT_EQ(fw::DSM1, 40 + 176);
    EXPECT_EQ(fw::N1, 0);

    log_.clear();
    fw::DSM1 = 0;
    fw::DSM2 = 0;
    fw::KKAI_s = "y=-2x";
    fw::draw_plain_text();
    // The "x" of the text is expected as "χ", not as the full-width Latin letter.
    expect_cells({{"ｙ", 0, 0}, {"＝", 16, 0}, {"－", 32, 0}, {"２", 48, 0}, {"χ", 64, 0}});
}

TEST_F(PlainTextTest, CaretAtTheEndCarriesToTheNextText) {
    fw::KKAI_s = "cm^";
    fw::draw_plain_text();
    EXPECT_EQ(fw::X1, 1);
    // Only "c" and "m" are drawn; the caret is kept in X1 for the next call.
    EXPECT_EQ(texts().size(), 2u);
    fw::DSM2 = 10;
    fw::KKAI_s = "2";
    fw::draw_plain_text();
    EXPECT_EQ(texts().back().text, "2");
    // The "2" drawn after the carried caret is raised 4 px from DSM2 = 10.
    EXPECT_EQ(texts().back().y1, 6);
    EXPECT_EQ(fw::X1, 0);
}

// An empty KKAI_s returns before any drawing. Only N1 is reset; the bold pen, DSM1 and X1 keep
// their values.
TEST_F(PlainTextTest, EmptyTextDrawsNothingAndLeavesBoldAlone) {
    runtime_.set_font_bold(false);
    fw::N1 = 5;
    fw::DSM1 = 30;
    fw::X1 = 1;
    fw::draw_plain_text();
    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(runtime_.pen_state().bold);
    EXPECT_EQ(fw::N1, 0);
    EXPECT_EQ(fw::DSM1, 30);
    EXPECT_EQ(fw::X1, 1);
}

}  // namespace
