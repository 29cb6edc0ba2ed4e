#include "lessons/funcora/page_parts.h"

#include "framework/figures/figure_globals.h"
#include "framework/figures/figure_parts.h"
#include "framework/figures/figures.h"
#include "framework/runtime/runtime.h"
#include "framework/shell/page_text.h"

namespace funcora {

using namespace fw;

void open_page(Num width, Num height, Num margin, Num first_row, Num draw_width) {
    rt::Runtime& runtime = rt::runtime();
    runtime.filled_box(0, 0, width, height, 15, 15);
    B1 = margin;
    B2 = first_row;
    runtime.set_draw_width(draw_width);
}

void number_cell(Num x, Num y, const Text& number) { sized_table_cell(x, y, 38, 44, 4, 3, 13, number); }

void answer_heading(Num x, Num y, const Text& title, Num gap, const Text& number) {
    sized_table_cell(x, y, 360, 46, 3, 13, 0, title);
    number_cell(DSM1 + gap, y, number);
}

void check_heading(const Text& number) { answer_heading(40, 30, "学びをたしかめよう", 40, number); }

void master_heading(Num x, Num y, const Text& number) { answer_heading(x, y, "学びを身につけよう", 30, number); }

void two_line_cell(Num x, Num y, Num width, Num height, Num fill, const Text& upper, const Text& lower) {
    DSM1 = x;
    DSM2 = y;
    TANI = width;
    X8 = height;
    NO = 3;
    TKAI2 = fill;
    YMOTO = 0;
    YY_s = upper;
    T_s = lower;
    draw_two_line_table_cell();
}

}  // namespace funcora
