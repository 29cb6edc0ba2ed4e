#pragma once
// The faces behind the font names that the programs select, and the rule that sizes glyphs.
//
// Sizing rule: a text drawn at font size s with the scale pair (h, v) has a cell of s * v
// pixels down and, for a glyph one em wide, s * h across. The cell down holds the face's
// ascent plus its descent, both read from the font file, so the cell's baseline lies the
// face's share of ascent below the text's position, and a text of one face at one size and
// scale always occupies the same rows whatever its content. The glyphs are drawn at the
// face's fraction of the cell across and down.
//
// The Gothic's glyphs take nine tenths of their cell, hanging from its top and centred across,
// so that their ink keeps off the cell's edges: a label written at an axis stays off the axis,
// a number in a table cell off its frame. Its ascent and descent make up its em, so at size 16
// and scale (3, 3) a half-width digit has a cell 24 px wide, which the glyph renderer's
// advance of 27 spaces evenly, and its ink spans about 3 to 40 px below the pen: the minus bar
// at 20 and the plus bar at 22 cross its middle, and the radical sign, from 4 above the pen
// down to the foot of its V at 40, encloses it. The same rule puts a fraction's digits (scale
// (4, 2)) about 2 to 27 px below their row, clear of the bar.
//
// The serif is only used for single italic letters. The formulas draw them at size 8 with
// tall scale pairs from above the row; the serif's cell is never less than 10.45 px a scale
// unit, which puts its baseline on the digits' baseline, in a row and in a fraction alike;
// larger serif texts, such as the x of the axes, keep their size. The letters stand on that
// baseline at four fifths of the cell's em, as tall as the Gothic's small letters, and their
// narrow width keeps them within their advances (27, or 32 in a fraction).
#include <string>

typedef struct _cairo_font_face cairo_font_face_t;

namespace rt {

struct PenState;

struct FontFace {
    const char* family;      // fontconfig family
    const char* package;     // the Debian package that installs it
    double glyph_width;      // a glyph's width, as a fraction of its cell's
    double glyph_height;     // a glyph's height, as a fraction of its cell's
    bool centred;            // each glyph is centred across its cell
    bool hangs_from_top;     // smaller glyphs hang from the cell's top (their baseline rises
                             // with them), or else stand on the cell's baseline
    double minimum_size;     // smallest size in pixels a scale unit that the face is set at
    bool script_small_l;     // draws "l" as the script small l
};

// Where and how large the glyphs of one text are drawn.
struct TextSetting {
    const FontFace* face;
    cairo_font_face_t* cairo_face;  // the face file of the pen's weight and slant
    double em_across;               // the glyphs' em, pixels
    double em_down;                 // the glyphs' em, pixels
    double baseline;                // pixels below the text's top
};

// The face for a font name as the programs write it (cp932): the Gothic names, "Times New
// Roman" and "MT Extra"; any other name gets the Gothic face.
const FontFace& face_for(const std::string& cp932_name);

// The setting of a text in the pen's font at the scale pair (h, v).
TextSetting text_setting(const PenState& pen, int h, int v);

// Empty when every face is installed; otherwise one sentence naming every missing font and the
// command that installs their Debian packages, through sudo or, for a user without it, su.
std::string missing_font_message();

}  // namespace rt
