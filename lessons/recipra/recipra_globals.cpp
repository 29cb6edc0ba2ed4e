#include "lessons/recipra/recipra_globals.h"

namespace recipra {

Num SENTAKU;
Num XI2;
Num ZY1;

void reset_recipra_globals() {
    SENTAKU = 0;
    XI2 = 0;
    ZY1 = 0;
}

}  // namespace recipra
