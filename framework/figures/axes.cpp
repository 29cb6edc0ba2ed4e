// Coordinate axes: an optional grid with every fifth line bold and numbered, the two axes and
// the labels "x", "y" and "0"; they leave the origin and the frame for points and graphs.
#include <cmath>

#include "framework/core/text_ops.h"
#include "framework/figures/figure_globals.h"
#include "framework/figures/figure_lines.h"
#include "framework/figures/figures.h"
#include "framework/runtime/runtime.h"
#include "framework/text/number_texts.h"

namespace fw {
namespace {

const Text kGothic = "ゴシック";
const Text kSerif = "Times New Roman";
const Text kOriginLabel = "0";
const Text kYLabel = "y";
constexpr Num kDefaultLeft = 640;
constexpr Num kDefaultTop = 180;
constexpr int kLineColour = 0;
constexpr int kBoldLineColour = 1;
constexpr int kTextColour = 0;

// A step of 0 counts as 1 and a negative one as its magnitude.
Num usable_step(Num step) { return step == 0 ? 1 : std::fabs(step); }

// Writes a scale text at scale (2, 1) in the text colour; an empty text draws nothing.
void write_scale_text(Num x, Num y, const Text& text) {
    if (!text.empty()) rt::runtime().text(x, y, text, 2, 1, kTextColour);
}

// The index text of a bold line, none at the origin or when the numbers are switched off.
// It is the grid index, not its value: pages whose steps are not 1 switch these numbers off
// and write the values with draw_axis_numbers.
Text index_label(Num index) {
    KKAI_s = printable_number(index);
    if (index == 0 || N == -1) KKAI_s.clear();
    YMOTO = 0;
    return KKAI_s;
}

Num text_length(const Text& text) { return static_cast<Num>(char_count(text)); }

void draw_grid_and_numbers() {
    rt::Runtime& page = rt::runtime();
    // The thin lines lie half a pixel before their index; the bold ones and the axes on it.
    counted_loop(A1, JJ, YI2, [&] {
        const Num x = TATE + CCC2 * A1 - 0.5f;
        page.set_draw_width(1);
        page.line(x, XI0, x, XI1, kLineColour);
    });
    counted_loop(A1, B4, X_axes, [&] {
        const Num y = t0001 - CCC2 * A1 - 0.5f;
        page.line(GY0, y, GY1, y, kLineColour);
    });
    counted_loop(A1, JJ, YI2, [&] {
        if (!is_fifth_line(A1)) return;
        const Num x = TATE + CCC2 * A1;
        page.set_draw_width(3);
        page.line(x, XI0, x, XI1, kBoldLineColour);
        const Text label = index_label(A1);
        write_scale_text(x - XW * text_length(label) / 2, t0001, label);
    });
    counted_loop(A1, B4, X_axes, [&] {
        if (!is_fifth_line(A1)) return;
        const Num y = t0001 - CCC2 * A1;
        page.set_draw_width(3);
        page.line(GY0, y, GY1, y, kBoldLineColour);
        const Text label = index_label(A1);
        write_scale_text(TATE - XW * text_length(label), y - XW / 2 - 4, label);
    });
}

void draw_axis_lines_and_letters() {
    rt::Runtime& page = rt::runtime();
    page.set_draw_width(4);
    page.line(TATE, XI0, TATE, XI1, kLineColour);
    page.set_draw_width(4);
    page.line(GY0, t0001, GY1, t0001, kLineColour);

    page.set_font_bold(true);
    page.set_font_name(kSerif);
    page.set_font_size(XW * 0.8f);
    page.set_font_italic(true);
    YMOTO = 0;
    page.text(GY1 - 0.8f * XW, t0001 - 1.5f * XW, "x", 3, 2, kTextColour);

    page.set_font_name(kGothic);
    page.set_font_size(XW);
    page.set_font_italic(false);
    KKAI_s = kOriginLabel;
    write_scale_text(TATE - XW, t0001, KKAI_s);
    KKAI_s = kYLabel;
    DSM1 = TATE;
    DSM2 = XI0 - XW / 2;
    write_scale_text(DSM1, DSM2, KKAI_s);
}

// Puts the value of an axis index in HHP, HH1, P1_s and P2_s: its whole part with the sign and
// its first decimal digit.
void split_axis_value(Num value) {
    const Num magnitude = std::fabs(value);
    HHP = int_part(magnitude);
    // The digit is truncated, not rounded (2.3 can read 2.2); every page uses whole values.
    HH1 = int_part(10 * magnitude) - 10 * HHP;
    const Text whole = printable_number(HHP);
    P1_s = value < 0 ? "-" + whole : whole;
    P2_s = printable_number(HH1);
}

// Writes the value of the last split at a non-zero fifth index: the whole part alone, or the
// whole part and the digit as one text with a point drawn between them. The text's top-left x
// is given for its length; the point stands 4 px below the text's top, 6 px left of the seam.
template <class LeftOf>
void write_axis_value(Num index, LeftOf left_of, Num top) {
    if (index == 0 || !is_fifth_line(index)) return;
    YMOTO = 0;
    KKAI_s = HH1 == 0 ? P1_s : P1_s + P2_s;
    const Num left = left_of(text_length(KKAI_s));
    write_scale_text(left, top, KKAI_s);
    if (HH1 != 0) write_scale_text(left + XW * text_length(P1_s) - 6, top + 4, ".");
}

}  // namespace

void draw_axes() {
    rt::Runtime& page = rt::runtime();
    BB1 = page.draw_width();
    R1B_axes = usable_step(R1B_axes);
    RTASKAI2 = usable_step(RTASKAI2);
    JJ = JJ / R1B_axes;
    YI2 = YI2 / R1B_axes;
    B4 = B4 / RTASKAI2;
    X_axes = X_axes / RTASKAI2;
    if (A41 == 0 && I_axes == 0) {
        A41 = kDefaultLeft;
        I_axes = kDefaultTop;
    }
    // |JJ|: a range that does not hold 0 gets a frame that misses it; every page's holds 0.
    TATE = A41 + CCC2 * std::fabs(JJ);
    t0001 = I_axes + CCC2 * X_axes;
    GY0 = A41;
    XI0 = I_axes;
    GY1 = TATE + CCC2 * YI2;
    XI1 = t0001 + CCC2 * std::fabs(B4);
    XW = CCC2 < 40 ? 26 : 30;
    page.set_font_size(XW);
    if (NO != 0) draw_grid_and_numbers();
    draw_axis_lines_and_letters();
    page.set_font_bold(false);
    page.set_font_size(16);
    page.set_draw_width(BB1);
    N = 0;
}

void draw_axis_numbers() {
    rt::runtime().set_font_size(XW);
    counted_loop(A1, JJ, YI2, [] {
        split_axis_value(A1 * R1B_axes);
        const Num x = TATE + CCC2 * A1;
        write_axis_value(A1, [x](Num length) { return x - XW * length / 2; }, t0001 + 4);
    });
    counted_loop(A1, B4, X_axes, [] {
        split_axis_value(A1 * RTASKAI2);
        write_axis_value(A1, [](Num length) { return TATE - XW * length; },
                         t0001 - CCC2 * A1 - XW / 2);
    });
    rt::runtime().set_font_size(16);
}

}  // namespace fw
