#include "framework/runtime/runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <new>
#include <stdexcept>
#include <utility>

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

// Whether a round circle of one colour can be painted together with the circles gathered.
bool joins_circles(const DrawCall& circles, const DrawCall& circle) {
    return circles.points.empty() || (circles.x2 == circle.x2 && circles.colour == circle.colour &&
                                      circles.filled == circle.filled && circles.pen.width == circle.pen.width);
}

void service_current() { current->keep_serviced(); }

}  // namespace

Runtime::Runtime(std::unique_ptr<Page> page) : page_(std::move(page)), paints_(page_ != nullptr) {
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
    paint_pending_circles();
    if (paints_) paint_and_keep(call);
    note(std::move(call));
}

void Runtime::paint_and_keep(const DrawCall& call) {
    paint_on_page(call);
    record_.keep(call);
}

// A call that cannot be painted for want of memory (a text's conversion, or Cairo's own) is left
// off the page; the record still holds it, so the page is whole again when it is next drawn
// again. A page that can draw nothing more is given up, as one lost for want of memory.
void Runtime::paint_on_page(const DrawCall& call) {
    if (!page_) return;
    bool painted = true;
    try {
        paint(*page_, call);
    } catch (const std::bad_alloc&) {
        painted = false;
    }
    // A page-wide erase stopped part-way, the window having left the page's size.
    if (page_->stopped()) return drop_page();
    if (page_->drawing_failed()) {
        painted = false;
        if (!page_->recover_from_failure()) {
            std::fprintf(stderr, "not enough memory to draw on the page; the lesson goes on and is shown "
                         "again when the window changes size\n");
            return drop_page();
        }
    }
    if (!painted) {
        std::fprintf(stderr, "not enough memory to draw on the page; the lesson goes on, and what is "
                     "missing is drawn when the window changes size\n");
    }
}

void Runtime::note(DrawCall call) {
    if (log_) log_->push_back(std::move(call));
    after_drawing();
}

// A round circle in one colour waits to be painted with the next ones of its kind; anything
// else paints the circles gathered first.
void Runtime::gather_circle(const DrawCall& circle) {
    if (!joins_circles(pending_circles_, circle)) paint_pending_circles();
    if (pending_circles_.points.empty()) {
        pending_circles_.x2 = circle.x2;
        pending_circles_.colour = circle.colour;
        pending_circles_.fill = circle.fill;
        pending_circles_.filled = circle.filled;
        pending_circles_.pen = circle.pen;
    }
    try {
        pending_circles_.points.push_back({circle.x1, circle.y1});
    } catch (const std::bad_alloc&) {
        // Without memory to gather more, the circles gathered and this one are painted as they are.
        paint_pending_circles();
        paint_and_keep(circle);
    }
}

void Runtime::paint_pending_circles() {
    if (pending_circles_.points.empty()) return;
    DrawCall circles = std::exchange(pending_circles_, DrawCall{.kind = DrawKind::Circles});
    if (circles.points.size() == 1) {
        circles.kind = DrawKind::Circle;
        circles.x1 = circles.points.front().x;
        circles.y1 = circles.points.front().y;
        circles.points.clear();
    }
    paint_and_keep(circles);
}

void Runtime::rescale_page(double scale) {
    paint_pending_circles();
    if (!paints_) return;
    if (page_ && !record_.complete()) {
        page_->rescale(scale);
        return;
    }
    page_.reset();  // its memory can serve the new page
    page_ = make_page(scale);
    if (page_->stopped()) return drop_page();
    // A lost page whose record is incomplete comes back white; the next page-wide erase mends it.
    if (!record_.complete()) return;
    for (const DrawCall& call : record_.calls()) {
        if (service_and_check_size_left()) return drop_page();
        paint_on_page(call);
    }
}

void Runtime::detach_page(double scale) {
    paint_pending_circles();
    if (!page_ || page_->owns_pixels()) return;
    if (record_.complete()) {
        page_->rescale(std::min(scale, page_->scale()), Page::Scaling::Quick);
    } else {
        page_->rescale(page_->scale());
    }
    if (!page_->owns_pixels()) drop_page();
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
    DrawCall call{.kind = DrawKind::Circle, .x1 = x, .y1 = y, .x2 = r, .aspect = aspect,
                  .colour = colour, .fill = interior, .filled = filled, .pen = state_};
    if (aspect != 1 || (filled && interior != colour)) return draw(std::move(call));
    if (paints_) gather_circle(call);
    note(std::move(call));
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
        case DrawKind::Circles: page.circles(call.points, call.x2, call.colour, call.filled, pen); break;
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

std::string Runtime::poll_key() {
    paint_pending_circles();
    last_frame_due_.reset();
    return next_key();
}

void Runtime::pause(int units) {
    paint_pending_circles();
    if (log_) log_->push_back({.kind = DrawKind::Pause, .x1 = static_cast<float>(units)});
    const double start = now();
    const double after = last_frame_due_ && *last_frame_due_ >= start - kTimetableSlack ? *last_frame_due_ : start;
    last_frame_due_ = after + std::clamp(units, 0, 360000) * 0.01;
    wait_until(*last_frame_due_);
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
