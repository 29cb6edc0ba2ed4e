/*
 * Tracks which colour lies under each point of the page as a draw log is fed, in order, to
 * PageBackdrop::add. covers picks out the calls that hide what lies beneath them. bounds_of and
 * bar_corners turn those calls into boxes, ellipses or polygons. colour_at then searches the kept
 * shapes newest first and falls back to the page colour.
 */
#include "tests/support/page_backdrop.h"

#include <algorithm>
#include <cmath>

namespace testing_support {
namespace {

using rt::DrawCall;
using rt::DrawKind;
using rt::Point;

// The rectangle a bar covers: the line widened by half the pen on each side.
std::vector<Point> bar_corners(const DrawCall& line) {
    const float dx = line.x2 - line.x1;
    const float dy = line.y2 - line.y1;
    const float length = std::hypot(dx, dy);
    const float half = line.pen.width / 2;
    // (nx, ny) is the line's normal scaled to half the pen. A line from (0,0) to (10,0) with pen
    // 10 gives (0, 5), so its corners lie at y 5 and y -5. A zero-length line gets the offset
    // (half, 0), which avoids dividing by zero.
    const float nx = length > 0 ? -dy / length * half : half;
    const float ny = length > 0 ? dx / length * half : 0;
    return {{line.x1 + nx, line.y1 + ny}, {line.x2 + nx, line.y2 + ny},
            {line.x2 - nx, line.y2 - ny}, {line.x1 - nx, line.y1 - ny}};
}

bool is_bar(const DrawCall& call) { return call.kind == DrawKind::Line && call.pen.width >= kBarWidth; }

Bounds bounds_of(const std::vector<Point>& corners) {
    // Starts from the first corner, so the corners must not be empty; the callers pass four bar
    // corners or a non-empty point list.
    Bounds bounds{corners.front().x, corners.front().y, corners.front().x, corners.front().y};
    for (const Point& p : corners) {
        bounds = {std::min(bounds.left, p.x), std::min(bounds.top, p.y), std::max(bounds.right, p.x),
                  std::max(bounds.bottom, p.y)};
    }
    return bounds;
}

bool covers_page(const Bounds& b) {
    return b.left <= 0 && b.top <= 0 && b.right >= rt::kPageWidth && b.bottom >= rt::kPageHeight;
}

}  // namespace

bool within(const Bounds& inner, const Bounds& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

bool polygon_holds(const std::vector<Point>& corners, Point p) {
    // Crossings of a ray to the right.
    bool inside = false;
    // j trails i by one and starts at the last corner, so each edge (corners[j], corners[i]) is
    // visited once, the closing edge included.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Point a = corners[i];
        const Point b = corners[j];
        // The first test keeps only edges with exactly one end above the point's row, so a
        // horizontal edge never counts and never divides by zero. The second asks whether the edge
        // crosses that row to the right of the point. For the square (0,0)-(10,10) and the point
        // (5,5), only the edge at x 10 crosses, which is one crossing, so the point is inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

bool covers(const DrawCall& call) {
    switch (call.kind) {
        case DrawKind::FilledBox: return true;
        // A negative fill counts as unfilled, so such a circle covers nothing.
        case DrawKind::Circle: return call.fill >= 0;
        // A filled polyline with no points has no area to cover.
        case DrawKind::Polyline: return call.fill >= 0 && !call.points.empty();
        case DrawKind::Line: return is_bar(call);
        default: return false;
    }
}

Bounds bounds_of(const DrawCall& call) {
    switch (call.kind) {
        case DrawKind::Line:
            if (is_bar(call)) return bounds_of(bar_corners(call));
            // A line thinner than a bar falls through and gets the box of its end points.
            [[fallthrough]];
        case DrawKind::Box:
        case DrawKind::FilledBox:
            return {std::min(call.x1, call.x2), std::min(call.y1, call.y2), std::max(call.x1, call.x2),
                    std::max(call.y1, call.y2)};
        case DrawKind::Circle:
        case DrawKind::Arc:
        case DrawKind::Sector: {
            // As the runtime draws it: aspect > 1 narrows the circle, aspect < 1 flattens it.
            const float rx = call.aspect > 1 ? call.x2 / call.aspect : call.x2;
            const float ry = call.aspect < 1 ? call.x2 * call.aspect : call.x2;
            return {call.x1 - rx, call.y1 - ry, call.x1 + rx, call.y1 + ry};
        }
        case DrawKind::Polyline:
            if (!call.points.empty()) return bounds_of(call.points);
            // An empty polyline falls to the default, the single point (x1, y1).
            [[fallthrough]];
        default: return {call.x1, call.y1, call.x1, call.y1};
    }
}

bool PageBackdrop::Shape::holds(Point p) const {
    // The strict tests leave points on the bounding edge outside. They also reject every point of
    // a zero-width or zero-height shape, so the divisions below never see a zero size.
    if (!(p.x > bounds.left && p.x < bounds.right && p.y > bounds.top && p.y < bounds.bottom)) return false;
    switch (form) {
        case Form::Box: return true;
        case Form::Ellipse: {
            // Maps the bounds to -1..1 around the centre: for bounds 0..20, a point at x 15 gives
            // dx = (30 - 0 - 20) / 20 = 0.5.
            const float dx = (2 * p.x - bounds.left - bounds.right) / bounds.width();
            const float dy = (2 * p.y - bounds.top - bounds.bottom) / bounds.height();
            return dx * dx + dy * dy < 1;
        }
        case Form::Polygon: return polygon_holds(corners, p);
    }
    // Reached only when form holds a value outside the enum.
    return false;
}

int PageBackdrop::colour_at(Point point) const {
    // Newest first, because a later drawing lies on top of earlier ones.
    for (auto shape = shapes_.rbegin(); shape != shapes_.rend(); ++shape) {
        if (shape->holds(point)) return shape->colour;
    }
    return page_colour_;
}

// A new box hides the shapes that lie wholly under it; one over the whole page leaves only its
// colour.
void PageBackdrop::add(const DrawCall& call) {
    // A window clear forgets every shape and makes the clear's colour the page colour.
    if (call.kind == DrawKind::ClearWindow) {
        shapes_.clear();
        page_colour_ = call.colour;
        return;
    }
    if (!covers(call)) return;
    const Bounds bounds = bounds_of(call);
    switch (call.kind) {
        case DrawKind::FilledBox:
            if (covers_page(bounds)) {
                shapes_.clear();
                page_colour_ = call.fill;
                return;
            }
            // Only shapes lying wholly inside the new box are dropped. A shape partly under the
            // box is kept, and colour_at still finds it at points outside the box, because the box
            // is checked first.
            std::erase_if(shapes_, [&](const Shape& old) { return within(old.bounds, bounds); });
            shapes_.push_back({Shape::Form::Box, bounds, {}, call.fill});
            return;
        case DrawKind::Circle: shapes_.push_back({Shape::Form::Ellipse, bounds, {}, call.fill}); return;
        case DrawKind::Polyline: shapes_.push_back({Shape::Form::Polygon, bounds, call.points, call.fill}); return;
        // Only bars reach this case; they take the line's colour, since a line has no fill.
        default: shapes_.push_back({Shape::Form::Polygon, bounds, bar_corners(call), call.colour}); return;
    }
}

}  // namespace testing_support
