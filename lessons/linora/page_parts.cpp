#include "lessons/linora/page_parts.h"

#include "framework/figures/figure_globals.h"
#include "framework/figures/figures.h"
#include "lessons/linora/linora_globals.h"

namespace linora {
using namespace fw;

void outline_points(Num first, Num count) {
    counted_loop(A1, 1, count, [first] {
        R1A(1, A1) = GY5(first + A1 - 1);
        R1A(2, A1) = t0014(first + A1 - 1);
    });
    HABA = count;
    XW = 5;
    NO = 0;
    ZX1_s.clear();
    draw_polygon();
}

void proportion_definition_row(Num gap) {
    new_row(0, gap, "① yがxの関数で、");
    same_row(5, "y=ax");
    same_row(0, "と表されるとき、");
    same_row(5, "yはxに比例する");
    same_row(0, "という。");
}

void constant_name_row(Num gap) {
    new_row(0, gap, "② ");
    same_row(3, "y=ax");
    same_row(0, "の");
    same_row(3, "a");
    same_row(0, "を");
}

void constant_named() {
    same_row(5, "比例定数");
    same_row(0, "という。");
}

void doubling_row(Num gap) {
    new_row(0, gap, "③ xの値が");
    same_row(3, "2倍、3倍…");
    same_row(0, "になると、yの値も");
    same_row(3, "2倍、3倍…");
    same_row(0, "…になる。");
}

void quotient_row(Num gap) {
    new_row(0, gap, "④ x≠0のとき、");
    same_row(3, "ﾀy/xﾀ");
    same_row(0, "の値は");
    same_row(5, "一定で、比例定数");
    same_row(0, "になる。　");
    same_row(5, "ﾀy/xﾀ=a");
}

}  // namespace linora
