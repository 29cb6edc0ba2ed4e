#pragma once
// The page: a Cairo image of the 1440 x 900 logical pixels that every program draws on,
// optionally at a higher resolution for a sharper window. It knows the palette and the fonts.
#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace rt {

inline constexpr int kPageWidth = 1440;
inline constexpr int kPageHeight = 900;
inline constexpr int kWhite = 15;
// What the whole-window clear leaves: black, so that the error page's colour 13 reads well.
inline constexpr int kClearColour = 0;

struct Point {
    float x;
    float y;
    bool operator==(const Point&) const = default;
};

struct Rgb {
    double r, g, b;  // 0 to 1
};

// The 16 colours of the palette, index 15 white.
const std::array<Rgb, 16>& palette();

struct TextSetting;

enum class PolyForm { Open, Closed, Filled };

// The font and pen state that text and lines are drawn with.
struct PenState {
    std::string font_name;  // cp932, as the program named it
    float font_size = 16;
    bool bold = false;
    bool italic = false;
    float width = 1;
    // Lines end flat at their end points instead of round beyond them, as the rules of
    // typeset text do (minus and plus bars, fraction bars), so they keep off their neighbours.
    bool flat_ends = false;
    bool operator==(const PenState&) const = default;
};

// The longest side a page image may have, in device pixels: a larger window shows the page
// at this size.
inline constexpr int kMaxImageSide = 8192;

// Makes a page image of the given device size, as cairo_image_surface_create does (a surface in
// an error state when there is no memory for it). Tests install one that fails.
using ImageAllocator = cairo_surface_t* (*)(int width, int height);
// Null puts the real one back.
void set_image_allocator(ImageAllocator allocator);

// Paints over many pixels (a page's first fill or erase, a picture scaled onto a page, the
// window around the page) go in bands of rows of about this many pixels, a few milliseconds
// each, between which the events are looked at. Tests set fewer, to see the bands; 0 or less
// puts the usual number back.
void set_band_pixels(int pixels);
// The rows of a band `width` pixels wide: at least one.
int band_rows(int width);

// Asked before each band of a page's long paints: whether to stop, the page being no longer
// wanted (its window has left the size it is drawn for). May end the program, as a look at the
// window's events does when it finds a close request.
using StopCheck = std::function<bool()>;

// Goes over `count` rows from row `first` in bands of `rows` (the last may be fewer), asking
// `stop` (when given) before each band and calling paint(top, height) for it; false when it
// stopped.
bool paint_bands(int first, int count, int rows, const StopCheck& stop,
                 const std::function<void(int top, int height)>& paint);

// Thrown when not even the page at its logical size can be allocated, or pixels given to draw
// in cannot be drawn in.
struct PageAllocationError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Pixels that belong to someone else (a window's own), where a page can be drawn: the address
// of the page's first pixel and the bytes from one row to the next.
struct ForeignPixels {
    unsigned char* first;
    int stride;
};

class Page {
public:
    // scale: device pixels per logical pixel, at most what kMaxImageSide allows. When there is
    // no memory for the image at that scale the page takes its logical size (scale 1); when not
    // even that can be had it throws PageAllocationError. Its long paints ask `stop` before
    // each band (see StopCheck); without it they never stop.
    explicit Page(double scale = 1.0, StopCheck stop = {});
    // A page drawn straight into someone else's pixels, which must hold its device size at the
    // scale (bounded as above) and outlive it. Throws PageAllocationError when they cannot be
    // drawn in (a stride too small for the width, no memory for the drawing context).
    Page(double scale, ForeignPixels pixels, StopCheck stop = {});
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    double scale() const { return scale_; }
    // The scale a page asked for at `scale` gets: at most what kMaxImageSide allows.
    static double usable_scale(double scale);
    int device_width() const;
    int device_height() const;
    // Whether the pixels are the page's own image, or someone else's.
    bool owns_pixels() const { return owns_pixels_; }
    // Device pixels (32-bit ARGB, native byte order) and the bytes per row.
    const unsigned char* pixels();
    int stride() const;
    // How a rescaled page's picture is scaled: smoothly, for a picture that stays, or quickly
    // (each new pixel the nearest old one), for one shown only until the page is drawn again.
    enum class Scaling { Smooth, Quick };
    // Makes a new image of its own at another scale (bounded as in the constructor) holding the
    // old picture, scaled; without memory for it, at scale 1; without memory for that either, or for
    // painting the picture, the page stays as it is. At the same scale it takes a copy of someone
    // else's pixels. Stopped between the bands of the new picture, it stays as it is too.
    void rescale(double scale, Scaling scaling = Scaling::Smooth);
    // Whether a page-wide paint (its first fill, an erase) was stopped part-way: then its
    // picture is not whole, and the page is to be given up.
    bool stopped() const { return stopped_; }
    // Whether Cairo could not finish a drawing (for want of memory): then it refuses every
    // later call on the page.
    bool drawing_failed() const;
    // After such a drawing: the page takes a new context over the same picture (the failed call
    // may be missing from it). False when it cannot; then the page can draw nothing more.
    bool recover_from_failure();

    void text(float x, float y, const std::string& cp932, int h, int v, int colour,
              const PenState& pen);
    void line(float x1, float y1, float x2, float y2, int colour, const PenState& pen);
    void box(float x1, float y1, float x2, float y2, int colour, const PenState& pen);
    void filled_box(float x1, float y1, float x2, float y2, int outline, int fill,
                    const PenState& pen);
    // fill: the interior's colour, or -1 for an outline only.
    void ellipse(float x, float y, float rx, float ry, int colour, int fill, const PenState& pen);
    // Circles of radius r around each centre in one colour (filled with it when filled), painted
    // at once; the same, to within anti-aliasing, as painting them one by one.
    void circles(const std::vector<Point>& centres, float r, int colour, bool filled, const PenState& pen);
    void arc(float x, float y, float rx, float ry, float start, float end, bool sector,
             int colour, const PenState& pen);
    void polyline(const std::vector<Point>& points, int colour, PolyForm form, int fill,
                  const PenState& pen);
    void clear(int colour);

    // The logical rectangle changed since the last call, as device pixels (x, y, w, h);
    // all zero when nothing changed.
    std::array<int, 4> take_dirty_rect();

    bool write_png(const std::string& path);

private:
    void show_glyphs(double x, double baseline, const std::string& utf8,
                     const TextSetting& setting);
    // Allocates an image for the scale, or for scale 1 when that fails; sets scale_ to the one
    // allocated. Null when neither can be had.
    cairo_surface_t* allocate_image(double scale);
    // The context for a new surface, cleared white; throws PageAllocationError, releasing the
    // surface, when the surface or its context failed.
    void start_drawing();
    void release();
    // Paints the context's source over its whole target, `width` x `height` device pixels, in
    // bands of `rows`, asking stop_ before each; false when it stopped.
    bool paint_in_bands(cairo_t* cairo, int width, int height, int rows) const;
    static cairo_t* context_for(cairo_surface_t* surface);
    cairo_surface_t* copy_of_image();
    void prepare_context();
    double erasing_fringe(int colour) const;
    // Strokes the path with the pen's width and ends, or with the width and ends set.
    void stroke(int colour, const PenState& pen);
    void paint_stroke(int colour);
    void add_chain(const std::vector<Point>& centres, std::size_t first, std::size_t last);
    void mark_dirty(double x1, double y1, double x2, double y2);

    double scale_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cairo_ = nullptr;
    bool owns_pixels_ = true;
    StopCheck stop_;
    bool stopped_ = false;
    std::array<double, 4> dirty_{};  // logical x1, y1, x2, y2; x2 < x1 when clean
};

}  // namespace rt
