/*
 * Turns one recorded drawing call into a one-line text for test failure messages: the kind's name,
 * then only the fields that this kind uses. Texts and font names are converted from cp932 to
 * UTF-8.
 */
#include "framework/runtime/draw_log.h"

#include <ostream>
#include <sstream>

#include "framework/runtime/text_encoding.h"

namespace rt {
namespace {

// Each DrawKind has its own name; "?" is returned only for a value outside the enumeration.
const char* kind_name(DrawKind kind) {
    switch (kind) {
        case DrawKind::Text: return "text";
        case DrawKind::Line: return "line";
        case DrawKind::Box: return "box";
        case DrawKind::FilledBox: return "filled-box";
        case DrawKind::Circle: return "circle";
        case DrawKind::Circles: return "circles";
        case DrawKind::Arc: return "arc";
        case DrawKind::Sector: return "sector";
        case DrawKind::Polyline: return "polyline";
        case DrawKind::ClearWindow: return "clear-window";
        case DrawKind::Pause: return "pause";
    }
    return "?";
}

}  // namespace

std::string describe(const DrawCall& call) {
    std::ostringstream out;
    out << kind_name(call.kind);
    // Text prints its position, text, scale pair, colour and pen font. Polyline and Circles print
    // their points. Pause prints its count. Every other kind prints its two corner or centre
    // fields.
    switch (call.kind) {
        case DrawKind::Text:
            out << " (" << call.x1 << "," << call.y1 << ") \"" << cp932_to_utf8(call.text)
                << "\" scale " << call.h << "," << call.v << " colour " << call.colour
                << " font \"" << cp932_to_utf8(call.pen.font_name) << "\" " << call.pen.font_size
                << (call.pen.bold ? " bold" : "") << (call.pen.italic ? " italic" : "");
            break;
        case DrawKind::Polyline:
        case DrawKind::Circles:
            for (const Point& p : call.points) out << " (" << p.x << "," << p.y << ")";
            // Only Circles carries a radius, kept in x2, and a filled flag.
            if (call.kind == DrawKind::Circles) out << " radius " << call.x2 << (call.filled ? " filled" : "");
            out << " colour " << call.colour << " width " << call.pen.width;
            break;
        case DrawKind::Pause:
            out << " " << call.x1;
            break;
        default:
            out << " (" << call.x1 << "," << call.y1 << ") (" << call.x2 << "," << call.y2 << ")";
            if (call.kind == DrawKind::Arc || call.kind == DrawKind::Sector)
                out << " angles " << call.a << ".." << call.b;
            out << " colour " << call.colour;
            // fill is -1 for shapes without a fill, so it is printed only for filled boxes and
            // filled shapes.
            if (call.fill >= 0) out << " fill " << call.fill;
            out << " width " << call.pen.width;
    }
    return out.str();
}

// Writes the same line that describe builds.
std::ostream& operator<<(std::ostream& out, const DrawCall& call) { return out << describe(call); }

}  // namespace rt
