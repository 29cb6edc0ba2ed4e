/*
 * Each property row starts with new_row at the left margin and goes on with same_row pieces, so
 * pieces never wrap on their own. Property ② is split across two calls: constant_name_row stops
 * mid-sentence.
 */
#include "lessons/linora/page_parts.h"

#include "lessons/linora/linora_globals.h"

namespace linora {
using namespace fw;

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

// Writes no new row, so it must come straight after constant_name_row for the sentence to read as
// one.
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
