// Every pair of colours that the pages of the four programs draw reads on a projector. A tour
// shows every page of every program, and each call is judged against what lies under it then
// (tests/support/page_backdrop.h):
// - a text against what lies under its first character, 4.5:1;
// - a mark (a curve, graph line, point, arrowhead, frame or outline) against what it is drawn
//   on, 3:1; a small filled shape (a point, an arrowhead) reads by its outline or its body;
// - a grid line stays visible, 1.3:1, as faint rulings do on a screen; so does an area (a
//   larger filled shape with a body of another colour than what lies under it: a cell, panel,
//   prompt box, body of water, or a bar such as a stick), by its body or its outline.
// Drawing in the colour of what lies under it (white over white, an area extended in its own
// colour) paints nothing to be seen and is no pair; nor does a drawing covered before the page
// is shown. The few pairs that no palette can make read are listed with the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/runtime/fonts.h"
#include "tests/support/contrast.h"
#include "tests/support/page_backdrop.h"
#include "tests/support/page_tour.h"
#include "tests/tour/lesson_programs.h"

namespace {

using rt::DrawCall;
using rt::DrawKind;
using rt::Point;
using testing_support::Bounds;
using testing_support::contrast_ratio;
using testing_support::PageBackdrop;

constexpr double kTextContrast = 4.5;
constexpr double kMarkContrast = 3;
constexpr double kVisibleContrast = 1.3;
// Beyond any page.
constexpr float kFarAway = 1e9f;
// Grid lines are at most this wide (the bold ones); the axes are wider.
constexpr float kGridLineWidth = 3;
// Filled shapes up to this size each way are points and arrowheads.
constexpr float kLargestMark = 32;
// A grid has at least this many lines each way.
constexpr std::size_t kGridLines = 3;

enum class Role { Text, Mark, GridLine, Area };

const char* role_name(Role role) {
    switch (role) {
        case Role::Text: return "text";
        case Role::Mark: return "mark";
        case Role::GridLine: return "grid line";
        case Role::Area: return "area";
    }
    return "?";
}

double required_contrast(Role role) {
    switch (role) {
        case Role::Text: return kTextContrast;
        case Role::Mark: return kMarkContrast;
        case Role::GridLine:
        case Role::Area: return kVisibleContrast;
    }
    return 0;
}

// A colour drawn on a background: the colour of a text, a line or an outline, with the body's
// colour for a filled shape (else -1).
struct Pair {
    Role role;
    int colour;
    int body;
    int background;

    auto operator<=>(const Pair&) const = default;

    // The better of outline and body, for a filled shape.
    double contrast() const {
        const double outline = contrast_ratio(colour, background);
        return body < 0 ? outline : std::max(outline, contrast_ratio(body, background));
    }

    std::string describe() const {
        std::ostringstream out;
        out << role_name(role) << " " << colour;
        if (body >= 0) out << " filled " << body;
        out << " on " << background;
        return out.str();
    }
};

bool upright(const DrawCall& call) { return call.x1 == call.x2; }
bool level(const DrawCall& call) { return call.y1 == call.y2; }

// The lines of the page grids in a stretch: a grid is a lattice of at least kGridLines upright
// lines with one common span, crossed by at least kGridLines level lines with one common span
// that reaches from the first upright line to the last, while the level lines reach from the
// top of the upright span to its bottom (thin lines may lie half a pixel off).
std::vector<bool> grid_lines(const rt::DrawLog& stretch) {
    struct Family {
        std::vector<std::size_t> calls;
        float from = kFarAway, to = -kFarAway;  // where the lines of the family lie across their span
    };
    // Families by their span, rounded to whole pixels.
    std::map<std::pair<long, long>, Family> uprights, levels;
    for (std::size_t i = 0; i < stretch.size(); ++i) {
        const DrawCall& call = stretch[i];
        if (call.kind != DrawKind::Line || call.pen.width > kGridLineWidth || upright(call) == level(call)) continue;
        const bool up = upright(call);
        const float a = up ? call.y1 : call.x1, b = up ? call.y2 : call.x2;
        Family& family = (up ? uprights : levels)[{std::lround(std::min(a, b)), std::lround(std::max(a, b))}];
        family.calls.push_back(i);
        family.from = std::min(family.from, up ? call.x1 : call.y1);
        family.to = std::max(family.to, up ? call.x1 : call.y1);
    }
    const auto meets = [](long span_end, float line) { return std::fabs(static_cast<float>(span_end) - line) <= 1; };
    std::vector<bool> grid(stretch.size(), false);
    for (const auto& [up_span, up] : uprights) {
        for (const auto& [level_span, across] : levels) {
            const bool lattice = up.calls.size() >= kGridLines && across.calls.size() >= kGridLines &&
                                 meets(level_span.first, up.from) && meets(level_span.second, up.to) &&
                                 meets(up_span.first, across.from) && meets(up_span.second, across.to);
            if (!lattice) continue;
            for (const std::size_t i : up.calls) grid[i] = true;
            for (const std::size_t i : across.calls) grid[i] = true;
        }
    }
    return grid;
}

// The middle of a text's first character cell: a text at font size s and scale (h, v) has
// cells s * v high and s * h / 2 wide for a half-width character (the face's smallest size
// at least).
Point first_character(const DrawCall& text) {
    const auto smallest = static_cast<float>(rt::face_for(text.pen.font_name).minimum_size);
    const float size = std::max(text.pen.font_size, smallest);
    return {text.x1 + size * text.h / 4, text.y1 + size * text.v / 2};
}

// A point of a mark's own line, or of a filled shape's body.
Point point_of(const DrawCall& call) {
    const float rx = call.aspect > 1 ? call.x2 / call.aspect : call.x2;
    const float ry = call.aspect < 1 ? call.x2 * call.aspect : call.x2;
    switch (call.kind) {
        case DrawKind::Text: return first_character(call);
        case DrawKind::Line: return {(call.x1 + call.x2) / 2, (call.y1 + call.y2) / 2};
        case DrawKind::Circle: return call.fill >= 0 ? Point{call.x1, call.y1} : Point{call.x1 + rx, call.y1};
        case DrawKind::Arc:
        case DrawKind::Sector: {
            const float middle = (call.a + call.b) / 2;
            return {call.x1 + rx * std::cos(middle), call.y1 - ry * std::sin(middle)};
        }
        case DrawKind::Polyline: return call.points.front();
        default: return {call.x1, call.y1};
    }
}

// The cell of a text's first character, else the bounds of what a call draws on.
Bounds extent_of(const DrawCall& call) {
    if (call.kind != DrawKind::Text) return testing_support::bounds_of(call);
    const Point middle = first_character(call);
    return {call.x1, call.y1, 2 * middle.x - call.x1, 2 * middle.y - call.y1};
}

// The calls of a stretch that are never seen. The page is shown at the wait that ends the
// stretch and at its pauses; a call that a later filled box or a clear covers wholly before
// then is gone by that time (a grid drawn only to set up a figure's frame and erased at once).
std::vector<bool> unseen_calls(const rt::DrawLog& stretch) {
    std::vector<bool> unseen(stretch.size(), false);
    std::vector<Bounds> covered_later;  // until the page is shown next
    for (std::size_t i = stretch.size(); i-- > 0;) {
        const DrawCall& call = stretch[i];
        if (call.kind == DrawKind::Pause) {
            covered_later.clear();
        } else if (call.kind == DrawKind::ClearWindow) {
            covered_later = {{-kFarAway, -kFarAway, kFarAway, kFarAway}};
        } else {
            const Bounds extent = extent_of(call);
            unseen[i] = std::any_of(covered_later.begin(), covered_later.end(),
                                    [&](const Bounds& box) { return testing_support::within(extent, box); });
            if (call.kind == DrawKind::FilledBox) covered_later.push_back(extent);
        }
    }
    return unseen;
}

// A filled shape is an area (a cell, panel, prompt box, body of water, or a bar such as a
// stick) unless it is small enough to be a point or an arrowhead, or has the body of what lies
// under it, which leaves its outline as a frame.
bool is_area(const DrawCall& call, int background) {
    if (!testing_support::covers(call)) return false;
    if (call.kind == DrawKind::Line) return true;
    const Bounds bounds = testing_support::bounds_of(call);
    const bool small = bounds.width() <= kLargestMark && bounds.height() <= kLargestMark;
    return !small && call.fill != background;
}

// The pair a call draws on what lies under it, if it draws one that can be seen.
std::optional<Pair> pair_of(const DrawCall& call, bool grid_line, const PageBackdrop& backdrop) {
    if (call.kind == DrawKind::Pause || call.kind == DrawKind::ClearWindow) return std::nullopt;
    if (call.kind == DrawKind::Polyline && call.points.empty()) return std::nullopt;
    const int background = backdrop.colour_at(point_of(call));
    const Role role = call.kind == DrawKind::Text ? Role::Text
                      : grid_line                 ? Role::GridLine
                      : is_area(call, background) ? Role::Area
                                                  : Role::Mark;
    const Pair pair{role, call.colour, call.fill, background};
    const bool paints_nothing = pair.colour == pair.background && (pair.body < 0 || pair.body == pair.background);
    if (paints_nothing && (role != Role::Text || pair.colour == rt::kWhite)) return std::nullopt;
    return pair;
}

// Pairs that no palette can make read: the layout runs a text meant for the white page onto a
// dark fill that the white text of the shell needs. Each is listed with why, and must still be
// drawn.
struct Overlap {
    Pair pair;
    const char* why;
};
const Overlap kOverlaps[] = {
    {{Role::Text, 5, -1, 10},
     "the label of a window's opening runs onto the closed pane while the opening is narrower than the label; "
     "5 reads on white and 10 under white text only when both are darker than luminance 0.183, and two such "
     "colours reach 4.5:1 only when one of them is black"},
};

bool is_overlap(const Pair& pair) {
    return std::any_of(std::begin(kOverlaps), std::end(kOverlaps), [&](const Overlap& o) { return o.pair == pair; });
}

struct PairSeen {
    std::string first_place;  // program and tour stop
    std::string first_call;
    long count = 0;
};

// Every pair drawn on every page of every program, with where it was first drawn.
std::map<Pair, PairSeen> pairs_of_all_programs() {
    std::map<Pair, PairSeen> pairs;
    for (const auto& program : testing_support::lesson_programs()) {
        PageBackdrop backdrop;
        const auto visit = [&](const testing_support::TourStop& stop, const rt::DrawLog& stretch,
                               rt::OffscreenRuntime&) {
            const std::vector<bool> grid = grid_lines(stretch);
            const std::vector<bool> unseen = unseen_calls(stretch);
            for (std::size_t i = 0; i < stretch.size(); ++i) {
                if (const auto pair = unseen[i] ? std::nullopt : pair_of(stretch[i], grid[i], backdrop)) {
                    PairSeen& seen = pairs[*pair];
                    if (seen.count++ == 0) {
                        seen.first_place = program.name + ", " + stop.describe();
                        seen.first_call = rt::describe(stretch[i]);
                    }
                }
                backdrop.add(stretch[i]);
            }
        };
        const auto result = testing_support::tour_program(program.setup(), program.reset_own_globals, false, visit);
        EXPECT_EQ(result.status, 0) << program.name << ": " << result.stuck_at;
    }
    return pairs;
}

TEST(Palette, EveryPairDrawnOnEveryPageReads) {
    const std::map<Pair, PairSeen> pairs = pairs_of_all_programs();
    // The shell's boxes and panels are seen under their texts.
    for (const Pair& shell : {Pair{Role::Text, 9, -1, 4}, Pair{Role::Text, 9, -1, 12}, Pair{Role::Text, 13, -1, 10},
                              Pair{Role::Text, 15, -1, 10}, Pair{Role::Text, 0, -1, rt::kWhite}}) {
        EXPECT_TRUE(pairs.count(shell)) << shell.describe() << " is drawn by the shell";
    }
    for (const Overlap& overlap : kOverlaps) {
        EXPECT_TRUE(pairs.count(overlap.pair)) << overlap.pair.describe() << " is no longer drawn: " << overlap.why;
    }
    std::ostringstream failures;
    for (const auto& [pair, seen] : pairs) {
        if (pair.contrast() >= required_contrast(pair.role) || is_overlap(pair)) continue;
        failures << "  " << pair.describe() << ": " << pair.contrast() << ":1, needs " << required_contrast(pair.role)
                 << ":1; " << seen.count << " calls, first at " << seen.first_place << ": " << seen.first_call << "\n";
    }
    EXPECT_TRUE(failures.str().empty()) << "of " << pairs.size() << " pairs drawn, these do not read:\n"
                                        << failures.str();
}

}  // namespace
