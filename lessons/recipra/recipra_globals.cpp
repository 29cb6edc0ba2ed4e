#include "lessons/recipra/recipra_globals.h"

#include "framework/runtime/runtime.h"

namespace recipra {

Num SENTAKU;
Num XI2;
Num ZY1;

void reset_recipra_globals() {
    B1 = 0;
    B2 = 0;
    YI1 = 0;
    SENTAKU = 0;
    XI2 = 0;
    ZY1 = 0;
}

void start_page(Num width, Num height) {
    rt::Runtime& runtime = rt::runtime();
    runtime.filled_box(0, 0, width, height, 15, 15);
    B1 = 40;
    B2 = 30;
    runtime.set_draw_width(5);
}

}  // namespace recipra
