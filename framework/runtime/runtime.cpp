#include "framework/runtime/runtime.h"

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

bool drawable(std::initializer_list<float> values) {
    for (const float v : values) {
        if (!(std::fabs(v) < kFarAway)) return false;
    }
    return true;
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
void Runtime::set_draw_width(float width) {
    if (std::isfinite(width) && width >= 0 && width < 1000) state_.width = width;
}

void Runtime::record(DrawCall call) {
    call.pen = state_;
    if (log_) log_->push_back(std::move(call));
    after_drawing();
}

void Runtime::text(float x, float y, const std::string& cp932, int h, int v, int colour) {
    if (!drawable({x, y}) || h < 0 || v < 0 || h > 100 || v > 100) return keep_serviced();
    if (page_) page_->text(x, y, cp932, h, v, colour, state_);
    record({.kind = DrawKind::Text, .x1 = x, .y1 = y, .text = cp932, .h = h, .v = v, .colour = colour});
}

void Runtime::line(float x1, float y1, float x2, float y2, int colour) {
    if (!drawable({x1, y1, x2, y2})) return keep_serviced();
    if (page_) page_->line(x1, y1, x2, y2, colour, state_);
    record({.kind = DrawKind::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour});
}

void Runtime::box(float x1, float y1, float x2, float y2, int colour) {
    if (!drawable({x1, y1, x2, y2})) return keep_serviced();
    if (page_) page_->box(x1, y1, x2, y2, colour, state_);
    record({.kind = DrawKind::Box, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour});
}

void Runtime::filled_box(float x1, float y1, float x2, float y2, int outline, int fill) {
    if (!drawable({x1, y1, x2, y2})) return keep_serviced();
    if (page_) page_->filled_box(x1, y1, x2, y2, outline, fill, state_);
    record({.kind = DrawKind::FilledBox, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2,
            .colour = outline, .fill = fill, .filled = true});
}

void Runtime::circle(float x, float y, float r, int colour, float aspect, bool filled, int fill) {
    if (!drawable({x, y, r, aspect}) || r < 0 || aspect <= 0) return keep_serviced();
    const float rx = aspect > 1 ? r / aspect : r;
    const float ry = aspect < 1 ? r * aspect : r;
    const int interior = !filled ? -1 : fill >= 0 ? fill : colour;
    if (page_) page_->ellipse(x, y, rx, ry, colour, interior, state_);
    record({.kind = DrawKind::Circle, .x1 = x, .y1 = y, .x2 = r, .aspect = aspect,
            .colour = colour, .fill = interior, .filled = filled});
}

void Runtime::arc(float x, float y, float r, int colour, float start, float end, float aspect) {
    if (!drawable({x, y, r, start, end, aspect}) || r < 0 || aspect <= 0) return keep_serviced();
    const float rx = aspect > 1 ? r / aspect : r;
    const float ry = aspect < 1 ? r * aspect : r;
    if (page_) page_->arc(x, y, rx, ry, start, end, false, colour, state_);
    record({.kind = DrawKind::Arc, .x1 = x, .y1 = y, .x2 = r, .a = start, .b = end,
            .aspect = aspect, .colour = colour});
}

void Runtime::sector(float x, float y, float r, int colour, float start, float end, float aspect) {
    if (!drawable({x, y, r, start, end, aspect}) || r < 0 || aspect <= 0) return keep_serviced();
    const float rx = aspect > 1 ? r / aspect : r;
    const float ry = aspect < 1 ? r * aspect : r;
    if (page_) page_->arc(x, y, rx, ry, start, end, true, colour, state_);
    record({.kind = DrawKind::Sector, .x1 = x, .y1 = y, .x2 = r, .a = start, .b = end,
            .aspect = aspect, .colour = colour});
}

void Runtime::polyline(const std::vector<Point>& points, int colour, PolyForm form, int fill) {
    for (const Point& p : points) {
        if (!drawable({p.x, p.y})) return keep_serviced();
    }
    if (page_) page_->polyline(points, colour, form, fill, state_);
    record({.kind = DrawKind::Polyline, .colour = colour,
            .fill = form == PolyForm::Filled ? fill : -1, .filled = form == PolyForm::Filled,
            .form = form, .points = points});
}

void Runtime::clear_window() {
    if (page_) page_->clear(kClearColour);
    record({.kind = DrawKind::ClearWindow, .colour = kClearColour});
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
