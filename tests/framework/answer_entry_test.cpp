// The answer field: echo, cursor, clearing, the parsed value and the prompts around it.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/errors.h"
#include "framework/globals.h"
#include "framework/shell/answer_entry.h"
#include "tests/support/offscreen_fixture.h"

namespace {

using testing_support::OffscreenTest;
using testing_support::utf8;

// A text drawn at a place.
struct Placed {
    // The glyph as drawn and its pen position; the defaulted == lets EXPECT_EQ compare whole
    // vectors of these.
    std::string text;
    float x, y;
    bool operator==(const Placed&) const = default;
};
// gtest finds this PrintTo by argument-dependent lookup and uses it in failure messages, with the
// glyph converted back to UTF-8 so it stays readable.
void PrintTo(const Placed& p, std::ostream* out) {
    *out << "\"" << utf8(p.text) << "\" at (" << p.x << "," << p.y << ")";
}

// A cursor dot: its centre and colour.
struct Dot {
    // The dot's x and y are its centre, and colour is the colour number it was filled with.
    float x, y;
    int colour;
    bool operator==(const Dot&) const = default;
};
void PrintTo(const Dot& d, std::ostream* out) {
    *out << "dot (" << d.x << "," << d.y << ") colour " << d.colour;
}

// The corners of an erase: a filled box white inside and out.
struct Corners {
    float x1, y1, x2, y2;
    bool operator==(const Corners&) const = default;
};
void PrintTo(const Corners& c, std::ostream* out) {
    *out << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ")";
}

// kFieldClear covers only the answer cells: 1056 is the pen's x, and the box is 192 px wide, 8 px
// above and 22 px below the pen's y. kEntryErase starts at 1008, where the label is drawn, so it
// removes the label and the field together.
const Corners kFieldClear{1056, 640, 1248, 670};
const Corners kEntryErase{1008, 640, 1248, 670};

class AnswerEntry : public OffscreenTest {
protected:
    // The field pen that every expected position below is measured from. The first echo is drawn
    // at (1056, 648), the cursor dot is centred 8 px right and 8 px down at (1064, 656), and the
    // label sits 48 px to the left.
    AnswerEntry() {
        fw::Y5 = 1056;
        fw::Y6 = 648;
    }

    // Scripts the keys of typed, one key a character, and then Enter.
    void script(const std::string& typed) {
        // Each character of typed becomes one key, so "12\x08" queues three keys.
        runtime_.type(typed);
        runtime_.add_keys({rt::kEnterKey});
    }

    // The echoed characters: everything drawn in the echo colour 5.
    std::vector<Placed> echo() const {
        // The label is drawn in colour 0 and is left out. A prompt drawn in colour 5 would be
        // counted, so the tests that use echo() with ask_number give it no prompt.
        std::vector<Placed> found;
        for (const rt::DrawCall& call : texts()) {
            if (call.colour == 5) found.push_back({call.text, call.x1, call.y1});
        }
        return found;
    }

    std::vector<Dot> cursor_dots() const {
        std::vector<Dot> found;
        // The checks run while the dots are collected, so any circle that is not a filled round
        // dot of radius 4 fails the test; the radius is held in x2.
        for (const rt::DrawCall& call : calls(rt::DrawKind::Circle)) {
            EXPECT_EQ(call.x2, 4) << "radius";
            EXPECT_EQ(call.aspect, 1);
            EXPECT_TRUE(call.filled);
            found.push_back({call.x1, call.y1, call.colour});
        }
        return found;
    }

    std::vector<Corners> erasures() const {
        std::vector<Corners> found;
        // Every erase must be white both in outline and in fill, or the test fails.
        for (const rt::DrawCall& call : calls(rt::DrawKind::FilledBox)) {
            EXPECT_EQ(call.colour, 15) << rt::describe(call);
            EXPECT_EQ(call.fill, 15) << rt::describe(call);
            found.push_back({call.x1, call.y1, call.x2, call.y2});
        }
        return found;
    }
};

// Each cell is 16 px wide: "-2" puts "２" at 1056 + 16. A slash is echoed as "÷" and takes a full
// cell. DS2_s keeps the raw ASCII keys, and GGY_s keeps the last key read, which is Enter.
TEST_F(AnswerEntry, EchoesEachAcceptedKeyInItsFullWidthFormAtTheFieldPen) {
    const struct {
        const char* typed;
        std::vector<Placed> echo;
    } cases[] = {
        {"", {}},
        {"3", {{"３", 1056, 648}}},
        {"-2", {{"－", 1056, 648}, {"２", 1072, 648}}},
        // The point is drawn 4 px left of the second cell and takes no cell of its own.
        {"1.5", {{"１", 1056, 648}, {"．", 1068, 648}, {"５", 1072, 648}}},
        {".5", {{"．", 1052, 648}, {"５", 1056, 648}}},
        {"1.2.3",
         {{"１", 1056, 648}, {"．", 1068, 648}, {"２", 1072, 648}, {"．", 1084, 648}, {"３", 1088, 648}}},
        {"1/2", {{"１", 1056, 648}, {"÷", 1072, 648}, {"２", 1088, 648}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        // The fixture's log persists across cases, so each case clears it; the previous case has
        // already used up its queued keys.
        log_.clear();
        script(c.typed);
        fw::read_answer();
        EXPECT_EQ(echo(), c.echo) << log_dump();
        EXPECT_EQ(fw::DS2_s, c.typed);
        EXPECT_EQ(fw::GGY_s, rt::kEnterKey);
    }
}

// N1 is the character count and SOSU is the 1-based position of the first slash, or 0 when there
// is none. In "14/2" the slash is the third character, so the value is 14 / 2 = 7. An empty
// numerator reads as 0, so "/4" gives 0.
TEST_F(AnswerEntry, ReadsASlashAsANumeratorOverADenominator) {
    enum class Value { Exact, NotFinite, Open };
    const struct {
        const char* typed;
        float count, slash;
        const char* numerator;    // nullptr: not split
        const char* denominator;
        Value kind;
        float value;
    } cases[] = {
        {"", 0, 0, nullptr, nullptr, Value::Exact, 0},
        {"3", 1, 0, nullptr, nullptr, Value::Exact, 3},
        {"03", 2, 0, nullptr, nullptr, Value::Exact, 3},
        {"-2", 2, 0, nullptr, nullptr, Value::Exact, -2},
        {"1.5", 3, 0, nullptr, nullptr, Value::Exact, 1.5f},
        {"1/2", 3, 2, "1", "2", Value::Exact, 0.5f},
        {"14/2", 4, 3, "14", "2", Value::Exact, 7},
        {"-6/3", 4, 3, "-6", "3", Value::Exact, -2},
        {"/4", 2, 1, "", "4", Value::Exact, 0},
        // Split at the first slash; how the rest "2/3" reads as a number is left open.
        {"1/2/3", 5, 2, "1", "2/3", Value::Open, 0},
        {"5/", 2, 2, "5", "", Value::NotFinite, 0},
        {"1/0", 3, 2, "1", "0", Value::NotFinite, 0},
        {"0/0", 3, 2, "0", "0", Value::NotFinite, 0},
        {"-1/0", 4, 3, "-1", "0", Value::NotFinite, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        // The sentinels show that A_s and LT_s are written only when a slash splits the text.
        fw::A_s = "untouched";
        fw::LT_s = "untouched";
        fw::DS2_s = c.typed;
        fw::parse_answer();
        EXPECT_EQ(fw::N1, c.count);
        EXPECT_EQ(fw::SOSU, c.slash);
        EXPECT_EQ(fw::A_s, c.numerator ? c.numerator : "untouched");
        EXPECT_EQ(fw::LT_s, c.denominator ? c.denominator : "untouched");
        if (c.kind == Value::Exact) {
            EXPECT_EQ(fw::AINP, c.value);
        } else if (c.kind == Value::NotFinite) {
            EXPECT_FALSE(std::isfinite(fw::AINP)) << fw::AINP;
            // A division by zero must not give a number that a menu in the range 1 to 7 would take
            // as a choice.
            EXPECT_FALSE(fw::AINP >= 1 && fw::AINP <= 7) << "lies in a menu's range: " << fw::AINP;
        }
    }
}

// Backspace and the key of code 12 clear the whole text instead of one character. An eleventh key,
// or Enter, on a field already holding ten characters clears the field, and that key is lost. Each
// case draws one field clear and, at exit, one entry erase.
TEST_F(AnswerEntry, ClearingKeysAndAFullFieldEmptyTheWholeText) {
    const std::string ten = "1234567890";
    const struct {
        const char* name;
        std::string typed;
        const char* result;
        std::vector<Placed> echo_after_clear;
    } cases[] = {
        {"backspace removes the whole text", "12\x08" "3", "3", {{"３", 1056, 648}}},
        {"backspace on an empty field", "\x08", "", {}},
        {"the key of code 12", "12\x0c", "", {}},
        {"the eleventh key is lost", ten + "57", "7", {{"７", 1056, 648}}},
        {"Enter on a full field clears it", ten + "\x0d", "", {}},
        // Points take no width, yet they count as characters.
        {"ten characters, five of them points", "1.1.1.1.1.2", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        script(c.typed);
        fw::read_answer();
        EXPECT_EQ(fw::DS2_s, c.result);
        EXPECT_EQ(erasures(), (std::vector<Corners>{kFieldClear, kEntryErase})) << log_dump();
        // Everything echoed after the clearing box.
        std::vector<Placed> after;
        bool cleared = false;
        // The entry erase is the last call, so every text after the first box was drawn after the
        // field clear.
        for (const rt::DrawCall& call : log_) {
            if (call.kind == rt::DrawKind::FilledBox) cleared = true;
            if (cleared && call.kind == rt::DrawKind::Text) after.push_back({call.text, call.x1, call.y1});
        }
        EXPECT_EQ(after, c.echo_after_clear) << log_dump();
    }
}

// Each ignored key comes between "1" and "2". No field clear is drawn, and the text stays "12".
TEST_F(AnswerEntry, KeysOutsideTheAcceptedSetAreIgnored) {
    // "," and ":" are the codes just below "-" and just above "9".
    const std::vector<std::string> ignored = {
        "a", "A", "+", ",", ":", " ", rt::kRightKey, rt::kLeftKey, "１", "ｱ", rt::kOtherKey};
    for (const std::string& key : ignored) {
        SCOPED_TRACE("key \"" + utf8(key) + "\"");
        log_.clear();
        runtime_.add_keys({"1", key, "2", rt::kEnterKey});
        fw::read_answer();
        EXPECT_EQ(fw::DS2_s, "12");
        EXPECT_EQ(echo(), (std::vector<Placed>{{"１", 1056, 648}, {"２", 1072, 648}})) << log_dump();
        // The ignored key neither hides nor moves the cursor: it is drawn again in place.
        EXPECT_EQ(cursor_dots(), (std::vector<Dot>{{1064, 656, 5}, {1064, 656, 15}, {1080, 656, 5},
                                                   {1080, 656, 5}, {1080, 656, 15}, {1096, 656, 5},
                                                   {1096, 656, 15}}));
        EXPECT_EQ(erasures(), std::vector<Corners>{kEntryErase});
    }
}

// A runtime that answers the polls from a fixed list, empty polls included, with the
// cursor's blink always in the phase given.
class PollList : public rt::OffscreenRuntime {
public:
    PollList(std::vector<std::string> polls, bool cursor_visible)
        : polls_(std::move(polls)), cursor_visible_(cursor_visible) {}
    // The blink phase is fixed so that the colour of each shown dot is known.
    bool cursor_phase_visible() override { return cursor_visible_; }

protected:
    // An empty string is a poll with no key. Once the list is used up, ProgramEnd is thrown and
    // the read ends.
    std::string next_key() override {
        if (next_ == polls_.size()) throw fw::ProgramEnd{};
        return polls_[next_++];
    }

private:
    std::vector<std::string> polls_;
    std::size_t next_ = 0;
    bool cursor_visible_;
};

// In the dark half of the blink the "shown" dot is white (colour 15). Every poll, empty or not,
// shows the dot and then hides it, and the dot moves 16 px right once "3" is echoed.
TEST_F(AnswerEntry, CursorIsShownBeforeAndHiddenAfterEveryPoll) {
    const struct {
        const char* name;
        bool visible_phase;
        int shown;
    } cases[] = {{"visible half of the blink", true, 5}, {"dark half of the blink", false, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        PollList polls({"", "3", "", rt::kEnterKey}, c.visible_phase);
        polls.attach_log(&log_);
        rt::install_runtime(&polls);
        fw::read_answer();
        EXPECT_EQ(cursor_dots(), (std::vector<Dot>{{1064, 656, c.shown}, {1064, 656, 15},    // empty
                                                   {1064, 656, c.shown}, {1064, 656, 15},    // "3"
                                                   {1080, 656, c.shown}, {1080, 656, 15},    // empty
                                                   {1080, 656, c.shown}, {1080, 656, 15}}))  // Enter
            << log_dump();
        EXPECT_EQ(fw::DS2_s, "3");
    }
}

TEST_F(AnswerEntry, EntryShowsItsLabelAndErasesItselfAtTheCallersWidth) {
    // The pen width of 7 must hold for every call and still be 7 afterwards, so read_answer never
    // changes the caller's width.
    runtime_.set_draw_width(7);
    script("4");
    fw::read_answer();
    const std::vector<rt::DrawCall> drawn = texts();
    ASSERT_GE(drawn.size(), 2u) << log_dump();
    EXPECT_EQ((Placed{drawn[0].text, drawn[0].x1, drawn[0].y1}), (Placed{"入", 1008, 648}));
    EXPECT_EQ((Placed{drawn[1].text, drawn[1].x1, drawn[1].y1}), (Placed{"力", 1024, 648}));
    EXPECT_EQ(drawn[0].colour, 0);
    EXPECT_EQ(drawn[1].colour, 0);
    ASSERT_EQ(log_.back().kind, rt::DrawKind::FilledBox) << log_dump();
    EXPECT_EQ(erasures(), std::vector<Corners>{kEntryErase});
    for (const rt::DrawCall& call : log_) EXPECT_EQ(call.pen.width, 7) << rt::describe(call);
    EXPECT_EQ(runtime_.draw_width(), 7);
}

TEST_F(AnswerEntry, LeavesTheColourAndPenOfTheLastEcho) {
    const struct {
        const char* typed;
        float colour, pen_x;
    } cases[] = {
        {"", 0, 1040},  // just after the label
        {"12", 5, 1072},
        {"1.5", 5, 1072},
        {"1\x08", 5, 1056},  // a key was accepted even though the field was cleared
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + utf8(c.typed) + "\"");
        // YMOTO starts at 3 so the test can see it being overwritten. With nothing typed, the
        // colour is the label's 0 and the pen is at 1040, which is 1008 + 2 × 16, just past "入力".
        // Otherwise the pen stays on the last echoed glyph rather than past it.
        fw::KKAI_s = "番号";
        fw::YMOTO = 3;
        script(c.typed);
        fw::ask_number();
        EXPECT_EQ(fw::YMOTO, c.colour);
        EXPECT_EQ(fw::DSM1, c.pen_x);
        EXPECT_EQ(fw::DSM2, 648);
        // ask_number empties KKAI_s, so the prompt is not drawn again by the next call.
        EXPECT_EQ(fw::KKAI_s, "");
    }
}

TEST_F(AnswerEntry, AskNumberRightAlignsItsPromptEightyPixelsBeforeTheField) {
    fw::KKAI_s = "番号";
    script("14/2");
    fw::ask_number();
    const std::vector<rt::DrawCall> drawn = texts();
    ASSERT_GE(drawn.size(), 2u) << log_dump();
    // The two glyphs are 32 px wide and end at 976, which is 80 px before the field's 1056.
    EXPECT_EQ((Placed{drawn[0].text, drawn[0].x1, drawn[0].y1}), (Placed{"番", 944, 648}));
    EXPECT_EQ((Placed{drawn[1].text, drawn[1].x1, drawn[1].y1}), (Placed{"号", 960, 648}));
    EXPECT_EQ(drawn[0].colour, 5);
    EXPECT_EQ(fw::DS2_s, "14/2");
    EXPECT_EQ(fw::AINP, 7);
}

TEST_F(AnswerEntry, AskNumberWithoutPromptDrawsOnlyTheField) {
    script("3");
    fw::ask_number();
    const std::vector<rt::DrawCall> drawn = texts();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ((Placed{drawn[0].text, drawn[0].x1, drawn[0].y1}), (Placed{"入", 1008, 648})) << log_dump();
    EXPECT_EQ(echo(), (std::vector<Placed>{{"３", 1056, 648}}));
    EXPECT_EQ(fw::AINP, 3);
}

TEST_F(AnswerEntry, AskNumberBottomLeavesThePageListInTheStrip) {
    // The half-width "P" is drawn as the full-width "Ｐ", one 16 px cell after "①". The strip is
    // left standing, since only the entry is erased.
    fw::KKAI_s = " ①P128　②性質";
    script("2");
    fw::ask_number_bottom();
    EXPECT_EQ(text_call("①").x1, 32);
    EXPECT_EQ(text_call("①").y1, 666);
    EXPECT_EQ(text_call("①").colour, 0);
    EXPECT_EQ(text_call("Ｐ").x1, 48);
    EXPECT_EQ(erasures(), std::vector<Corners>{kEntryErase}) << "only the entry is erased";
    EXPECT_EQ(fw::AINP, 2);
    EXPECT_EQ(fw::DS2_s, "2");
}

TEST_F(AnswerEntry, EraseRoutinesWhitenTheirRows) {
    const struct {
        const char* name;
        void (*erase)();
        Corners area;
    } cases[] = {
        {"prompt row", fw::erase_prompt_row, {416, 640, 1472, 690}},
        {"bottom strip", fw::erase_bottom_row, {0, 657, 992, 720}},
    };
    // Each routine makes exactly one draw call, a white box. The prompt row contains the whole
    // entry area, and the bottom strip reaches up to y 657, above the page list drawn at y 666.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        c.erase();
        EXPECT_EQ(erasures(), std::vector<Corners>{c.area});
        EXPECT_EQ(log_.size(), 1u) << log_dump();
    }
}

}  // namespace
