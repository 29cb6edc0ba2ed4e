#include "lessons/recipra/page_parts.h"

#include "framework/figures/figure_globals.h"
#include "framework/figures/figures.h"
#include "framework/shell/key_waits.h"
#include "framework/text/number_texts.h"
#include "lessons/recipra/recipra_globals.h"

namespace recipra {

using namespace fw;

void constant_definition(Num gap) {
    new_row(0, gap, "② ");
    same_row(3, "y=ﾀa/xﾀ");
    same_row(0, "の");
    same_row(3, "a");
    same_row(0, "を");
    wait_key();
    same_row(5, "比例定数");
    same_row(0, "という。");
}

Text inverse_value_text(Num a, Num x) {
    if (x == 0) return "*";
    return printable_number(divide(a, x));
}

void draw_square_axes(Num left, Num top, Num extent, Num unit, Num grid) {
    A41 = left;
    I_axes = top;
    JJ = -extent;
    YI2 = extent;
    B4 = -extent;
    X_axes = extent;
    CCC2 = unit;
    NO = grid;
    draw_axes();
}

void draw_graph(Num kind, Num c, Num term, Num colour, const Text& label, Num dx, Num dy) {
    Y_graph = kind;
    C = c;
    YOKO = term;
    TKAI2 = colour;
    ZX1_s = label;
    JYOU = dx;
    AINP_label = dy;
    draw_function_graph();
}

void draw_point(Num x, Num y, Num radius, Num colour, const Text& label, Num dx, Num dy) {
    KAKUDAI = x;
    N2 = y;
    GX1 = radius;
    TKAI2 = colour;
    ZX1_s = label;
    JYOU = dx;
    AINP_label = dy;
    plot_point();
}

}  // namespace recipra
