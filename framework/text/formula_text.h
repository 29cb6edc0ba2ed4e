#pragma once
// The formula text renderer: draws KKAI_s at the pen (DSM1, DSM2) in colour YMOTO with its
// markup (stacked fractions, the large radical, superscripts) and leaves the pen after it.
namespace fw {

void draw_text();
// The advance that draw_text would give A_s, in BAI. The text is laid out without ink; the
// pen and A_s are left unchanged and every flag as drawing the text would leave it.
void measure_text();

}  // namespace fw
