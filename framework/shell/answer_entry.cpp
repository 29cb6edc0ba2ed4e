#include "framework/shell/answer_entry.h"

#include <limits>

#include "framework/core/text_ops.h"
#include "framework/globals.h"
#include "framework/runtime/runtime.h"
#include "framework/text/plain_text.h"

namespace fw {
namespace {

// A zero or empty denominator must give an infinite or undefined value, which lies in no range
// of choices, so the quotient relies on IEEE division instead of a checked one.
static_assert(std::numeric_limits<Num>::is_iec559);

constexpr int kCursorShown = 5;
constexpr int kCursorHidden = 15;
constexpr int kEchoColour = 5;
constexpr int kFieldCharacters = 10;

// Erases a rectangle given by its top-left corner and its size, drawn white on white.
void erase_area(Num x, Num y, Num width, Num height) {
    rt::runtime().filled_box(x, y, x + width, y + height, 15, 15);
}

// The cursor: a dot in the middle of the cell where the next character will be echoed.
void draw_cursor(int colour) { rt::runtime().circle(GX0 + 8, GX2 + 8, 4, colour, 1, true); }

// The cursor blinks in a real window: in the hidden half of its period it is drawn white.
void show_cursor() {
    draw_cursor(rt::runtime().cursor_phase_visible() ? kCursorShown : kCursorHidden);
}

void hide_cursor() { draw_cursor(kCursorHidden); }

// Backspace and the key of code 12 clear the whole text, not only its last character.
bool is_clearing_key(const Text& key) { return key == rt::kBackspaceKey || key == rt::kClearKey; }

// The keys that the field takes are those between "-" and "9" in code order: "-", ".", "/" and
// the digits. Bytes compare unsigned, so every two-byte character lies above "9".
bool is_answer_key(const Text& key) { return key >= "-" && key <= "9"; }

void clear_field() {
    erase_area(Y5, Y6 - 8, 192, 30);
    DS2_s.clear();
    GX0 = Y5;
    GX2 = Y6;
}

// Echoes an accepted key in its full-width form at the field pen and moves the pen after it.
void echo_key() {
    YMOTO = kEchoColour;
    A_s = GGY_s;
    DSM1 = GX0;
    DSM2 = GX2;
    draw_plain_string();
    GX0 = DS4;
    DS2_s += GGY_s;
}

// Draws the prompt in KKAI_s from the pen already set, then reads and parses one answer.
void prompt_and_read() {
    draw_plain_text();
    read_answer();
    parse_answer();
}

}  // namespace

void ask_number() {
    YMOTO = 5;
    // Right-aligned at 16 px a character, so the prompt ends 80 px left of the field.
    DSM1 = Y5 - static_cast<Num>(16 * (char_count(KKAI_s) + 5));
    DSM2 = Y6;
    prompt_and_read();
}

void ask_number_bottom() {
    YMOTO = 0;
    DSM1 = 16;
    DSM2 = 666;
    prompt_and_read();
}

void read_answer() {
    GX0 = Y5;
    GX2 = Y6;
    DS2_s.clear();
    YMOTO = 0;
    DSM1 = GX0 - 48;
    DSM2 = GX2;
    KKAI_s = "入力";
    draw_plain_text();
    answer_key_loop();
    erase_area(Y5 - 48, Y6 - 8, 240, 30);
}

void answer_key_loop() {
    for (;;) {
        show_cursor();
        GGY_s = rt::runtime().poll_key();
        if (GGY_s.empty()) {
            hide_cursor();
        } else if (is_clearing_key(GGY_s) || char_count(DS2_s) >= kFieldCharacters) {
            // A full field is cleared by the next key, whatever it is, and that key is lost.
            clear_field();
        } else if (GGY_s == rt::kEnterKey) {
            hide_cursor();
            return;
        } else if (is_answer_key(GGY_s)) {
            hide_cursor();
            echo_key();
        }
        // Any other key is ignored; the cursor is drawn again where it stands.
    }
}

void parse_answer() {
    N1 = static_cast<Num>(char_count(DS2_s));
    SOSU = static_cast<Num>(char_find(DS2_s, "/"));
    if (SOSU == 0) {
        AINP = text_value(DS2_s);
        return;
    }
    const int slash = static_cast<int>(SOSU);
    A_s = char_left(DS2_s, slash - 1);
    // The denominator keeps any further "/": the text is split at the first one only.
    LT_s = char_right(DS2_s, static_cast<int>(N1) - slash);
    // 1/0 and 5/ give an infinity and 0/0 an undefined value (NaN), which lie in no range of
    // choices. NaN fails every comparison, so a caller must test that the value lies inside
    // its range (AINP >= 1 and AINP <= last), not that it lies outside. Nothing here makes the
    // value whole: that would turn it into an error.
    AINP = text_value(A_s) / text_value(LT_s);
}

void erase_prompt_row() { erase_area(Y5 - 640, Y6 - 8, 1056, 50); }

void erase_bottom_row() { rt::runtime().filled_box(0, 657, 992, 720, 15, 15); }

}  // namespace fw
