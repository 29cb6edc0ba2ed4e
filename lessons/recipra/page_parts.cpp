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

}  // namespace recipra
