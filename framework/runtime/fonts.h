#pragma once
// The faces behind the font names that the programs select, and the rule that sizes glyphs.
//
// Sizing rule: a text drawn at font size s with the scale pair (h, v) is set in a glyph em of
// s * h * width_factor pixels across and s * v pixels down. The em box hangs from the text's
// position: its top edge is at y and the baseline lies baseline * (s * v) below it, so a text
// of one font at one scale always occupies the same rows whatever its content.
// With IPA Gothic at size 16 and scale (3, 3) a half-width digit is 24 px wide in a 48 px em,
// which the glyph renderer's advance of 27 spaces evenly, and its ink spans about 3 to 40 px
// below the pen: the minus bar at 20 and the plus bar at 22 cross its middle, and the radical
// sign, from 4 above the pen down to the foot of its V at 40, encloses it. The same baseline
// puts a fraction's digits (scale (4, 2)) 0 to 26 px below their row, clear of the bar.
// The serif's baseline is set so that the italic letters, drawn from above the row at their
// own scales, end within a pixel or two of the digits' baseline inside and outside fractions;
// its narrow width keeps them within their advances (27, or 32 in a fraction). The script l
// is about 21 px wide, within its advance of 32.
#include <string>

namespace rt {

struct FontFace {
    const char* family;       // fontconfig family
    const char* package;      // the Debian package that installs it
    double width_factor;      // across/down ratio of the em
    double baseline;          // baseline below the em top, as a fraction of the em height
    bool script_small_l;      // draws "l" as the script small l
};

// The face for a font name as the programs write it (cp932): the Gothic names, "Times New
// Roman" and "MT Extra"; any other name gets the Gothic face.
const FontFace& face_for(const std::string& cp932_name);

// Empty when every face is installed; otherwise one sentence naming the missing font and the
// Debian package to install.
std::string missing_font_message();

}  // namespace rt
