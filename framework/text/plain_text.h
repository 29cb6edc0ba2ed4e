#pragma once
// Character tables and plain text: the shell's fixed texts in full-width forms at 16 px a cell.
namespace fw {

void strip_spaces();       // removes every half-width blank from A_s
void to_fullwidth_char();  // replaces the character in LT_s by its full-width form
void draw_plain_string();  // draws A_s from the pen; leaves the pen's x in DS4
void draw_plain_text();    // draws KKAI_s from the pen and advances DSM1

}  // namespace fw
