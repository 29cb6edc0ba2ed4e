#pragma once
// The answer field at (Y5, Y6): the only place where the student types.
namespace fw {

void ask_number();         // main menu: prompt KKAI_s right-aligned, then an entry
void ask_number_bottom();  // sub-menus: the page list KKAI_s at (16, 666), then an entry
void read_answer();        // one complete entry: label, key loop, erase
void answer_key_loop();    // cursor, echo, clear and Enter
void parse_answer();       // AINP from DS2_s, "/" read as a fraction
void erase_prompt_row();   // erases the main menu's prompt row
void erase_bottom_row();   // erases the bottom strip (0, 657) to (992, 720)

}  // namespace fw
