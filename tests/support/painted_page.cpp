#include "tests/support/painted_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <numbers>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "framework/runtime/fonts.h"
#include "framework/runtime/text_encoding.h"
#include "tests/support/contrast.h"
#include "tests/support/page_backdrop.h"
#include "tests/support/page_model.h"
#include "tests/support/program_driver.h"

namespace testing_support {
namespace {

using rt::DrawCall;
using rt::DrawKind;

// A rectangle of page pixels, x1 <= x2 and y1 <= y2.
struct Area {
    float x1, y1, x2, y2;
};

Area around(float x, float y, float margin) { return {x - margin, y - margin, x + margin, y + margin}; }

Area spanning(float x1, float y1, float x2, float y2, float margin) {
    return {std::min(x1, x2) - margin, std::min(y1, y2) - margin, std::max(x1, x2) + margin,
            std::max(y1, y2) + margin};
}

// The bounds of some points, at least one.
Area spanning_points(const std::vector<rt::Point>& points, float margin) {
    const auto [left, right] =
        std::minmax_element(points.begin(), points.end(), [](rt::Point a, rt::Point b) { return a.x < b.x; });
    const auto [top, bottom] =
        std::minmax_element(points.begin(), points.end(), [](rt::Point a, rt::Point b) { return a.y < b.y; });
    return spanning(left->x, top->y, right->x, bottom->y, margin);
}

bool on_page(const Area& area) {
    return area.x1 >= 0 && area.y1 >= 0 && area.x2 <= rt::kPageWidth && area.y2 <= rt::kPageHeight;
}

bool is_white(int colour) { return colour >= rt::kWhite; }

// The whole page pixels that `area` touches, as half-open ranges clipped to the page.
struct Cells {
    int x1, y1, x2, y2;
    explicit Cells(const Area& area)
        : x1(cell(area.x1, rt::kPageWidth)), y1(cell(area.y1, rt::kPageHeight)),
          x2(cell(area.x2 + 1, rt::kPageWidth)), y2(cell(area.y2 + 1, rt::kPageHeight)) {}

private:
    // Clamped before the conversion, so that a coordinate far off the page converts safely.
    static int cell(float v, int size) { return static_cast<int>(std::clamp(std::floor(v), 0.0f, float(size))); }
};

// The palette colour a call paints with (the runtime takes any other number as the nearest end).
int palette_index(int colour) { return std::clamp(colour, 0, rt::kWhite); }

// A set of palette colours, one bit each.
using Colours = std::uint16_t;
Colours colour_bit(int colour) { return static_cast<Colours>(1u << palette_index(colour)); }

// The colours that some call paints over each page pixel.
class Reached {
public:
    Reached() : cells_(static_cast<std::size_t>(rt::kPageWidth) * rt::kPageHeight, 0) {}

    void add(const Area& area, Colours colours) {
        const Cells c(area);
        for (int y = c.y1; y < c.y2; ++y) {
            const auto row = cells_.begin() + index(c.x1, y);
            std::for_each(row, row + std::max(0, c.x2 - c.x1), [colours](Colours& cell) { cell |= colours; });
        }
    }

    Colours in(const Area& area) const {
        const Cells c(area);
        Colours colours = 0;
        for (int y = c.y1; y < c.y2; ++y) {
            const auto row = cells_.begin() + index(c.x1, y);
            colours = std::accumulate(row, row + std::max(0, c.x2 - c.x1), colours, std::bit_or<>());
        }
        return colours;
    }

private:
    static long index(int x, int y) { return static_cast<long>(y) * rt::kPageWidth + x; }
    std::vector<Colours> cells_;
};

// The largest difference of a colour channel between two colours, 0 to 255.
int channel_distance(std::uint32_t a, std::uint32_t b) {
    int largest = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        largest = std::max(largest, std::abs(difference));
    }
    return largest;
}

// The painted page's device pixels read at page coordinates.
class Pixels {
public:
    explicit Pixels(rt::Page& page)
        : data_(page.pixels()), stride_(page.stride()), scale_(page.scale()), width_(page.device_width()),
          height_(page.device_height()) {}

    // 0xRRGGBB of the device pixel at the page point, or white off the page.
    std::uint32_t at(float x, float y) const {
        const int dx = static_cast<int>(std::floor(x * scale_));
        const int dy = static_cast<int>(std::floor(y * scale_));
        if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) return kWhiteRgb;
        std::uint32_t pixel;
        std::memcpy(&pixel, data_ + static_cast<long>(dy) * stride_ + 4L * dx, sizeof pixel);
        return pixel & 0xFFFFFF;
    }

    // Whether some device pixel inside the area is not white.
    bool ink_in(const Area& area) const {
        return any_in(area, [](std::uint32_t rgb) { return rgb != kWhiteRgb; });
    }

    // Whether some device pixel inside the area shows one of the palette colours: has it, or all
    // but.
    bool colour_in(const Area& area, Colours colours) const {
        return any_in(area, [colours](std::uint32_t rgb) {
            for (int colour = 0; colour <= rt::kWhite; ++colour) {
                const bool wanted = (colours & colour_bit(colour)) != 0;
                if (wanted && channel_distance(rgb, palette_hex(colour)) <= kColourTolerance) return true;
            }
            return false;
        });
    }

    static constexpr std::uint32_t kWhiteRgb = 0xFFFFFF;
    // How far a pixel may lie from the colour it shows: less than half the distance between the
    // two closest colours of the palette (31), so that no other colour passes for it. Every
    // stroke, fill and text of every finished page has some pixel of its very colour.
    static constexpr int kColourTolerance = 15;

private:
    template <class Test>
    bool any_in(const Area& area, Test test) const {
        const double step = 1 / scale_;
        for (double y = std::floor(area.y1 * scale_) / scale_; y <= area.y2; y += step) {
            for (double x = std::floor(area.x1 * scale_) / scale_; x <= area.x2; x += step) {
                if (test(at(static_cast<float>(x), static_cast<float>(y)))) return true;
            }
        }
        return false;
    }

    const unsigned char* data_;
    int stride_;
    double scale_;
    int width_, height_;
};

// A place where the page must show a call's colour: some pixel inside `area` of that colour.
// Inside a fill, or on a straight white stroke, the area is the point whose pixel the colour
// covers whole. A thin smoothed stroke may cover no pixel whole and blend with what lies
// beside it everywhere: only its ink is looked for.
struct Probe {
    Area area;
    int colour;
    bool blended = false;

    bool at_point() const { return area.x1 == area.x2 && area.y1 == area.y2; }
};

// Takes each probe of a call in turn.
using Probes = std::function<void(const Probe&)>;

float pen_width(const DrawCall& call) { return std::max(1.0f, call.pen.width); }

// How far a call's ink may reach beyond its path: half the pen, the white pen's extra pixel on
// each side, smoothing.
float stroke_margin(const DrawCall& call) { return pen_width(call) / 2 + 3; }

// How far from its path a stroke's colour is sure to show: an upright box's edges rounded to
// whole pixels, or another stroke's smoothing.
constexpr float kStrokeReach = 1;

// Whether a stroke may cover no pixel whole: a smoothed pen narrower than three pixels can lie
// across pixels at a slant or half in each of two rows. Upright boxes are not smoothed.
bool blends_everywhere(const DrawCall& call) {
    return pen_width(call) < 3 && call.kind != DrawKind::Box && call.kind != DrawKind::FilledBox;
}

// A point on the path of a call's stroke. A white stroke is three pixels wide (it erases a
// pixel further on each side), so along a straight path it covers the pixel holding the point
// whole; the white of a curve is not looked for.
void add_stroke_point(const Probes& probes, rt::Point p, const DrawCall& call, bool straight = true) {
    if (!is_white(call.colour)) {
        probes({around(p.x, p.y, kStrokeReach), call.colour, blends_everywhere(call)});
    } else if (straight) {
        probes({around(p.x, p.y, 0), call.colour});
    }
}

void add_segment(const Probes& probes, rt::Point a, rt::Point b, const DrawCall& call) {
    for (const float t : {0.25f, 0.5f, 0.75f}) {
        add_stroke_point(probes, {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}, call);
    }
}

void add_box_outline(const Probes& probes, const DrawCall& call) {
    const float mx = (call.x1 + call.x2) / 2, my = (call.y1 + call.y2) / 2;
    for (const rt::Point p : {rt::Point{mx, call.y1}, {mx, call.y2}, {call.x1, my}, {call.x2, my}}) {
        add_stroke_point(probes, p, call);
    }
}

// How far inside its outline a fill covers whole pixels: half the outline's pen, its white
// pixel, smoothing.
float fill_inset(const DrawCall& call) { return (pen_width(call) + 2) / 2 + 1; }

// Every other pixel of `bounds` that the fill holds, for shapes whose fill covers those pixels
// whole.
template <class Holds>
void add_fill(const Probes& probes, const Area& bounds, int colour, Holds holds) {
    if (bounds.x1 > bounds.x2 || bounds.y1 > bounds.y2) return;
    const Cells cells(bounds);
    for (int y = cells.y1; y < cells.y2; y += 2) {
        for (int x = cells.x1; x < cells.x2; x += 2) {
            const rt::Point centre{x + 0.5f, y + 0.5f};
            if (holds(centre)) probes({around(centre.x, centre.y, 0), colour});
        }
    }
}

void add_box_fill(const Probes& probes, const DrawCall& call) {
    add_fill(probes, spanning(call.x1, call.y1, call.x2, call.y2, -fill_inset(call)), call.fill,
             [](rt::Point) { return true; });
}

// How far a point lies from the segment from a to b.
float distance_to_segment(rt::Point p, rt::Point a, rt::Point b) {
    const float dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    const float t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0f, 1.0f) : 0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Inside a filled polygon (by crossings, so that a part that winds twice is left out), clear
// of its outline.
void add_polygon_fill(const Probes& probes, const DrawCall& call) {
    const std::vector<rt::Point>& p = call.points;
    const float inset = fill_inset(call);
    add_fill(probes, spanning_points(p, -inset), call.fill, [&](rt::Point centre) {
        for (std::size_t k = 0; k < p.size(); ++k) {
            if (distance_to_segment(centre, p[k], p[(k + 1) % p.size()]) < inset) return false;
        }
        return polygon_holds(p, centre);
    });
}

// The radii across and down of a circle or arc.
rt::Point radii(const DrawCall& call) {
    return {call.aspect > 1 ? call.x2 / call.aspect : call.x2, call.aspect < 1 ? call.x2 * call.aspect : call.x2};
}

void add_ellipse(const Probes& probes, const DrawCall& call) {
    const rt::Point r = radii(call);
    for (const rt::Point d : {rt::Point{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
        add_stroke_point(probes, {call.x1 + r.x * d.x, call.y1 + r.y * d.y}, call, false);
    }
    if (call.fill >= 0 && std::min(r.x, r.y) > fill_inset(call)) probes({around(call.x1, call.y1, 0), call.fill});
}

// An arc from its start angle counter-clockwise to its end (raised by whole turns to lie after
// the start), as seen on the page: at its ends, and at each quarter of its sweep between.
void add_arc(const Probes& probes, const DrawCall& call) {
    const rt::Point r = radii(call);
    float end = call.b;
    while (end < call.a) end += 2 * std::numbers::pi_v<float>;
    for (const float part : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        const float angle = call.a + part * (end - call.a);
        add_stroke_point(probes, {call.x1 + r.x * std::cos(angle), call.y1 - r.y * std::sin(angle)}, call, false);
    }
    if (call.kind == DrawKind::Sector) add_stroke_point(probes, {call.x1, call.y1}, call, false);
}

void add_polyline(const Probes& probes, const DrawCall& call) {
    const std::vector<rt::Point>& p = call.points;
    for (std::size_t k = 0; k + 1 < p.size(); ++k) add_segment(probes, p[k], p[k + 1], call);
    if (call.form != rt::PolyForm::Open && p.size() > 2) add_segment(probes, p.back(), p.front(), call);
    if (call.form == rt::PolyForm::Filled && call.fill >= 0 && p.size() > 2) add_polygon_fill(probes, call);
}

bool has_visible_character(const std::string& cp932) {
    const std::vector<std::string> chars = characters(cp932);
    return std::any_of(chars.begin(), chars.end(), [](const std::string& ch) { return ch != " " && ch != "　"; });
}

// Where a text's glyphs stand: its characters' cells from its top-left down to below the
// baseline.
Area text_cells(const DrawCall& call) {
    const rt::TextSetting setting = rt::text_setting(call.pen, call.h, call.v);
    const auto count = static_cast<float>(characters(call.text).size());
    const auto across = static_cast<float>(setting.em_across), down = static_cast<float>(setting.em_down);
    return {call.x1 - 2, call.y1 - 2, call.x1 + across * (count + 0.25f) + 2,
            call.y1 + static_cast<float>(setting.baseline) + 0.3f * down + 2};
}

void add_probes(const DrawCall& call, const Probes& probes) {
    switch (call.kind) {
        case DrawKind::Text:
            if (!is_white(call.colour) && has_visible_character(call.text) && call.h > 0 && call.v > 0) {
                probes({text_cells(call), call.colour});
            }
            break;
        case DrawKind::Line: add_segment(probes, {call.x1, call.y1}, {call.x2, call.y2}, call); break;
        case DrawKind::Box: add_box_outline(probes, call); break;
        case DrawKind::FilledBox:
            add_box_outline(probes, call);
            add_box_fill(probes, call);
            break;
        case DrawKind::Circle: add_ellipse(probes, call); break;
        case DrawKind::Arc:
        case DrawKind::Sector: add_arc(probes, call); break;
        case DrawKind::Polyline: add_polyline(probes, call); break;
        case DrawKind::ClearWindow:
            probes({around(rt::kPageWidth / 2.0f, rt::kPageHeight / 2.0f, 0), call.colour});
            break;
        case DrawKind::Circles:  // only in the repaint record: the log holds each circle
        case DrawKind::Pause: break;
    }
}

// Everything a call may have painted, and in which colours.
struct Reach {
    Area area;
    Colours colours = 0;
};

Reach reach_of(const DrawCall& call) {
    Reach reach{{}, static_cast<Colours>(colour_bit(call.colour) | (call.fill >= 0 ? colour_bit(call.fill) : 0))};
    switch (call.kind) {
        case DrawKind::Text: {
            // As far as the page itself counts a text's glyphs as changed.
            const rt::TextSetting setting = rt::text_setting(call.pen, call.h, call.v);
            const auto across = static_cast<float>(setting.em_across), down = static_cast<float>(setting.em_down);
            const auto bytes = static_cast<float>(rt::cp932_to_utf8(call.text).size());
            reach.area = {call.x1 - across, call.y1 - down, call.x1 + across * (1 + bytes), call.y1 + 2 * down};
            if (bytes == 0) reach.colours = 0;
            break;
        }
        case DrawKind::Line:
        case DrawKind::Box:
        case DrawKind::FilledBox:
            reach.area = spanning(call.x1, call.y1, call.x2, call.y2, stroke_margin(call));
            break;
        case DrawKind::Circle:
        case DrawKind::Arc:
        case DrawKind::Sector: {
            const rt::Point r = radii(call);
            reach.area = spanning(call.x1 - r.x, call.y1 - r.y, call.x1 + r.x, call.y1 + r.y, stroke_margin(call));
            break;
        }
        case DrawKind::Polyline:
            if (call.points.empty()) return {};
            reach.area = spanning_points(call.points, stroke_margin(call));
            break;
        case DrawKind::ClearWindow: reach.area = {0, 0, rt::kPageWidth, rt::kPageHeight}; break;
        case DrawKind::Circles:
        case DrawKind::Pause: return {};
    }
    return reach;
}

std::string hex(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb));
    return text;
}

// The failures found, the first few in full.
class Findings {
public:
    void add(std::size_t index, const DrawCall& call, const std::string& what) {
        if (count_++ < kShown) out_ << "  [" << index << "] " << rt::describe(call) << ": " << what << "\n";
    }
    int count() const { return count_; }
    std::string text() const {
        return out_.str() + (count_ > kShown ? "  ... " + std::to_string(count_ - kShown) + " more\n" : "");
    }

private:
    static constexpr int kShown = 20;
    std::ostringstream out_;
    int count_ = 0;
};

// Where the run's key waits begin: key pauses, next-step prompts, sub-menus.
std::vector<std::size_t> key_waits(const rt::DrawLog& log) {
    std::vector<std::size_t> waits;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (is_key_pause_box(log[i]) || is_next_step_box(log[i]) || is_submenu_start(log[i])) waits.push_back(i);
    }
    return waits;
}

std::string area_text(const Area& a) {
    std::ostringstream text;
    text << "(" << a.x1 << ", " << a.y1 << ") to (" << a.x2 << ", " << a.y2 << ")";
    return text.str();
}

// Every probe of the log's calls, looked for on the page from the last call back. Where no
// later call paints another colour over it, its colour must show. Where later calls paint other
// inks over it, its colour or theirs must show on a stroke or text, and some ink at a point of a
// fill (their smoothed edges may blend with it there). Where a later call may paint white over
// it, nothing can be told.
struct Comparison {
    Findings findings;
    std::size_t last_ink = std::string::npos;  // the last call before `stop` whose ink was looked for

    Comparison(const Pixels& pixels, const rt::DrawLog& log, std::size_t stop) {
        Reached later;
        for (std::size_t i = log.size(); i-- > 0;) {
            add_probes(log[i], [&](const Probe& probe) {
                if (!on_page(probe.area) || !look_for(pixels, probe, later.in(probe.area), i, log[i])) return;
                if (i < stop && last_ink == std::string::npos && !is_white(probe.colour)) last_ink = i;
            });
            const Reach reach = reach_of(log[i]);
            later.add(reach.area, reach.colours);
        }
    }

    // Looks for the probe of call i, over which later calls paint the colours `later`; whether it
    // could be looked for. White may lie under anything painted later, and what is painted white
    // later may have erased anything.
    bool look_for(const Pixels& pixels, const Probe& probe, Colours later, std::size_t i, const DrawCall& call) {
        const Colours others = later & static_cast<Colours>(~colour_bit(probe.colour));
        if (others != 0 && (is_white(probe.colour) || (others & colour_bit(rt::kWhite)) != 0)) return false;
        if (probe.blended || (probe.at_point() && others != 0)) {
            if (!pixels.ink_in(probe.area)) findings.add(i, call, "no ink in " + area_text(probe.area));
        } else if (!pixels.colour_in(probe.area, colour_bit(probe.colour) | others)) {
            findings.add(i, call, missing(pixels, probe, others));
        }
        return true;
    }

    // What the page shows where it should show the probe's colour, or one that later calls paint.
    static std::string missing(const Pixels& pixels, const Probe& probe, Colours others) {
        std::string wanted = hex(palette_hex(palette_index(probe.colour)));
        for (int colour = 0; colour < rt::kWhite; ++colour) {
            if ((others & colour_bit(colour)) != 0) wanted += " or " + hex(palette_hex(colour));
        }
        if (!probe.at_point()) return "no " + wanted + " in " + area_text(probe.area);
        const std::string shown = hex(pixels.at(probe.area.x1, probe.area.y1));
        return shown + " at " + area_text(probe.area) + " where it painted " + wanted;
    }
};

}  // namespace

testing::AssertionResult page_shows_log(rt::Runtime& runtime, const rt::DrawLog& log) {
    if (!runtime.page()) return testing::AssertionFailure() << "the runtime paints no page";
    const std::vector<std::size_t> waits = key_waits(log);
    const std::size_t stop = waits.empty() ? log.size() : waits.back();  // the wait the run stopped at
    const Comparison comparison(Pixels(*runtime.page()), log, stop);
    const bool inked = comparison.last_ink != std::string::npos;
    if (comparison.findings.count() == 0 && inked) return testing::AssertionSuccess();
    testing::AssertionResult result = testing::AssertionFailure();
    if (!inked) result << "nothing drawn before the last key wait (call " << stop << ") is left to look at\n";
    if (comparison.findings.count() > 0) {
        result << comparison.findings.count() << " places where the page does not show its log:\n"
               << comparison.findings.text();
    }
    const std::size_t tail = 400;
    return result << "the end of the log:\n" << dump(log, log.size() > tail ? log.size() - tail : 0, tail);
}

}  // namespace testing_support
