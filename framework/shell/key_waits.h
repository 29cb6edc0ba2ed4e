#pragma once
// Boxed prompts at the bottom left that pace the pages.
#include "framework/globals.h"

namespace fw {

void wait_key();             // "何かキーを押して下さい。" and one key of any kind
void bottom_message_wait();  // KKAI_s in a wider box, one key left in GGY_s
void ask_next_step();        // "次のステップは１を入力。" and an answer at the field


// Runs `step` until the student answers 1 at the next-step prompt that the step asks last. The
// answer is set to 3 first, so the step always runs at least once.
template <class Step>
void repeat_until_next_step(Step step) {
    AINP = 3;
    while (AINP != 1) step();
}

}  // namespace fw
