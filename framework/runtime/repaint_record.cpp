#include "framework/runtime/repaint_record.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "framework/runtime/fonts.h"

namespace rt {
namespace {

// Calls kept; about 200 bytes each.
constexpr std::size_t kLimit = 200000;
// How many of the last kept calls a new call of the same shape replaces.
constexpr std::size_t kRecentCalls = 16;
// A call is hidden under a filled box only when it keeps this far inside the box's edges: at the
// smallest window (a tenth of the page's size) a device pixel spans 10 page pixels, and a pixel
// that the call's smoothed edge reaches is the box's only when its centre is inside the box.
constexpr float kHiddenMargin = 5;

// Whether a call paints over everything drawn before it.
bool covers_page(const DrawCall& call) {
    if (call.kind == DrawKind::ClearWindow) return true;
    return call.kind == DrawKind::FilledBox && std::min(call.x1, call.x2) <= 0 &&
           std::min(call.y1, call.y2) <= 0 && std::max(call.x1, call.x2) >= kPageWidth &&
           std::max(call.y1, call.y2) >= kPageHeight;
}

// Whether two calls paint the same pixels, whatever their colours.
bool same_shape(const DrawCall& a, const DrawCall& b) {
    return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.a == b.a &&
           a.b == b.b && a.aspect == b.aspect && a.h == b.h && a.v == b.v && a.filled == b.filled &&
           a.form == b.form && a.text == b.text && a.pen == b.pen && a.points == b.points;
}

}  // namespace

// The record starts again at every call that covers the whole page, giving its memory back. A
// call of the same shape as one of the last calls kept (the answer cursor blinking in place, a
// mark drawn again in another colour) paints over all of its pixels and takes its place, and a
// filled box hides whatever lies wholly inside it and every earlier box of its shape (a figure
// erased, an earlier page cleared but for a strip); so a program standing idle, or redrawing one
// area, keeps its record as it is.
void RepaintRecord::keep(const DrawCall& call) {
    if (covers_page(call)) {
        start_again();
        // A page drawn again starts white.
        if (call.colour == kWhite && call.fill == kWhite) return;
    }
    if (!complete_) return;
    drop_same_shape(call);
    if (call.kind == DrawKind::FilledBox) drop_hidden_under(call);
    if (calls_.size() >= kLimit) return give_up();
    try {
        calls_.push_back(call);
        extents_.push_back(extent_of(call));
    } catch (const std::bad_alloc&) {
        // Without memory to grow, the record gives up as at its bound; the page keeps what was
        // painted, and the next page-wide erase starts a new record.
        std::fprintf(stderr, "not enough memory to keep the page's drawing for a new window size; the "
                     "lesson goes on, and the page is scaled as it is until it is next cleared\n");
        give_up();
    }
}

void RepaintRecord::start_again() {
    calls_ = DrawLog{};
    extents_ = {};
    complete_ = true;
}

void RepaintRecord::give_up() {
    start_again();
    complete_ = false;
}

void RepaintRecord::drop_same_shape(const DrawCall& call) {
    for (std::size_t k = calls_.size(); k > 0 && k + kRecentCalls > calls_.size(); --k) {
        if (!same_shape(calls_[k - 1], call)) continue;
        drop(k - 1);
        return;
    }
}

void RepaintRecord::drop_hidden_under(const DrawCall& box) {
    const Extent inside{std::min(box.x1, box.x2) + kHiddenMargin, std::min(box.y1, box.y2) + kHiddenMargin,
                        std::max(box.x1, box.x2) - kHiddenMargin, std::max(box.y1, box.y2) - kHiddenMargin};
    std::size_t kept = 0;
    for (std::size_t k = 0; k < calls_.size(); ++k) {
        const Extent& e = extents_[k];
        const bool inside_box = e.x1 >= inside.x1 && e.y1 >= inside.y1 && e.x2 <= inside.x2 && e.y2 <= inside.y2;
        if (inside_box || same_shape(calls_[k], box)) continue;
        if (kept != k) {
            calls_[kept] = std::move(calls_[k]);
            extents_[kept] = extents_[k];
        }
        ++kept;
    }
    calls_.resize(kept);
    extents_.resize(kept);
}

void RepaintRecord::drop(std::size_t index) {
    calls_.erase(calls_.begin() + static_cast<long>(index));
    extents_.erase(extents_.begin() + static_cast<long>(index));
}

// Generous bounds: the pen's width and a pixel each way beyond a stroke, a circle's full radius
// whatever its aspect, and for texts the cells that the page counts as changed by them.
RepaintRecord::Extent RepaintRecord::extent_of(const DrawCall& call) {
    const float pen = std::max(1.0f, call.pen.width) + 1;
    Extent e{call.x1, call.y1, call.x1, call.y1};
    const auto take = [&e](float x, float y) {
        e = {std::min(e.x1, x), std::min(e.y1, y), std::max(e.x2, x), std::max(e.y2, y)};
    };
    switch (call.kind) {
        case DrawKind::Text: {
            const TextSetting setting = text_setting(call.pen, call.h, call.v);
            const auto across = static_cast<float>(setting.em_across), down = static_cast<float>(setting.em_down);
            return {call.x1 - across, call.y1 - down, call.x1 + across * static_cast<float>(call.text.size() + 1),
                    call.y1 + 2 * down};
        }
        case DrawKind::Line:
        case DrawKind::Box:
        case DrawKind::FilledBox: take(call.x2, call.y2); break;
        case DrawKind::Circle:
        case DrawKind::Arc:
        case DrawKind::Sector: return {call.x1 - call.x2 - pen, call.y1 - call.x2 - pen, call.x1 + call.x2 + pen, call.y1 + call.x2 + pen};
        case DrawKind::Circles:
        case DrawKind::Polyline:
            if (call.points.empty()) break;
            e = {call.points[0].x, call.points[0].y, call.points[0].x, call.points[0].y};
            for (const Point& p : call.points) take(p.x, p.y);
            if (call.kind == DrawKind::Circles) return {e.x1 - call.x2 - pen, e.y1 - call.x2 - pen, e.x2 + call.x2 + pen, e.y2 + call.x2 + pen};
            break;
        case DrawKind::ClearWindow: return {0, 0, kPageWidth, kPageHeight};
        case DrawKind::Pause: break;
    }
    return {e.x1 - pen, e.y1 - pen, e.x2 + pen, e.y2 + pen};
}

}  // namespace rt
