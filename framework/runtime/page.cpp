#include "framework/runtime/page.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "framework/runtime/fonts.h"
#include "framework/runtime/text_encoding.h"

namespace rt {
namespace {

constexpr Rgb from_hex(unsigned hex) {
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

// Hues follow the classic 16-colour order but for 13, a light yellow where that order has a
// light magenta, since a page names what it fills with 13 yellow. Lightness is chosen so that
// the pages read on a projector: every text 4.5:1 against what lies under it, every curve,
// line, point and arrow 3:1 against what it is drawn on, grid lines and filled areas visible.
// So the colours that write on the page are dark, the fills under texts light, and the prompt
// boxes light enough for their dark text.
constexpr std::array<Rgb, 16> kPalette{
    from_hex(0x000000),  // 0 black: body text
    from_hex(0x3864D8),  // 1 blue: bold grid lines and fills
    from_hex(0x1E7B34),  // 2 green
    from_hex(0x01505F),  // 3 dark teal: headings, labels and marks, on white and light fills
    from_hex(0xFC756A),  // 4 coral red: fill of the key-wait boxes
    from_hex(0x85007E),  // 5 deep magenta: answers and typed text
    from_hex(0x764C01),  // 6 brown
    from_hex(0x5C5C70),  // 7 slate: labels on white
    from_hex(0x999999),  // 8 grey: a stick, light enough for the marks drawn on it
    from_hex(0x3D3400),  // 9 dark olive: text in the prompt boxes, curves
    from_hex(0x1D5C2E),  // 10 dark green: main menu panel
    from_hex(0x7FD8EC),  // 11 light cyan
    from_hex(0x729DF7),  // 12 cornflower blue: fill of the next-step box
    from_hex(0xFFF176),  // 13 light yellow, paler than 14 beside it: menu entries, error text on black
    from_hex(0xE1B505),  // 14 gold: fills under texts, bold grid lines
    from_hex(0xFFFFFF),  // 15 white: the page
};

const Rgb& colour_of(int index) {
    return kPalette[static_cast<std::size_t>(std::clamp(index, 0, 15))];
}

void set_source(cairo_t* cr, int colour) {
    const Rgb& c = colour_of(colour);
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

cairo_surface_t* create_rgb_image(int width, int height) {
    return cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
}

ImageAllocator image_allocator = create_rgb_image;

// 8 MB of pixels, a few milliseconds to paint.
constexpr int kUsualBandPixels = 1 << 21;
int band_pixels = kUsualBandPixels;

}  // namespace

void set_band_pixels(int pixels) { band_pixels = pixels > 0 ? pixels : kUsualBandPixels; }

int band_rows(int width) { return std::max(1, band_pixels / std::max(1, width)); }

bool paint_bands(int first, int count, int rows, const StopCheck& stop,
                 const std::function<void(int top, int height)>& paint) {
    for (int top = first; top < first + count; top += rows) {
        if (stop && stop()) return false;
        paint(top, std::min(rows, first + count - top));
    }
    return true;
}

const std::array<Rgb, 16>& palette() { return kPalette; }

void set_image_allocator(ImageAllocator allocator) {
    image_allocator = allocator ? allocator : create_rgb_image;
}

Page::Page(double scale, StopCheck stop) : stop_(std::move(stop)) {
    surface_ = allocate_image(scale);
    if (!surface_) {
        throw PageAllocationError("not enough memory for the page image (" + std::to_string(kPageWidth) +
                                  " x " + std::to_string(kPageHeight) + " pixels)");
    }
    start_drawing();
}

Page::Page(double scale, ForeignPixels pixels, StopCheck stop)
    : scale_(usable_scale(scale)), owns_pixels_(false), stop_(std::move(stop)) {
    surface_ = cairo_image_surface_create_for_data(pixels.first, CAIRO_FORMAT_RGB24, device_width(),
                                                   device_height(), pixels.stride);
    start_drawing();
}

// A context on a surface that failed, or one that cannot be had, draws nothing and says nothing:
// either is an error here, so that a page never stays blank unnoticed.
void Page::start_drawing() {
    cairo_ = cairo_create(surface_);
    if (const cairo_status_t status = cairo_status(cairo_); status != CAIRO_STATUS_SUCCESS) {
        release();
        throw PageAllocationError(std::string("cannot draw the page: ") + cairo_status_to_string(status));
    }
    prepare_context();
    // A look at the events between the bands of the fill may end the program; the page goes too.
    try {
        clear(kWhite);
    } catch (...) {
        release();
        throw;
    }
}

void Page::release() {
    cairo_destroy(cairo_);
    cairo_surface_destroy(surface_);
}

double Page::usable_scale(double scale) { return std::min(scale, double(kMaxImageSide) / kPageWidth); }

Page::~Page() { release(); }

int Page::device_width() const { return static_cast<int>(std::lround(kPageWidth * scale_)); }
int Page::device_height() const { return static_cast<int>(std::lround(kPageHeight * scale_)); }

const unsigned char* Page::pixels() {
    cairo_surface_flush(surface_);
    return cairo_image_surface_get_data(surface_);
}

int Page::stride() const { return cairo_image_surface_get_stride(surface_); }

cairo_surface_t* Page::allocate_image(double scale) {
    for (const double candidate : {usable_scale(scale), 1.0}) {
        scale_ = candidate;
        cairo_surface_t* image = image_allocator(device_width(), device_height());
        if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) return image;
        cairo_surface_destroy(image);
    }
    return nullptr;
}

void Page::prepare_context() {
    cairo_scale(cairo_, scale_, scale_);
    cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
}

// A context on the surface; null, with the surface released, when either has failed.
cairo_t* Page::context_for(cairo_surface_t* surface) {
    cairo_t* cairo = cairo_create(surface);
    if (cairo_status(cairo) == CAIRO_STATUS_SUCCESS) return cairo;
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    return nullptr;
}

void Page::rescale(double scale, Scaling scaling) {
    const double old_scale = scale_;
    cairo_surface_t* new_surface = allocate_image(scale);
    cairo_t* new_cairo = new_surface ? context_for(new_surface) : nullptr;
    if (!new_cairo) {
        scale_ = old_scale;
        return;
    }
    const auto give_up_new_picture = [&] {
        cairo_destroy(new_cairo);
        cairo_surface_destroy(new_surface);
        scale_ = old_scale;
    };
    cairo_scale(new_cairo, scale_ / old_scale, scale_ / old_scale);
    cairo_set_source_surface(new_cairo, surface_, 0, 0);
    // The edge pixels are the page's own edge, not a blend with what lies beyond it.
    cairo_pattern_set_extend(cairo_get_source(new_cairo), CAIRO_EXTEND_PAD);
    if (scaling == Scaling::Quick) cairo_pattern_set_filter(cairo_get_source(new_cairo), CAIRO_FILTER_NEAREST);
    // A picture scaled smoothly to another scale is what the page keeps: it is painted in one
    // piece, as Cairo adjusts its sampling to each band's place and bands would shift it by a
    // level here and there. A copy and a quick picture (shown only until the page is drawn
    // again) go in bands.
    const bool in_one_piece = scaling == Scaling::Smooth && scale_ != old_scale;
    bool whole = false;
    try {
        whole = paint_in_bands(new_cairo, device_width(), device_height(),
                               in_one_piece ? device_height() : band_rows(device_width()));
    } catch (...) {
        give_up_new_picture();
        throw;
    }
    // A picture that Cairo found no memory to paint would leave the new image black.
    if (!whole || cairo_status(new_cairo) != CAIRO_STATUS_SUCCESS) return give_up_new_picture();
    release();
    surface_ = new_surface;
    cairo_ = new_cairo;
    cairo_identity_matrix(cairo_);
    prepare_context();
    owns_pixels_ = true;
    mark_dirty(0, 0, kPageWidth, kPageHeight);
}

bool Page::paint_in_bands(cairo_t* cairo, int width, int height, int rows) const {
    return paint_bands(0, height, rows, stop_, [&](int top, int band_height) {
        if (band_height == height) {  // one band: no clip, which would only cost time
            cairo_paint(cairo);
            return;
        }
        cairo_save(cairo);
        cairo_identity_matrix(cairo);
        cairo_rectangle(cairo, 0, top, width, band_height);
        cairo_clip(cairo);
        cairo_paint(cairo);
        cairo_restore(cairo);
    });
}

bool Page::drawing_failed() const { return cairo_status(cairo_) != CAIRO_STATUS_SUCCESS; }

// Cairo refuses every call on a context or surface once one has failed (for want of memory), so
// a page whose drawing failed takes a new surface and context over its pixels.
bool Page::recover_from_failure() {
    cairo_surface_t* fresh =
        owns_pixels_ ? copy_of_image()
                     : cairo_image_surface_create_for_data(cairo_image_surface_get_data(surface_), CAIRO_FORMAT_RGB24,
                                                           device_width(), device_height(), stride());
    cairo_t* fresh_cairo = fresh ? context_for(fresh) : nullptr;
    if (!fresh_cairo) return false;
    cairo_destroy(cairo_);
    cairo_surface_destroy(surface_);
    surface_ = fresh;
    cairo_ = fresh_cairo;
    prepare_context();
    mark_dirty(0, 0, kPageWidth, kPageHeight);
    return true;
}

// A new image holding the page's own pixels, copied as bytes: an image that Cairo refuses to
// draw from can still be read. Null without memory for it.
cairo_surface_t* Page::copy_of_image() {
    const unsigned char* from = cairo_image_surface_get_data(surface_);
    cairo_surface_t* copy = image_allocator(device_width(), device_height());
    if (!from || cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(copy);
        return nullptr;
    }
    cairo_surface_flush(copy);
    unsigned char* to = cairo_image_surface_get_data(copy);
    const int to_stride = cairo_image_surface_get_stride(copy);
    for (int y = 0; y < device_height(); ++y) {
        std::memcpy(to + y * to_stride, from + y * stride(), static_cast<std::size_t>(device_width()) * 4);
    }
    cairo_surface_mark_dirty(copy);
    return copy;
}

void Page::text(float x, float y, const std::string& cp932, int h, int v, int colour,
                const PenState& pen) {
    const TextSetting setting = text_setting(pen, h, v);
    const std::string utf8 =
        setting.face->script_small_l && cp932 == "l" ? "\xE2\x84\x93" : cp932_to_utf8(cp932);
    if (utf8.empty()) return;
    cairo_set_font_face(cairo_, setting.cairo_face);
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, setting.em_across, setting.em_down);
    cairo_set_font_matrix(cairo_, &matrix);
    set_source(cairo_, colour);
    show_glyphs(x, y + setting.baseline, utf8, setting);
    mark_dirty(x - setting.em_across, y - setting.em_down,
               x + setting.em_across * (1 + utf8.size()), y + 2 * setting.em_down);
}

// Draws the text with the font set; a glyph of a centred face goes to the middle of its cell,
// and the cells follow one another.
void Page::show_glyphs(double x, double baseline, const std::string& utf8,
                       const TextSetting& setting) {
    cairo_scaled_font_t* font = cairo_get_scaled_font(cairo_);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(font, x, baseline, utf8.c_str(), -1, &glyphs, &count,
                                         nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS) {
        return;
    }
    const double shrink = setting.face->centred ? setting.face->glyph_width : 1.0;
    for (int i = 0; i < count; ++i) {
        cairo_text_extents_t extents;
        cairo_scaled_font_glyph_extents(font, &glyphs[i], 1, &extents);
        const double cell = extents.x_advance / shrink;
        glyphs[i].x = x + (glyphs[i].x - x) / shrink + (cell - extents.x_advance) / 2;
    }
    cairo_show_glyphs(cairo_, glyphs, count);
    cairo_glyph_free(glyphs);
}

// Drawing in white is how the pages erase. A white stroke reaches one device pixel further on
// each side (the extra width returned here), so that it also covers the smoothed fringe of the
// line it erases.
double Page::erasing_fringe(int colour) const { return colour == kWhite ? 2 / scale_ : 0; }

void Page::stroke(int colour, const PenState& pen) {
    cairo_set_line_width(cairo_, std::max(1.0f, pen.width) + erasing_fringe(colour));
    cairo_set_line_cap(cairo_, pen.flat_ends ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND);
    paint_stroke(colour);
}

void Page::paint_stroke(int colour) {
    double x1, y1, x2, y2;
    cairo_stroke_extents(cairo_, &x1, &y1, &x2, &y2);
    set_source(cairo_, colour);
    cairo_stroke(cairo_);
    mark_dirty(x1, y1, x2, y2);
}

void Page::line(float x1, float y1, float x2, float y2, int colour, const PenState& pen) {
    cairo_move_to(cairo_, x1, y1);
    cairo_line_to(cairo_, x2, y2);
    stroke(colour, pen);
}

// Boxes are upright, so they are drawn without smoothing: crisp edges, and a box drawn again
// in white covers exactly the pixels of the first.
void Page::box(float x1, float y1, float x2, float y2, int colour, const PenState& pen) {
    cairo_set_antialias(cairo_, CAIRO_ANTIALIAS_NONE);
    cairo_rectangle(cairo_, std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1));
    stroke(colour, pen);
    cairo_set_antialias(cairo_, CAIRO_ANTIALIAS_DEFAULT);
}

void Page::filled_box(float x1, float y1, float x2, float y2, int outline, int fill,
                      const PenState& pen) {
    cairo_set_antialias(cairo_, CAIRO_ANTIALIAS_NONE);
    cairo_rectangle(cairo_, std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1));
    set_source(cairo_, fill);
    cairo_fill_preserve(cairo_);
    stroke(outline, pen);
    cairo_set_antialias(cairo_, CAIRO_ANTIALIAS_DEFAULT);
}

void Page::ellipse(float x, float y, float rx, float ry, int colour, int fill,
                   const PenState& pen) {
    if (rx == ry && (fill < 0 || fill == colour)) {
        circles({{x, y}}, rx, colour, fill >= 0, pen);
        return;
    }
    cairo_save(cairo_);
    cairo_translate(cairo_, x, y);
    cairo_scale(cairo_, std::max(rx, 1e-3f), std::max(ry, 1e-3f));
    cairo_arc(cairo_, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cairo_);
    if (fill >= 0) {
        set_source(cairo_, fill);
        cairo_fill_preserve(cairo_);
    }
    stroke(colour, pen);
}

namespace {

// Centres closer than this, in page pixels, are painted as one stroke through them.
constexpr double kJoinedDistance = 1;
// Along such a chain the stroke goes from centre to centre in steps of at least this many page
// pixels: a chord that short strays from the centres it passes over by less than a tenth of a
// pixel on every curve the lessons draw (radius of curvature 5 px or more).
constexpr double kChordLength = 2;

double distance(const Point& a, const Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// Circles of radius r drawn with a pen of width w each ink a ring from r - w/2 to r + w/2 out
// from their centre, or a whole disc when filled or when the pen covers the centre. Where
// centres follow one another closer than a pixel, their union is the disc of radius r + w/2
// swept along the centres, as a round-capped stroke through them paints it. For rings this
// holds once the chain is longer than a hole's diameter: no point then lies in every hole, and
// as the centres pass it in steps narrower than a ring's band, its distance from them falls
// within the band of one. Such chains go into one
// stroke; circles that stand apart, or short chains whose holes still show, are stroked as
// rings, all in one path. So a curve of 5000 dots or a plot of 800 points costs one stroke.
void Page::circles(const std::vector<Point>& centres, float r, int colour, bool filled,
                   const PenState& pen) {
    if (centres.empty()) return;
    const double pen_width = std::max(1.0f, pen.width);
    const double hole = filled ? 0 : r - pen_width / 2;
    std::vector<Point> rings;
    for (std::size_t first = 0, next = 0; first < centres.size(); first = next) {
        double extent = 0;
        for (next = first + 1; next < centres.size() && distance(centres[next - 1], centres[next]) <= kJoinedDistance; ++next) {
            extent = std::max(extent, distance(centres[first], centres[next]));
        }
        if (hole > 0 && extent <= 2 * hole) {
            rings.insert(rings.end(), centres.begin() + static_cast<long>(first), centres.begin() + static_cast<long>(next));
        } else {
            add_chain(centres, first, next);
        }
    }
    if (cairo_has_current_point(cairo_)) {
        cairo_set_line_width(cairo_, 2 * r + pen_width + erasing_fringe(colour));
        cairo_set_line_cap(cairo_, CAIRO_LINE_CAP_ROUND);
        paint_stroke(colour);
    }
    if (!rings.empty()) {
        for (const Point& c : rings) {
            cairo_new_sub_path(cairo_);
            cairo_arc(cairo_, c.x, c.y, r, 0, 2 * M_PI);
        }
        stroke(colour, pen);
    }
}

// A chain of centres [first, last) as a path through them in chords of kChordLength or
// more, always ending at the chain's last centre; a single centre is a stroke of length 0,
// which the round caps draw as a disc.
void Page::add_chain(const std::vector<Point>& centres, std::size_t first, std::size_t last) {
    Point kept = centres[first];
    cairo_move_to(cairo_, kept.x, kept.y);
    cairo_line_to(cairo_, kept.x, kept.y);
    for (std::size_t k = first + 1; k < last; ++k) {
        if (distance(kept, centres[k]) < kChordLength && k + 1 < last) continue;
        kept = centres[k];
        cairo_line_to(cairo_, kept.x, kept.y);
    }
}

void Page::arc(float x, float y, float rx, float ry, float start, float end, bool sector,
               int colour, const PenState& pen) {
    cairo_save(cairo_);
    cairo_translate(cairo_, x, y);
    // Page y grows downwards; the angles count counter-clockwise as seen.
    cairo_scale(cairo_, std::max(rx, 1e-3f), -std::max(ry, 1e-3f));
    if (sector) cairo_move_to(cairo_, 0, 0);
    cairo_arc(cairo_, 0, 0, 1, start, end);
    if (sector) cairo_close_path(cairo_);
    cairo_restore(cairo_);
    stroke(colour, pen);
}

void Page::polyline(const std::vector<Point>& points, int colour, PolyForm form, int fill,
                    const PenState& pen) {
    if (points.empty()) return;
    cairo_move_to(cairo_, points.front().x, points.front().y);
    for (const Point& p : points) cairo_line_to(cairo_, p.x, p.y);
    if (form != PolyForm::Open) cairo_close_path(cairo_);
    if (form == PolyForm::Filled) {
        set_source(cairo_, fill);
        cairo_fill_preserve(cairo_);
    }
    stroke(colour, pen);
}

void Page::clear(int colour) {
    cairo_save(cairo_);
    set_source(cairo_, colour);
    if (!paint_in_bands(cairo_, device_width(), device_height(), band_rows(device_width()))) stopped_ = true;
    cairo_restore(cairo_);
    mark_dirty(0, 0, kPageWidth, kPageHeight);
}

void Page::mark_dirty(double x1, double y1, double x2, double y2) {
    if (dirty_[2] <= dirty_[0]) {
        dirty_ = {x1, y1, x2, y2};
    } else {
        dirty_ = {std::min(dirty_[0], x1), std::min(dirty_[1], y1), std::max(dirty_[2], x2),
                  std::max(dirty_[3], y2)};
    }
}

std::array<int, 4> Page::take_dirty_rect() {
    std::array<int, 4> rect{};
    const double x1 = std::clamp(dirty_[0], 0.0, double(kPageWidth));
    const double y1 = std::clamp(dirty_[1], 0.0, double(kPageHeight));
    const double x2 = std::clamp(dirty_[2], 0.0, double(kPageWidth));
    const double y2 = std::clamp(dirty_[3], 0.0, double(kPageHeight));
    if (x2 > x1 && y2 > y1) {
        const int dx1 = static_cast<int>(std::floor(x1 * scale_));
        const int dy1 = static_cast<int>(std::floor(y1 * scale_));
        const int dx2 = std::min(device_width(), static_cast<int>(std::ceil(x2 * scale_)) + 1);
        const int dy2 = std::min(device_height(), static_cast<int>(std::ceil(y2 * scale_)) + 1);
        rect = {dx1, dy1, dx2 - dx1, dy2 - dy1};
    }
    dirty_ = {0, 0, -1, -1};
    return rect;
}

bool Page::write_png(const std::string& path) {
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace rt
