/*
 * Defines the graph sections' globals and resets them to 0 and the empty text.
 */
#include "lessons/linora/graph_section_globals.h"

namespace linora {

Num AAAY;
Num NAGASA;
Num N3;
Text BB2_s;

void reset_graph_section_globals() {
    AAAY = 0;
    NAGASA = 0;
    N3 = 0;
    BB2_s.clear();
}

}  // namespace linora
