#include "framework/text/glyphs.h"

#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/text_ops.h"
#include "framework/globals.h"
#include "framework/runtime/runtime.h"
#include "framework/text/text_ink.h"

namespace fw {
namespace {

const Text kGothic = "ゴシック";
const Text kRadicalSign = "√";

GlyphRenderer installed_renderer = draw_glyphs_standard;

rt::Runtime& runtime() { return rt::runtime(); }

bool in_fraction() { return RTASKAI1 == 1; }

bool char_is_one_of(std::initializer_list<std::string_view> characters) {
    for (const std::string_view c : characters) {
        if (LT_s == c) return true;
    }
    return false;
}

// ASCII stand-ins for the mathematical symbols that the keyboard lacks.
void substitute_symbol() {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kSymbols = {{
        {"%", "°"}, {"*", "×"}, {"/", "÷"}, {"@", "±"}, {"!", "√"}}};
    for (const auto& [ascii, symbol] : kSymbols) {
        if (LT_s == ascii) LT_s = symbol;
    }
}

// A line from the pen offset (dx, dy) to (dx + ex, dy + ey).
void glyph_line(float dx, float dy, float ex, float ey) {
    ink_line(TA6 + dx, YT + dy, TA6 + dx + ex, YT + dy + ey);
}

void glyph_polyline(std::initializer_list<rt::Point> offsets, rt::PolyForm form) {
    std::vector<rt::Point> points;
    for (const rt::Point& offset : offsets) points.push_back({TA6 + offset.x, YT + offset.y});
    ink_polyline(points, form);
}

// The small radical sign; the overline that follows it starts at its right end.
void draw_radical_sign() {
    runtime().set_draw_width(3);
    if (in_fraction()) {
        glyph_polyline({{4, 24}, {8, 13}, {16, 29}, {24, -6}, {26, -6}}, rt::PolyForm::Open);
        TA6 += 26;
        P = 11;
    } else {
        glyph_polyline({{4, 36}, {8, 24}, {16, 40}, {24, -4}, {32, -4}}, rt::PolyForm::Open);
        TA6 += 28;
        P = 1;
    }
    AY = TA6;
}

// The parallelogram and trapezoid signs; an overline skips them and resumes after them.
void draw_four_sided_sign(std::initializer_list<rt::Point> corners) {
    runtime().set_draw_width(5);
    glyph_polyline(corners, rt::PolyForm::Closed);
    runtime().set_draw_width(3);
    TA6 += 36;
    AY = TA6;
}

// Markers and the signs drawn as figures; none of them takes the overline step.
bool take_marker_or_sign() {
    if (LT_s == "^") {
        X1 = 1;
    } else if (LT_s == "\\") {
        TBSIYAKX = 1;
    } else if (LT_s == "ﾝ") {
        P = 0;
    } else if (LT_s == kRadicalSign) {
        draw_radical_sign();
    } else if (LT_s == "&") {
        draw_four_sided_sign({{4, 40}, {25, 40}, {32, 8}, {11, 8}, {4, 40}});
    } else if (LT_s == "＃") {
        draw_four_sided_sign({{10, 8}, {4, 36}, {26, 36}, {32, 8}, {10, 8}});
    } else {
        return false;
    }
    return true;
}

// A glyph at font size 8 and scale (6, 3), raised by rise above the row.
void draw_small_glyph(float rise) {
    runtime().set_font_size(8);
    glyph_text(0, -rise, 6, 3);
    runtime().set_font_size(16);
    TA6 += 24;
}

// The apostrophe, the degree sign, tall parentheses, "=" and the raised glyphs.
bool take_punctuation_or_raised() {
    if (char_is_one_of({"'", "°"})) {
        glyph_text(0, 0, 3, 3);
        TA6 += 12;
    } else if (LT_s == "(" && AA1 == 1) {
        glyph_text(-4, -6, 3, 4);
        TA6 += 27;
    } else if (LT_s == ")" && AA1 == 1) {
        glyph_text(6, -6, 3, 4);
        TA6 += 27;
        AA1 = 0;
    } else if (LT_s == "=") {
        runtime().set_font_size(14);
        runtime().set_font_bold(true);
        glyph_text(4, 0, 3, 3);
        runtime().set_font_size(16);
        TA6 += 32;
    } else if (TBSIYAKX == 1) {
        draw_small_glyph(10);
        TBSIYAKX = 0;
    } else if (X1 == 1 && in_fraction()) {
        draw_small_glyph(4);
        X1 = 0;
    } else if (X1 == 1) {
        glyph_text(0, 0, 3, 2);
        TA6 += 24;
        X1 = 0;
    } else {
        return false;
    }
    return true;
}

// The italic letters a, x, c and the script letter l.
bool take_letter() {
    rt::Runtime& rt = runtime();
    if (char_is_one_of({"a", "x", "c"})) {
        rt.set_font_name("Times New Roman");
        rt.set_font_size(8);
        rt.set_font_italic(true);
        if (in_fraction()) {
            glyph_text(4, -16, 12, 5);
            TA6 += 32;
        } else {
            glyph_text(4, -22, 10, 7);
            TA6 += 27;
        }
        rt.set_font_name(kGothic);
        rt.set_font_size(16);
        rt.set_font_italic(false);
    } else if (LT_s == "l") {
        rt.set_font_name("MT Extra");
        rt.set_font_size(16);
        rt.set_font_bold(true);
        glyph_text(0, 0, 6, 3);
        rt.set_font_name(kGothic);
        rt.set_font_size(16);
        rt.set_font_bold(false);
        TA6 += 32;
    } else {
        return false;
    }
    return true;
}

// Minus and plus are drawn as bars so that they line up with the digits at either size.
bool take_minus_or_plus() {
    const bool plus = LT_s == "+";
    if (!plus && LT_s != "-") return false;
    runtime().set_draw_width(5);
    if (in_fraction()) {
        glyph_line(6, 14, 20, 0);
        if (plus) glyph_line(16, 4, 0, 20);
        TA6 += 32;
    } else if (plus) {
        glyph_line(4, 22, 19, 0);
        glyph_line(13, 10, 0, 24);
        TA6 += 27;
    } else {
        glyph_line(4, 20, 19, 0);
        TA6 += 27;
    }
    runtime().set_draw_width(3);
    return true;
}

// Every other character, by its width and by whether it stands in a fraction.
void draw_ordinary_glyph() {
    if (char_is_one_of({"×", "÷", "±"}) && !in_fraction()) {
        glyph_text(-4, 0, 2, 3);
        TA6 += 27;
    } else if (LT_s == " ") {
        TA6 += 27;
    } else if (ZX5 == 2 && in_fraction()) {
        runtime().set_font_size(11);
        glyph_text(0, 0, 3, 3);
        runtime().set_font_size(16);
        TA6 += 38;
    } else if (ZX5 == 2) {
        glyph_text(0, 0, 2, 3);
        TA6 += 34;
    } else if (in_fraction()) {
        glyph_text(0, 0, 4, 2);
        TA6 += 32;
    } else {
        glyph_text(0, 0, 3, 3);
        TA6 += 27;
    }
}

// Extends an open radical's overline to the pen, at the height of its sign's top; with no
// segment to draw the overline's start follows the pen.
void overline_step() {
    float rise = 0;
    if (P == 1) {
        rise = 4;
    } else if (P == 11) {
        rise = 6;
    } else if (P == 22 && !in_fraction()) {
        rise = 14;
    } else {
        AY = TA6;
        return;
    }
    runtime().set_draw_width(3);
    ink_line(AY, YT - rise, TA6, YT - rise);
}

void draw_character(GlyphRule extra_rule) {
    LT_s = char_at(AIDA_s, static_cast<int>(HENK));
    substitute_symbol();
    if (take_marker_or_sign()) return;
    ZX5 = static_cast<Num>(LT_s.size());
    if (LT_s == ".") {
        glyph_text(-3, 14, 3, 2);
        TA6 += 8;
    } else if (!(extra_rule && extra_rule()) && !take_punctuation_or_raised() && !take_letter() &&
               !take_minus_or_plus()) {
        draw_ordinary_glyph();
    }
    overline_step();
}

}  // namespace

void glyph_text(float dx, float dy, int h, int v) { ink_text(TA6 + dx, YT + dy, LT_s, h, v); }

void draw_glyphs_with(GlyphRule extra_rule) {
    rt::Runtime& rt = runtime();
    TA6 = DSM1;
    YT = DSM2;
    BB1 = rt.draw_width();
    AIDA_s = A_s;
    ZX12 = static_cast<Num>(char_count(AIDA_s));
    NAG = ZX12;
    rt.set_font_name(kGothic);
    rt.set_font_size(16);
    rt.set_font_bold(true);
    // An empty text still makes one pass, with an empty character.
    counted_loop(HENK, 1, NAG, [extra_rule] { draw_character(extra_rule); });
    DSM1 = TA6;
    DSM2 = YT;
    rt.set_font_bold(false);
    rt.set_draw_width(BB1);
}

void draw_glyphs_standard() { draw_glyphs_with(nullptr); }

void draw_glyphs() { installed_renderer(); }

void install_glyph_renderer(GlyphRenderer renderer) {
    installed_renderer = renderer ? renderer : draw_glyphs_standard;
}

}  // namespace fw
