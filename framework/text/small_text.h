#pragma once
// Small labels of figures: drawn and measured without the formula renderer.
//
// The small-label renderer in force is the framework's unless a program has installed its
// own. A program's version is usually the framework's rules with one rule tried first:
// draw_small_text_with() runs them so, and small_label_text() draws as they do.
namespace fw {

using SmallLabelRenderer = void (*)();

// A program's own small-label rule. It looks at the current character A_s; when it takes the
// character it draws it with small_label_text(), moves DSM1 on and returns true.
using SmallLabelRule = bool (*)();

// The framework's small-label renderer: draws KKAI_s from the pen (DSM1, DSM2) in colour YMOTO.
void draw_small_text_standard();
// The framework's small-label renderer with one rule tried before its own (null: none).
void draw_small_text_with(SmallLabelRule first_rule);
// Draws A_s with its top-left at (DSM1 + dx, DSM2 + dy), at the scale pair (h, v), in colour
// YMOTO; nothing while a label is being measured.
void small_label_text(float dx, float dy, int h, int v);

// The small-label renderer in force.
void draw_small_text();
// Installs a program's own small-label renderer; null puts the framework's back.
void install_small_label_renderer(SmallLabelRenderer renderer);

// The width in BAI of A_s as the small-label renderer in force draws it; the pen is kept.
void measure_small_text();

}  // namespace fw
