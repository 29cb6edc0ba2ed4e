#pragma once
// The glyph renderer: draws A_s glyph by glyph from the pen with the glyph-level markup.
//
// The text routines call draw_glyphs(), which runs the renderer in force: the framework's,
// unless a program has installed its own version at start-up. A program's version is usually
// the framework's rules with one rule more: draw_glyphs_with() runs the framework's rules
// with an extra rule, and glyph_text() draws as the framework's rules do.
namespace fw {

using GlyphRenderer = void (*)();

// A program's own glyph rule. It looks at the current character LT_s (after the symbol
// substitutions); when it takes the character it draws it with glyph_text(), moves the glyph
// pen TA6 on and returns true, and the overline step follows as for every drawn glyph.
// It is tried right after the rule for ".".
using GlyphRule = bool (*)();

// The framework's glyph renderer.
void draw_glyphs_standard();
// The framework's glyph renderer with one more rule (null: none).
void draw_glyphs_with(GlyphRule extra_rule);
// Draws LT_s with its top-left at (TA6 + dx, YT + dy), at the scale pair (h, v), in colour
// YMOTO and the font in force; nothing while a text is being measured.
void glyph_text(float dx, float dy, int h, int v);

// The glyph renderer that the text routines call.
void draw_glyphs();
// Installs a program's own glyph renderer; null puts the framework's back.
void install_glyph_renderer(GlyphRenderer renderer);

}  // namespace fw
