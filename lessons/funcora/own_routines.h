#pragma once
// funcora's own versions of two framework routines, installed at start-up through the
// framework's seams so that the framework's text and figure routines call them.
namespace funcora {

// The framework's glyph renderer with one rule more: the half-width sound marks "ﾞ" and "ﾟ"
// are drawn closed up against the character before them, 3 px left of the pen at scale (3, 3),
// and advance the pen by 8 (inside a fraction too).
void draw_glyphs();

// The framework's function-graph drawer with the sample count GGY: GGY > 0 steps (at most
// 9999, the framework's bound on a loop's passes less one), else the framework's 5000; GGY is 0 again after every graph.
void draw_function_graph();

}  // namespace funcora
