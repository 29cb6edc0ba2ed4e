// The boxed prompts of the bottom strip: step pause, message wait and next-step question.
#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "framework/core/errors.h"
#include "framework/globals.h"
#include "framework/runtime/window_runtime.h"
#include "framework/shell/key_waits.h"
#include "tests/support/offscreen_fixture.h"

namespace {

using testing_support::OffscreenTest;
using testing_support::utf8;

// A filled box as drawn: corners, outline and fill colours, and the draw width in force.
struct FilledBox {
    // Compared with the defaulted ==, so an expected box must match every field, the draw width
    // included.
    float x1, y1, x2, y2;
    int outline, fill;
    float width;
    bool operator==(const FilledBox&) const = default;
};
// Lets gtest print a FilledBox as its corners, colours and width in failure messages.
void PrintTo(const FilledBox& b, std::ostream* out) {
    *out << "(" << b.x1 << "," << b.y1 << ")-(" << b.x2 << "," << b.y2 << ") outline " << b.outline
         << " fill " << b.fill << " width " << b.width;
}

class KeyWaits : public OffscreenTest {
protected:
    // Every test starts from these two values; the coordinates expected in the cases are the ones
    // drawn with them in force.
    KeyWaits() {
        fw::Y5 = 1056;
        fw::Y6 = 648;
    }

    // Keeps the log's order, so front() is the first box a prompt drew and the tail holds its last
    // boxes.
    std::vector<FilledBox> boxes() const {
        std::vector<FilledBox> found;
        for (const rt::DrawCall& c : calls(rt::DrawKind::FilledBox))
            found.push_back({c.x1, c.y1, c.x2, c.y2, c.colour, c.fill, c.pen.width});
        return found;
    }

    // The prompts' characters come one call each in colour 9, so this yields one call per
    // character.
    std::vector<rt::DrawCall> texts_in(int colour) const {
        std::vector<rt::DrawCall> found;
        for (const rt::DrawCall& call : texts()) {
            if (call.colour == colour) found.push_back(call);
        }
        return found;
    }
};

TEST_F(KeyWaits, EachPromptDrawsItsBoxAndTextAndRestoresTheCallersState) {
    const struct {
        const char* name;
        void (*routine)();
        const char* message;  // KKAI_s on the call
        std::vector<std::string> keys;
        FilledBox box;
        const char* first_char;
        float text_x, text_y;
        int characters;
        std::vector<FilledBox> erasures;  // the last boxes drawn, in order
        float pen_x;
        float colour_after;
    } cases[] = {
        {"wait_key", fw::wait_key, "", {"x"},
         {96, 657, 400, 693, 13, 4, 3}, "何", 128, 666, 12,
         {{0, 657, 400, 693, 15, 15, 3}}, 320, 6},
        {"bottom_message_wait", fw::bottom_message_wait, "←→で動く,ENTERで終了", {rt::kRightKey},
         {16, 657, 496, 693, 13, 4, 3}, "←", 48, 666, 14,
         {{0, 657, 992, 720, 15, 15, 3}}, 48 + 14 * 16, 6},
        // Enter alone: no key accepted, so the entry leaves colour 0 and its pen after the label.
        {"ask_next_step", fw::ask_next_step, "", {rt::kEnterKey},
         {96, 639, 400, 675, 13, 12, 2}, "次", 128, 648, 12,
         {{1008, 639, 1168, 666, 15, 15, 2}, {96, 639, 400, 675, 15, 15, 2}}, 1040, 0},
    };
    // Each case starts with the caller's width at 5 and colour 6, so the checks below show the
    // routine drew at its own width and then put 5 back.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        runtime_.set_draw_width(5);
        fw::YMOTO = 6;
        fw::KKAI_s = c.message;
        runtime_.add_keys(c.keys);
        c.routine();

        const std::vector<FilledBox> drawn = boxes();
        // Requiring one box more than the erasures keeps the opening box apart from the tail and
        // keeps the subtraction below inside the vector.
        ASSERT_GE(drawn.size(), c.erasures.size() + 1) << log_dump();
        EXPECT_EQ(drawn.front(), c.box) << log_dump();
        EXPECT_EQ(std::vector<FilledBox>(drawn.end() - static_cast<long>(c.erasures.size()), drawn.end()),
                  c.erasures)
            << log_dump();

        const std::vector<rt::DrawCall> prompt = texts_in(9);
        ASSERT_EQ(prompt.size(), static_cast<std::size_t>(c.characters)) << log_dump();
        EXPECT_EQ(utf8(prompt.front().text), utf8(c.first_char));
        EXPECT_EQ(prompt.front().x1, c.text_x);
        EXPECT_EQ(prompt.front().y1, c.text_y);
        // Characters advance 16 px: for wait_key the 12 characters from x 128 end at 304, and the
        // pen is left one step further at 320, as pen_x gives.
        EXPECT_EQ(prompt.back().x1, c.text_x + 16 * (c.characters - 1));

        // The whole routine draws at the box's width, 3 or 2, never at the caller's 5.
        for (const rt::DrawCall& call : log_) EXPECT_EQ(call.pen.width, c.box.width) << rt::describe(call);
        EXPECT_EQ(runtime_.draw_width(), 5) << "the caller's width is in force again";
        EXPECT_EQ(fw::YMOTO, c.colour_after);
        EXPECT_EQ(fw::DSM1, c.pen_x);
        EXPECT_EQ(fw::DSM2, c.text_y);
        // KKAI_s is emptied whatever message was passed, and GGY_s keeps the last key taken.
        EXPECT_EQ(fw::KKAI_s, "");
        EXPECT_EQ(fw::GGY_s, c.keys.back());
    }
}

TEST_F(KeyWaits, AnyKeyEndsTheStepPauseAndOnlyOneIsTaken) {
    runtime_.set_idle_polls(3);
    const std::vector<std::string> keys = {"7", "q", rt::kEnterKey, rt::kRightKey, rt::kLeftKey,
                                           rt::kBackspaceKey, "１"};
    for (const std::string& key : keys) {
        SCOPED_TRACE("key \"" + utf8(key) + "\"");
        // Two keys are queued per round; one pause takes only the first, leaving the other for the
        // next pause.
        runtime_.add_keys({key, "next"});
        fw::wait_key();
        EXPECT_EQ(fw::GGY_s, key);
        EXPECT_EQ(runtime_.keys_left(), 1u);
        fw::wait_key();  // a held key: the repetition ends the next pause
        EXPECT_EQ(fw::GGY_s, "next");
    }
}

// A presentation remote's keys and the function keys reach the wait as real keys do, through
// the window's key mapping; a modifier alone is not a key.
TEST_F(KeyWaits, PageKeysAndFunctionKeysEndTheStepPauseButShiftAloneDoesNot) {
    // Each mapped key arrives as rt::kOtherKey and is consumed, leaving the queue empty.
    for (const SDL_Keycode key : {SDLK_PAGEDOWN, SDLK_PAGEUP, SDLK_F5}) {
        SCOPED_TRACE(SDL_GetKeyName(key));
        runtime_.add_keys({rt::key_for(key)});
        fw::wait_key();
        EXPECT_EQ(fw::GGY_s, rt::kOtherKey);
        EXPECT_EQ(runtime_.keys_left(), 0u);
    }
    EXPECT_EQ(rt::key_for(SDLK_LSHIFT), "") << "Shift alone queues nothing";
    log_.clear();
    // With the queue empty the offscreen runtime ends the run by ProgramEnd, and the log holds
    // just the pause's one box, never erased.
    EXPECT_THROW(fw::wait_key(), fw::ProgramEnd) << "with no key the pause is still waiting";
    EXPECT_EQ(calls(rt::DrawKind::FilledBox).size(), 1u) << "the box stays up: " << log_dump();
}

TEST_F(KeyWaits, EmptyMessageStillShowsItsBoxAndWaits) {
    runtime_.set_idle_polls(2);
    runtime_.add_keys({"1"});
    fw::bottom_message_wait();
    // An empty KKAI_s still gives the box and its later erasure, with no text calls between them.
    EXPECT_EQ(boxes(), (std::vector<FilledBox>{{16, 657, 496, 693, 13, 4, 3}, {0, 657, 992, 720, 15, 15, 3}}))
        << log_dump();
    EXPECT_TRUE(texts().empty()) << log_dump();
    EXPECT_EQ(fw::GGY_s, "1");
}

TEST_F(KeyWaits, NextStepAnswerIsTheValueOfTheTypedText) {
    const struct {
        const char* typed;
        float value;
    } cases[] = {{"1", 1}, {"", 0}, {"2/2", 1}, {"01", 1}, {"1.0", 1}, {"2", 2}, {"-1", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        // Nothing is reset between cases; each one types its own text and queues its own Enter.
        runtime_.type(c.typed);
        runtime_.add_keys({rt::kEnterKey});
        fw::ask_next_step();
        EXPECT_EQ(fw::AINP, c.value);
        EXPECT_EQ(fw::DS2_s, c.typed);
        EXPECT_EQ(fw::GGY_s, rt::kEnterKey);
    }
}

}  // namespace
