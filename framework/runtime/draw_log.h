#pragma once
// A record of every drawing call with its arguments, for tests to assert on.
#include <iosfwd>
#include <string>
#include <vector>

#include "framework/runtime/page.h"

namespace rt {

// Circles is one entry of the repaint record for round circles painted together (their
// centres in points); the log keeps them as one Circle each.
enum class DrawKind { Text, Line, Box, FilledBox, Circle, Circles, Arc, Sector, Polyline, ClearWindow, Pause };

struct DrawCall {
    DrawKind kind;
    // Text: x, y of the top-left; lines and boxes: the two corners; circles and arcs: centre,
    // radius in x2; arcs: start and end angle in a, b; pause: the count of units in x1;
    // Circles: the centres in points, the radius in x2.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float a = 0, b = 0;
    float aspect = 1;
    std::string text{};  // cp932
    int h = 0, v = 0;
    int colour = 0;
    int fill = -1;  // fill colour of filled boxes and filled shapes, else -1
    bool filled = false;
    PolyForm form = PolyForm::Open;
    std::vector<Point> points{};
    PenState pen{};  // font and width in force
};

using DrawLog = std::vector<DrawCall>;

// One line per call, the text converted to UTF-8, for failure messages.
std::string describe(const DrawCall& call);
std::ostream& operator<<(std::ostream& out, const DrawCall& call);

}  // namespace rt
