#include "framework/text/plain_text.h"

#include "framework/core/text_ops.h"
#include "framework/globals.h"
#include "framework/runtime/runtime.h"
#include "framework/text/text_ink.h"

namespace fw {
namespace {

// The n-th byte of each half-width string has its full-width form as the n-th character of
// the string beside it. "A" becomes the Greek capital alpha and "x" the Greek small chi, as
// the lessons print them; the second blank of the symbols is never reached.
constexpr const char* kLetters = " XYABCDEFGHIJKLMNOPQRSTUVWZ";
constexpr const char* kLetterForms = "　ＸＹΑＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＺ";
constexpr const char* kSymbols =
    " 0123456789 */+-ﾀ=.?()!$@&'[]<>,%xyabcdefghijklmnopqrstuvw~:";
constexpr const char* kSymbolForms =
    "　０１２３４５６７８９　×÷＋－―＝．∽（）√≡±π∠≦≧＜＞，°χｙａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗ△：";

const Text kFullStop = "．";
constexpr float kCell = 16;

// Replaces LT_s by the character of forms at the byte position of LT_s in half_widths, when
// it is there; returns that position, 0 when it is not.
Num look_up(const Text& half_widths, const Text& forms) {
    const int position = byte_find(half_widths, LT_s);
    if (position > 0) LT_s = char_at(forms, position);
    return static_cast<Num>(position);
}

// Draws the character in LT_s in the cell at DS4 and moves DS4 to the next cell.
void draw_plain_char() {
    if (X1 != 1) {
        to_fullwidth_char();
    } else {
        X1 = 0;
    }
    // A character that stays half-width sits 4 px higher, level with the full-width ones.
    DS3 = LT_s.size() == 1 ? 4 : 0;
    // The full stop stands between two cells and takes none of its own.
    const bool full_stop = LT_s == kFullStop;
    if (full_stop) DS4 -= 4;
    ink_text(DS4, DSM2 - DS3, LT_s, 1, 1);
    if (full_stop) DS4 -= 12;
    DS4 += kCell;
}

}  // namespace

void strip_spaces() {
    R_s.clear();
    DBM1 = static_cast<Num>(A_s.size());
    A11 = DBM1;
    for (KB8 = 1; KB8 <= A11; ++KB8) {
        FDS1_s = byte_mid(A_s, static_cast<int>(KB8), 1);
        if (FDS1_s != " ") R_s += FDS1_s;
    }
    A_s = R_s;
}

void to_fullwidth_char() {
    NAGA_s = kLetters;
    KOSUU_s = kLetterForms;
    BAIY_s = kSymbols;
    CCC1_s = kSymbolForms;
    SOSU1 = look_up(NAGA_s, KOSUU_s);
    SOSU = look_up(BAIY_s, CCC1_s);
}

void draw_plain_string() {
    strip_spaces();
    X9 = static_cast<Num>(char_count(A_s));
    LE = X9;
    DS4 = DSM1;
    rt::runtime().set_font_bold(true);
    // An empty text still takes one (blank) cell.
    counted_loop(HENK, 1, LE, [] {
        LT_s = char_at(A_s, static_cast<int>(HENK));
        if (LT_s == "^") {
            X1 = 1;
        } else {
            draw_plain_char();
        }
    });
}

void draw_plain_text() {
    for (;;) {
        N1 = static_cast<Num>(char_count(KKAI_s));
        if (N1 == 0) return;
        A_s = char_left(KKAI_s, 1);
        KKAI_s = char_right(KKAI_s, static_cast<int>(N1) - 1);
        if (A_s == "^") {
            X1 = 1;
        } else {
            draw_plain_string();
            DSM1 = DS4;
        }
    }
}

}  // namespace fw
