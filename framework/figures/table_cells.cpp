// Framed table cells with one centred text (or two), drawn one after another along a row.
#include <algorithm>

#include "framework/figures/figure_globals.h"
#include "framework/figures/figure_text.h"
#include "framework/figures/figures.h"
#include "framework/runtime/runtime.h"

namespace fw {
namespace {

// Height of the box of a plain text row, and of a row whose text holds a stacked fraction.
constexpr Num kPlainRowHeight = 44;
constexpr Num kFractionRowHeight = 50;

// Offset that centres the measured text (BAI) in the cell; a wider text starts at the left edge.
Num centring_offset() { return std::max<Num>((TANI - BAI) / 2, 0); }

// Top of a text row placed in a box of the given height.
Num row_top(Num top, Num box_height, bool fraction) {
    return top + int_part((box_height - (fraction ? kFractionRowHeight : kPlainRowHeight)) / 2);
}

void draw_cell_box(Num left, Num top, Num bottom) {
    rt::runtime().filled_box(left, top, left + TANI, bottom, whole_number(NO), whole_number(TKAI2));
}

}  // namespace

void draw_table_cell() {
    const Num left = DSM1;
    const Num top = DSM2;
    const Text text = A_s;
    const bool fraction = holds_fraction(text);
    measure_for_drawing(text);
    const Num offset = centring_offset();
    draw_cell_box(left, top, top + X8);
    draw_text_at(left + offset, row_top(top, X8, fraction), text);
    DSM1 = left + TANI;
    DSM2 = top;
}

void draw_two_line_table_cell() {
    const Num left = DSM1;
    const Num top = DSM2;
    const Num half_height = X8 / 2;

    const bool upper_fraction = holds_fraction(YY_s);
    measure_for_drawing(YY_s);
    const Num upper_offset = centring_offset();
    Num upper_top = row_top(top, half_height, upper_fraction);
    draw_cell_box(left, top, top + X8);
    if (T_s.empty()) upper_top += 25;  // a single line is lowered towards the middle
    draw_text_at(left + upper_offset, upper_top, YY_s);

    const bool lower_fraction = holds_fraction(T_s);
    measure_for_drawing(T_s);
    const Num lower_offset = centring_offset();
    const Num lower_top =
        row_top(top + (lower_fraction ? kFractionRowHeight : kPlainRowHeight), half_height, lower_fraction);
    draw_text_at(left + lower_offset, lower_top, T_s);

    DSM1 = left + TANI;
    DSM2 = top;
}

void draw_table_cell_around_text() {
    const Num left = DSM1;
    const Num text_top = DSM2;
    const Text text = A_s;
    measure_for_drawing(text);
    const Num offset = centring_offset();
    const Num above = int_part((X8 - kPlainRowHeight) / 2);
    draw_cell_box(left, text_top - above, text_top + X8 - above);
    draw_text_at(left + offset, text_top, text);  // no fraction rule: the text keeps the row
    DSM1 = left + TANI;
    DSM2 = text_top;
}

}  // namespace fw
