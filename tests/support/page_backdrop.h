#pragma once
// What lies under each point of the page, followed through a draw log: the filled shapes drawn
// so far (boxes, circles, polygons, and lines wide enough to be bars), each covering what was
// there before it. A clear of the whole window, or a box over the whole page, starts again
// from its colour.
#include <vector>

#include "framework/runtime/draw_log.h"

namespace testing_support {

// Lines at least this wide are bars that later drawings lie on, as on a filled shape.
inline constexpr float kBarWidth = 10;

struct Bounds {
    float left, top, right, bottom;

    float width() const { return right - left; }
    float height() const { return bottom - top; }
};

// Whether a call covers what lies under it: a filled box, circle or polygon, or a bar.
bool covers(const rt::DrawCall& call);
// The bounds of what a call other than a text draws on: its corners, end points or points, the
// circle of an arc, the rectangle of a bar.
Bounds bounds_of(const rt::DrawCall& call);
bool within(const Bounds& inner, const Bounds& outer);
// Whether a point lies inside a polygon by the crossings of a ray from it: an odd count.
bool polygon_holds(const std::vector<rt::Point>& corners, rt::Point point);

class PageBackdrop {
public:
    // The colour under a point: that of the last shape holding it strictly inside (a point on a
    // shape's edge lies beside it), else the page's.
    int colour_at(rt::Point point) const;
    // Takes in what a call covers (calls that cover nothing are passed over).
    void add(const rt::DrawCall& call);

private:
    struct Shape {
        enum class Form { Box, Ellipse, Polygon } form;
        Bounds bounds;
        std::vector<rt::Point> corners;  // of a polygon
        int colour;

        bool holds(rt::Point point) const;
    };

    std::vector<Shape> shapes_;  // in the order drawn
    int page_colour_ = rt::kWhite;
};

}  // namespace testing_support
