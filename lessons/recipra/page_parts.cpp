#include "lessons/recipra/page_parts.h"

#include "framework/shell/key_waits.h"
#include "framework/text/plain_text.h"
#include "lessons/recipra/recipra_globals.h"

namespace recipra {

using namespace fw;

Text shown_number(Num value) {
    A_s = number_text(value);
    strip_spaces();
    return A_s;
}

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

}  // namespace recipra
