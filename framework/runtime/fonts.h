#pragma once
// The faces behind the font names that the programs select, and the rule that sizes glyphs.
//
// Sizing rule: a text drawn at font size s with the scale pair (h, v) stands in a cell of
// s * v pixels down: the face's ascent plus its descent, both read from the font file. The
// cell hangs from the text's position, so the baseline lies the face's ascent below y, and a
// text of one face at one size and scale always occupies the same rows whatever its content.
// Across, the em is the em down times h / v times the face's glyph width.
//
// The Gothic's ascent and descent make up its em, so at size 16 and scale (3, 3) a half-width
// digit has a 24 px cell, which the glyph renderer's advance of 27 spaces evenly. Its glyphs
// are drawn at nine tenths of their cell's width, centred in it, so that ink keeps clear of
// the cell's edges: a label written at an axis keeps off the axis, a number in a table cell
// keeps off the frame. The digits' ink spans about 4 to 44 px below the pen: the minus bar at
// 20 and the plus bar at 22 cross it, and the radical sign, from 4 above the pen down to the
// foot of its V at 40, encloses it. The same rule puts a fraction's digits (scale (4, 2))
// about 3 to 30 px below their row, clear of the bar.
//
// The serif is only used for single italic letters. The formulas draw them at size 8 with
// tall scale pairs from above the row; the serif is never set at less than 11.2 px a scale
// unit, which puts those letters on the digits' baseline, in a row and in a fraction alike.
// Larger serif texts, such as the x of the axes, keep their size. Its narrow glyph width
// keeps the letters within their advances (27, or 32 in a fraction).
#include <string>

typedef struct _cairo_font_face cairo_font_face_t;

namespace rt {

struct PenState;

struct FontFace {
    const char* family;      // fontconfig family
    const char* package;     // the Debian package that installs it
    double glyph_width;      // glyph width across, as a fraction of the em the scale pair gives
    bool centred;            // each glyph keeps its full cell and is centred in it
    double minimum_size;     // smallest size in pixels a scale unit that the face is set at
    bool script_small_l;     // draws "l" as the script small l
};

// Where and how large the glyphs of one text are drawn.
struct TextSetting {
    const FontFace* face;
    cairo_font_face_t* cairo_face;  // the face file of the pen's weight and slant
    double em_across;               // pixels
    double em_down;                 // pixels
    double baseline;                // pixels below the text's top
};

// The face for a font name as the programs write it (cp932): the Gothic names, "Times New
// Roman" and "MT Extra"; any other name gets the Gothic face.
const FontFace& face_for(const std::string& cp932_name);

// The setting of a text in the pen's font at the scale pair (h, v).
TextSetting text_setting(const PenState& pen, int h, int v);

// Empty when every face is installed; otherwise one sentence naming the missing font and the
// Debian package to install.
std::string missing_font_message();

}  // namespace rt
