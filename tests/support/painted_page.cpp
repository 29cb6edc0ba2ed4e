#include "tests/support/painted_page.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "framework/runtime/fonts.h"
#include "framework/runtime/text_encoding.h"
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

// Page pixels that some call reaches.
class Reached {
public:
    Reached() : cells_(static_cast<std::size_t>(rt::kPageWidth) * rt::kPageHeight, 0) {}

    void add(const Area& area) {
        const Cells c(area);
        for (int y = c.y1; y < c.y2; ++y) {
            std::fill_n(cells_.begin() + index(c.x1, y), std::max(0, c.x2 - c.x1), 1);
        }
    }

    bool any(const Area& area) const {
        const Cells c(area);
        for (int y = c.y1; y < c.y2; ++y) {
            const auto row = cells_.begin() + index(c.x1, y);
            if (std::find(row, row + std::max(0, c.x2 - c.x1), 1) != row + std::max(0, c.x2 - c.x1)) return true;
        }
        return false;
    }

private:
    static long index(int x, int y) { return static_cast<long>(y) * rt::kPageWidth + x; }
    std::vector<unsigned char> cells_;
};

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
        const double step = 1 / scale_;
        for (double y = std::floor(area.y1 * scale_) / scale_; y <= area.y2; y += step) {
            for (double x = std::floor(area.x1 * scale_) / scale_; x <= area.x2; x += step) {
                if (at(static_cast<float>(x), static_cast<float>(y)) != kWhiteRgb) return true;
            }
        }
        return false;
    }

    static constexpr std::uint32_t kWhiteRgb = 0xFFFFFF;

private:
    const unsigned char* data_;
    int stride_;
    double scale_;
    int width_, height_;
};

// A place where the page must show a call's drawing: some ink inside `area`, or white at the
// pixel holding its centre (a white stroke is three pixels wide, so it covers that pixel whole).
struct Probe {
    Area area;
    bool ink;
};

float pen_width(const DrawCall& call) { return std::max(1.0f, call.pen.width); }

// How far a call's ink may reach beyond its path: half the pen, the white pen's extra pixel on
// each side, smoothing.
float stroke_margin(const DrawCall& call) { return pen_width(call) / 2 + 3; }

// A point that a call covers: ink around it, or white at it where white is sure to cover the
// pixel holding it whole (a fill, or a straight white stroke, three pixels wide).
void add_point(std::vector<Probe>& probes, float x, float y, int colour, bool whole_pixel = true) {
    if (!is_white(colour)) {
        probes.push_back({around(x, y, 1.5f), true});
    } else if (whole_pixel) {
        probes.push_back({around(x, y, 0), false});
    }
}

void add_segment(std::vector<Probe>& probes, rt::Point a, rt::Point b, int colour) {
    for (const float t : {0.25f, 0.5f, 0.75f}) {
        add_point(probes, a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), colour);
    }
}

void add_box_outline(std::vector<Probe>& probes, const DrawCall& call) {
    const float mx = (call.x1 + call.x2) / 2, my = (call.y1 + call.y2) / 2;
    for (const rt::Point p : {rt::Point{mx, call.y1}, {mx, call.y2}, {call.x1, my}, {call.x2, my}}) {
        add_point(probes, p.x, p.y, call.colour);
    }
}

// Inside a filled box, clear of its outline: white every other pixel, or ink at its middle.
void add_box_fill(std::vector<Probe>& probes, const DrawCall& call) {
    const float inset = (pen_width(call) + 2) / 2 + 1;
    const Area inside = spanning(call.x1, call.y1, call.x2, call.y2, -inset);
    if (inside.x1 > inside.x2 || inside.y1 > inside.y2) return;
    if (!is_white(call.fill)) {
        probes.push_back({around((inside.x1 + inside.x2) / 2, (inside.y1 + inside.y2) / 2, 1.5f), true});
        return;
    }
    const Cells cells(inside);
    for (int y = cells.y1; y < cells.y2; y += 2) {
        for (int x = cells.x1; x < cells.x2; x += 2) probes.push_back({around(x + 0.5f, y + 0.5f, 0), false});
    }
}

// The radii across and down of a circle or arc.
rt::Point radii(const DrawCall& call) {
    return {call.aspect > 1 ? call.x2 / call.aspect : call.x2, call.aspect < 1 ? call.x2 * call.aspect : call.x2};
}

void add_ellipse(std::vector<Probe>& probes, const DrawCall& call) {
    const rt::Point r = radii(call);
    for (const rt::Point d : {rt::Point{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
        add_point(probes, call.x1 + r.x * d.x, call.y1 + r.y * d.y, call.colour, false);
    }
    if (call.fill >= 0 && std::min(r.x, r.y) > pen_width(call) / 2 + 2) {
        add_point(probes, call.x1, call.y1, call.fill);
    }
}

// An arc from its start angle counter-clockwise to its end (raised by whole turns to lie after
// the start), as seen on the page.
void add_arc(std::vector<Probe>& probes, const DrawCall& call) {
    const rt::Point r = radii(call);
    float end = call.b;
    while (end < call.a) end += 2 * std::numbers::pi_v<float>;
    for (const float angle : {call.a, (call.a + end) / 2, end}) {
        add_point(probes, call.x1 + r.x * std::cos(angle), call.y1 - r.y * std::sin(angle), call.colour, false);
    }
    if (call.kind == DrawKind::Sector) add_point(probes, call.x1, call.y1, call.colour, false);
}

void add_polyline(std::vector<Probe>& probes, const DrawCall& call) {
    const std::vector<rt::Point>& p = call.points;
    for (std::size_t k = 0; k + 1 < p.size(); ++k) add_segment(probes, p[k], p[k + 1], call.colour);
    if (call.form != rt::PolyForm::Open && p.size() > 2) add_segment(probes, p.back(), p.front(), call.colour);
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

std::vector<Probe> probes_of(const DrawCall& call) {
    std::vector<Probe> probes;
    switch (call.kind) {
        case DrawKind::Text:
            if (!is_white(call.colour) && has_visible_character(call.text) && call.h > 0 && call.v > 0) {
                probes.push_back({text_cells(call), true});
            }
            break;
        case DrawKind::Line: add_segment(probes, {call.x1, call.y1}, {call.x2, call.y2}, call.colour); break;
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
            add_point(probes, rt::kPageWidth / 2.0f, rt::kPageHeight / 2.0f, call.colour);
            break;
        case DrawKind::Circles:  // only in the repaint record: the log holds each circle
        case DrawKind::Pause: break;
    }
    return probes;
}

// Everything a call may have painted, and in which colours: ink, white or both.
struct Reach {
    Area area;
    bool ink = false, white = false;
};

Reach reach_of(const DrawCall& call) {
    const bool filled = call.fill >= 0;
    Reach reach{{}, !is_white(call.colour) || (filled && !is_white(call.fill)),
                is_white(call.colour) || (filled && is_white(call.fill))};
    switch (call.kind) {
        case DrawKind::Text: {
            // As far as the page itself counts a text's glyphs as changed.
            const rt::TextSetting setting = rt::text_setting(call.pen, call.h, call.v);
            const auto across = static_cast<float>(setting.em_across), down = static_cast<float>(setting.em_down);
            const auto bytes = static_cast<float>(rt::cp932_to_utf8(call.text).size());
            reach.area = {call.x1 - across, call.y1 - down, call.x1 + across * (1 + bytes), call.y1 + 2 * down};
            if (bytes == 0) reach.ink = reach.white = false;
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
        case DrawKind::Polyline: {
            if (call.points.empty()) return {};
            const auto [left, right] = std::minmax_element(call.points.begin(), call.points.end(),
                                                           [](rt::Point a, rt::Point b) { return a.x < b.x; });
            const auto [top, bottom] = std::minmax_element(call.points.begin(), call.points.end(),
                                                           [](rt::Point a, rt::Point b) { return a.y < b.y; });
            reach.area = spanning(left->x, top->y, right->x, bottom->y, stroke_margin(call));
            break;
        }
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

// Every probe of the log's calls that no later call reaches, looked for on the page, from the
// last call back.
struct Comparison {
    Findings findings;
    std::size_t last_ink = std::string::npos;  // the last call before `stop` whose ink was looked for

    Comparison(const Pixels& pixels, const rt::DrawLog& log, std::size_t stop) {
        Reached later_ink, later_white;
        for (std::size_t i = log.size(); i-- > 0;) {
            for (const Probe& probe : probes_of(log[i])) {
                if (probe.ink) {
                    // Ink that may lie off the page, or under a later white, cannot be looked for.
                    if (!on_page(probe.area) || later_white.any(probe.area)) continue;
                    if (i < stop && last_ink == std::string::npos) last_ink = i;
                    if (!pixels.ink_in(probe.area)) findings.add(i, log[i], "no ink in " + area_text(probe.area));
                } else if (!later_ink.any(probe.area)) {
                    const std::uint32_t rgb = pixels.at(probe.area.x1, probe.area.y1);
                    if (rgb != Pixels::kWhiteRgb) {
                        findings.add(i, log[i], hex(rgb) + " at " + area_text(probe.area) + " where it painted white");
                    }
                }
            }
            const Reach reach = reach_of(log[i]);
            if (reach.ink) later_ink.add(reach.area);
            if (reach.white) later_white.add(reach.area);
        }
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
