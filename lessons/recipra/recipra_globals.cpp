/*
 * Storage for the lesson's page globals, which reset_recipra_globals sets to zero.
 */
#include "lessons/recipra/recipra_globals.h"

namespace recipra {

Num II;
Num SENTAKU;
Num XI2;
Num ZY1;
Num NAGASA;

void reset_recipra_globals() {
    II = 0;
    SENTAKU = 0;
    XI2 = 0;
    ZY1 = 0;
    NAGASA = 0;
}

}  // namespace recipra
