#include "framework/shell/key_waits.h"

#include "framework/globals.h"
#include "framework/runtime/runtime.h"
#include "framework/shell/answer_entry.h"
#include "framework/text/plain_text.h"

namespace fw {
namespace {

struct Corners {
    Num x1, y1, x2, y2;
};

constexpr int kPromptOutline = 13;
constexpr int kPromptTextColour = 9;

// The step pause box and the wider message box share the row of the bottom strip.
constexpr Corners kStepPauseBox{96, 657, 400, 693};
constexpr Corners kStepPauseErase{0, 657, 400, 693};
constexpr Corners kMessageBox{16, 657, 16 + 480, 657 + 36};
constexpr Corners kBottomStrip{0, 657, 992, 720};
// The next-step box sits just above the strip, level with the answer field.
constexpr Corners kNextStepBox{96, 639, 400, 675};

void erase(const Corners& area) {
    rt::runtime().filled_box(area.x1, area.y1, area.x2, area.y2, 15, 15);
}

// Draws a prompt box and the text KKAI_s in it, its first character's top-left at (x, y).
void show_prompt(const Corners& box, int fill, Num x, Num y) {
    rt::runtime().filled_box(box.x1, box.y1, box.x2, box.y2, kPromptOutline, fill);
    YMOTO = kPromptTextColour;
    DSM1 = x;
    DSM2 = y;
    draw_plain_text();
}

// Shows KKAI_s in a box, waits for one key of any kind into GGY_s and erases the area given;
// the caller's text colour and draw width are in force again afterwards.
void boxed_key_wait(const Corners& box, Num text_x, const Corners& erased) {
    HENK2 = YMOTO;
    const float caller_width = rt::runtime().draw_width();
    rt::runtime().set_draw_width(3);
    show_prompt(box, 4, text_x, 666);
    do {
        GGY_s = rt::runtime().poll_key();
    } while (GGY_s.empty());
    erase(erased);
    YMOTO = HENK2;
    rt::runtime().set_draw_width(caller_width);
}

}  // namespace

// The erase reaches x = 0, left of the box, so it also clears whatever the page drew there.
void wait_key() {
    KKAI_s = "何かキーを押して下さい。";
    boxed_key_wait(kStepPauseBox, 128, kStepPauseErase);
}

void bottom_message_wait() { boxed_key_wait(kMessageBox, 48, kBottomStrip); }

// Unlike the other waits this one leaves the text colour as the entry left it.
void ask_next_step() {
    const float caller_width = rt::runtime().draw_width();
    rt::runtime().set_draw_width(2);
    KKAI_s = "次のステップは１を入力。";
    show_prompt(kNextStepBox, 12, 128, 648);
    read_answer();
    parse_answer();
    erase({Y5 - 48, Y6 - 9, Y5 - 48 + 160, Y6 - 9 + 27});
    erase(kNextStepBox);
    rt::runtime().set_draw_width(caller_width);
}

}  // namespace fw
