#pragma once
// Globals that only the coordinate, graph, table-formula-graph and exercise sections use. These
// sections also use two of the lesson's shared globals (linora_globals.h): GY2, the column of
// the step arc being drawn, and II, the left x of the graph drill's summary rows.
#include "framework/globals.h"

namespace linora {

using fw::Num;
using fw::Text;

// The quadrant of the last random point that the point quiz recorded (1 to 4); 0 at start-up.
// It outlives the page: the next point, in either drill and on later visits, avoids it.
extern Num AAAY;
extern Num NAGASA;  // point quiz: size of x, 1 to 5; graph drill: the sign coin, 0 or 1
extern Num N3;      // point quiz: size of y, 1 to 5
extern Text BB2_s;  // the quiz point's coordinates as "(x,y)"

// Puts every global of this header back to 0 or the empty text.
void reset_graph_section_globals();

}  // namespace linora
