/*
 * Defines the lesson's globals; set_linora_state gives GY4 its start-up 23, and
 * reset_linora_globals zeroes these globals and the graph sections' ones.
 */
#include "lessons/linora/linora_globals.h"

#include "lessons/linora/graph_section_globals.h"

namespace linora {

Num GY4;
Num ZY1;
Num II;
Num XG;
Num GY2;

void set_linora_state() { GY4 = 23; }

void reset_linora_globals() {
    GY4 = 0;
    ZY1 = 0;
    II = 0;
    XG = 0;
    GY2 = 0;
    reset_graph_section_globals();
}

}  // namespace linora
