#pragma once
// Boxed prompts at the bottom left that pace the pages.
namespace fw {

void wait_key();             // "何かキーを押して下さい。" and one key of any kind
void bottom_message_wait();  // KKAI_s in a wider box, one key left in GGY_s
void ask_next_step();        // "次のステップは１を入力。" and an answer at the field

}  // namespace fw
