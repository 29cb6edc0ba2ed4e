#include "framework/runtime/runtime.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "framework/core/errors.h"
#include "framework/core/numbers.h"

namespace rt {
namespace {

Runtime* current = nullptr;

// Coordinates beyond this distance from the page cannot be drawn meaningfully (and would
// overflow the rasteriser's fixed-point numbers); calls with them are skipped.
constexpr float kFarAway = 1.0e6f;

// Calls kept for drawing the page again at another size; about 200 bytes each.
constexpr std::size_t kRepaintRecordLimit = 200000;

bool drawable(std::initializer_list<float> values) {
    for (const float v : values) {
        if (!(std::fabs(v) < kFarAway)) return false;
    }
    return true;
}

// Whether a call paints over everything drawn before it.
bool covers_page(const DrawCall& call) {
    if (call.kind == DrawKind::ClearWindow) return true;
    return call.kind == DrawKind::FilledBox && std::min(call.x1, call.x2) <= 0 &&
           std::min(call.y1, call.y2) <= 0 && std::max(call.x1, call.x2) >= kPageWidth &&
           std::max(call.y1, call.y2) >= kPageHeight;
}

void service_current() { current->keep_serviced(); }

}  // namespace

Runtime::Runtime(std::unique_ptr<Page> page) : page_(std::move(page)) {
    state_.font_name = "ｺﾞｼｯｸ";
}

Runtime::~Runtime() {
    if (current == this) install_runtime(nullptr);
}

void Runtime::set_map_mode(int) {}
void Runtime::maximize_window() {}

void Runtime::set_font_name(const std::string& cp932_name) { state_.font_name = cp932_name; }
void Runtime::set_font_size(float size) {
    if (std::isfinite(size) && size > 0 && size < 1000) state_.font_size = size;
}
void Runtime::set_font_bold(bool on) { state_.bold = on; }
void Runtime::set_font_italic(bool on) { state_.italic = on; }
void Runtime::set_flat_line_ends(bool on) { state_.flat_ends = on; }
void Runtime::set_draw_width(float width) {
    if (std::isfinite(width) && width >= 0 && width < 1000) state_.width = width;
}

void Runtime::draw(DrawCall call) {
    call.pen = state_;
    if (page_) paint(*page_, call);
    note(std::move(call));
}

void Runtime::note(DrawCall call) {
    if (page_) keep_for_repaint(call);
    if (log_) log_->push_back(std::move(call));
    after_drawing();
}

// The record starts again at every call that covers the whole page; a record that grows past
// its bound is given up until then, and the page is rescaled as pixels meanwhile.
void Runtime::keep_for_repaint(const DrawCall& call) {
    if (covers_page(call)) {
        page_record_.clear();
        record_complete_ = true;
    }
    if (!record_complete_) return;
    if (page_record_.size() >= kRepaintRecordLimit) {
        page_record_ = DrawLog{};
        record_complete_ = false;
        return;
    }
    page_record_.push_back(call);
}

void Runtime::rescale_page(double scale) {
    if (!page_ || scale == page_->scale()) return;
    if (!record_complete_) {
        page_->rescale(scale);
        return;
    }
    page_ = std::make_unique<Page>(scale);
    for (const DrawCall& call : page_record_) paint(*page_, call);
}

void Runtime::text(float x, float y, const std::string& cp932, int h, int v, int colour) {
    if (!drawable({x, y}) || h < 0 || v < 0 || h > 100 || v > 100) return keep_serviced();
    draw({.kind = DrawKind::Text, .x1 = x, .y1 = y, .text = cp932, .h = h, .v = v, .colour = colour});
}

void Runtime::line(float x1, float y1, float x2, float y2, int colour) {
    if (!drawable({x1, y1, x2, y2})) return keep_serviced();
    draw({.kind = DrawKind::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour});
}

void Runtime::box(float x1, float y1, float x2, float y2, int colour) {
    if (!drawable({x1, y1, x2, y2})) return keep_serviced();
    draw({.kind = DrawKind::Box, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour});
}

void Runtime::filled_box(float x1, float y1, float x2, float y2, int outline, int fill) {
    if (!drawable({x1, y1, x2, y2})) return keep_serviced();
    draw({.kind = DrawKind::FilledBox, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2,
          .colour = outline, .fill = fill, .filled = true});
}

void Runtime::circle(float x, float y, float r, int colour, float aspect, bool filled, int fill) {
    if (!drawable({x, y, r, aspect}) || r < 0 || aspect <= 0) return keep_serviced();
    const int interior = !filled ? -1 : fill >= 0 ? fill : colour;
    draw({.kind = DrawKind::Circle, .x1 = x, .y1 = y, .x2 = r, .aspect = aspect,
          .colour = colour, .fill = interior, .filled = filled});
}

void Runtime::dots(const std::vector<Point>& centres, float r, int colour) {
    if (!drawable({r}) || r < 0) return keep_serviced();
    std::vector<Point> drawn;
    drawn.reserve(centres.size());
    for (const Point& c : centres) {
        if (drawable({c.x, c.y})) drawn.push_back(c);
    }
    if (page_) page_->dots(drawn, r, colour, state_);
    for (const Point& c : drawn) {
        note({.kind = DrawKind::Circle, .x1 = c.x, .y1 = c.y, .x2 = r, .colour = colour, .pen = state_});
    }
}

void Runtime::arc(float x, float y, float r, int colour, float start, float end, float aspect) {
    if (!drawable({x, y, r, start, end, aspect}) || r < 0 || aspect <= 0) return keep_serviced();
    draw({.kind = DrawKind::Arc, .x1 = x, .y1 = y, .x2 = r, .a = start, .b = end,
          .aspect = aspect, .colour = colour});
}

void Runtime::sector(float x, float y, float r, int colour, float start, float end, float aspect) {
    if (!drawable({x, y, r, start, end, aspect}) || r < 0 || aspect <= 0) return keep_serviced();
    draw({.kind = DrawKind::Sector, .x1 = x, .y1 = y, .x2 = r, .a = start, .b = end,
          .aspect = aspect, .colour = colour});
}

void Runtime::polyline(const std::vector<Point>& points, int colour, PolyForm form, int fill) {
    for (const Point& p : points) {
        if (!drawable({p.x, p.y})) return keep_serviced();
    }
    draw({.kind = DrawKind::Polyline, .colour = colour,
          .fill = form == PolyForm::Filled ? fill : -1, .filled = form == PolyForm::Filled,
          .form = form, .points = points});
}

void Runtime::clear_window() { draw({.kind = DrawKind::ClearWindow, .colour = kClearColour}); }

void paint(Page& page, const DrawCall& call) {
    const PenState& pen = call.pen;
    // aspect > 1 shrinks the x radius to r / aspect, aspect < 1 the y radius to r * aspect.
    const float rx = call.aspect > 1 ? call.x2 / call.aspect : call.x2;
    const float ry = call.aspect < 1 ? call.x2 * call.aspect : call.x2;
    switch (call.kind) {
        case DrawKind::Text:
            page.text(call.x1, call.y1, call.text, call.h, call.v, call.colour, pen);
            break;
        case DrawKind::Line: page.line(call.x1, call.y1, call.x2, call.y2, call.colour, pen); break;
        case DrawKind::Box: page.box(call.x1, call.y1, call.x2, call.y2, call.colour, pen); break;
        case DrawKind::FilledBox:
            page.filled_box(call.x1, call.y1, call.x2, call.y2, call.colour, call.fill, pen);
            break;
        case DrawKind::Circle: page.ellipse(call.x1, call.y1, rx, ry, call.colour, call.fill, pen); break;
        case DrawKind::Arc:
        case DrawKind::Sector:
            page.arc(call.x1, call.y1, rx, ry, call.a, call.b, call.kind == DrawKind::Sector,
                     call.colour, pen);
            break;
        case DrawKind::Polyline: page.polyline(call.points, call.colour, call.form, call.fill, pen); break;
        case DrawKind::ClearWindow: page.clear(call.colour); break;
        case DrawKind::Pause: break;
    }
}

void Runtime::end_program() { throw fw::ProgramEnd{0}; }

void Runtime::wait_until_closed() {
    service_until_closed();
    end_program();
}

void Runtime::randomize(int seed) { random_.seed(static_cast<std::mt19937::result_type>(seed)); }

float Runtime::rnd() {
    // 24 random bits: every value is exact in single precision and below 1.
    return static_cast<float>(random_() >> 8) / 16777216.0f;
}

Runtime& runtime() {
    if (!current) throw std::logic_error("no drawing runtime installed");
    return *current;
}

void install_runtime(Runtime* runtime) {
    current = runtime;
    fw::counting_loop_service = runtime ? service_current : nullptr;
}

}  // namespace rt
