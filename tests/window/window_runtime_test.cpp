// The window runtime in a real window on the test's display, resized from outside as a window
// manager resizes it: windows too large to show, a window that shrinks while a frame for its
// larger size is being painted, and memory that runs short in the middle of a resize. What the
// window shows is read back from the display; what the runtime presents is seen by standing in
// for the window library's calls that hand out the window's pixels and show them.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/runtime/window_runtime.h"
#include "tests/support/contrast.h"
#include "tests/support/offscreen_fixture.h"

// The X headers define names (None, Bool) that the test framework's headers use: they come last.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo.h>
#include <dlfcn.h>

namespace {

struct Size {
    int width, height;
    bool operator==(const Size&) const = default;
};

// Where the page stands in a window of a size: fitted to it and centred.
struct Placement {
    double scale;
    int left, top, width, height;
};

Placement fitted_page(Size window) {
    const double scale = std::min(window.width / double(rt::kPageWidth), window.height / double(rt::kPageHeight));
    const int width = static_cast<int>(std::lround(rt::kPageWidth * scale));
    const int height = static_cast<int>(std::lround(rt::kPageHeight * scale));
    return {scale, (window.width - width) / 2, (window.height - height) / 2, width, height};
}

// The colour of a pixel of a frame, 0xRRGGBB.
unsigned colour_at(const SDL_Surface& frame, int x, int y) {
    const auto* row = static_cast<const Uint8*>(frame.pixels) + y * frame.pitch;
    Uint8 r, g, b;
    SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + 4 * x), frame.format, &r, &g, &b);
    return unsigned{r} << 16 | unsigned{g} << 8 | b;
}

// Whether a frame shows a page fitted to it: white just inside the corners of the place the page
// has at the frame's size, and black just outside them where the frame has margins. (The tests
// that look at this draw nothing near the page's corners.)
bool shows_fitted_page(const SDL_Surface& frame) {
    if (frame.format->BytesPerPixel != 4) return false;
    const auto colour = [&frame](int x, int y) { return colour_at(frame, x, y); };
    constexpr int kIn = 2;  // pixels from the page's edge
    const Placement page = fitted_page({frame.w, frame.h});
    const int left = page.left + kIn, top = page.top + kIn;
    const int right = page.left + page.width - 1 - kIn, bottom = page.top + page.height - 1 - kIn;
    for (const auto& [x, y] : {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}}) {
        if (colour(x, y) != 0xFFFFFF) return false;
    }
    constexpr int kOut = 2 * kIn + 1;  // from just inside the page to just outside it
    if (page.left >= kOut && (colour(left - kOut, top) != 0 || colour(right + kOut, bottom) != 0)) return false;
    return page.top < kOut || (colour(left, top - kOut) == 0 && colour(right, bottom + kOut) == 0);
}

// What the runtime did with the window's pixels, seen from outside.
SDL_Window* seen_window = nullptr;
// Whether new pixels of the window are made magenta before the runtime has them (up to 16 Mpx):
// the window library leaves them unset, and fresh memory happens to be black.
bool fill_new_pixels = false;
constexpr unsigned kMagenta = 0xFF00FF;
SDL_Surface* seen_surface = nullptr;                  // the pixels handed out last
Size surface_size{};                                  // their size
std::function<void(const Size&)> on_window_surface;   // called with each size handed out
struct Present {
    Size frame;   // the pixels shown
    Size window;  // the window on the display at that moment
    bool fitted;  // whether the frame showed the page fitted to it
};
std::vector<Present> presents;
std::function<Size()> display_size;  // the window's size on the display, while a test watches

template <typename Function>
Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

void note_present() {
    if (display_size) presents.push_back({surface_size, display_size(), seen_surface && shows_fitted_page(*seen_surface)});
}

// Pixels painted by the window library's fills and stretches into window pixels wider than this,
// each counted where the surface's clip lets it paint.
int counted_wider_than = 1 << 30;
long long pixels_painted = 0;

void count_painted(const SDL_Surface* surface, const SDL_Rect& rect) {
    SDL_Rect painted;
    if (surface->w > counted_wider_than && SDL_IntersectRect(&rect, &surface->clip_rect, &painted)) {
        pixels_painted += static_cast<long long>(painted.w) * painted.h;
    }
}

}  // namespace

// Stand-ins for the window library's own functions, which the runtime calls through these.
extern "C" SDL_Surface* SDL_GetWindowSurface(SDL_Window* window) {
    static const auto get = real<SDL_Surface* (*)(SDL_Window*)>("SDL_GetWindowSurface");
    SDL_Surface* surface = get(window);
    seen_window = window;
    if (surface && fill_new_pixels && (surface != seen_surface || Size{surface->w, surface->h} != surface_size) &&
        surface->w * surface->h <= (1 << 24)) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0xFF, 0, 0xFF));
    }
    seen_surface = surface;
    if (surface) {
        surface_size = {surface->w, surface->h};
        if (on_window_surface) on_window_surface(surface_size);
    }
    return surface;
}

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
    static const auto update = real<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
    note_present();
    return update(window);
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    static const auto update = real<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
    note_present();
    return update(window, rects, count);
}

// Called for each band in which the runtime paints the window's pixels (the surface clipped to
// the band), after it is painted.
std::function<void(const SDL_Surface&)> on_band;

extern "C" int SDL_FillRects(SDL_Surface* surface, const SDL_Rect* rects, int count, Uint32 colour) {
    static const auto fill = real<int (*)(SDL_Surface*, const SDL_Rect*, int, Uint32)>("SDL_FillRects");
    for (int k = 0; k < count; ++k) count_painted(surface, rects[k]);
    const int status = fill(surface, rects, count, colour);
    if (on_band) on_band(*surface);
    return status;
}

// Whether the window library holds a change of the window's size that the runtime has not yet
// taken from it.
bool size_change_waiting() {
    SDL_PumpEvents();
    SDL_Event events[64];
    const int count = SDL_PeepEvents(events, 64, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    return std::any_of(events, events + std::max(count, 0), [](const SDL_Event& event) {
        return event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
    });
}

// Called when the runtime goes to sleep until the next event.
std::function<void()> on_sleep;

extern "C" int SDL_WaitEvent(SDL_Event* event) {
    static const auto wait = real<int (*)(SDL_Event*)>("SDL_WaitEvent");
    if (on_sleep) on_sleep();
    return wait(event);
}

// Filled boxes painted on page images wider than counted_wider_than; on_wide_box is called
// after each.
int boxes_filled = 0;
std::function<void()> on_wide_box;

extern "C" void cairo_fill_preserve(cairo_t* cairo) {
    static const auto fill = real<void (*)(cairo_t*)>("cairo_fill_preserve");
    fill(cairo);
    if (cairo_image_surface_get_width(cairo_get_target(cairo)) <= counted_wider_than) return;
    ++boxes_filled;
    if (on_wide_box) on_wide_box();
}

extern "C" int SDL_UpperBlitScaled(SDL_Surface* source, const SDL_Rect* from, SDL_Surface* surface, SDL_Rect* to) {
    static const auto blit = real<int (*)(SDL_Surface*, const SDL_Rect*, SDL_Surface*, SDL_Rect*)>("SDL_UpperBlitScaled");
    count_painted(surface, to ? *to : SDL_Rect{0, 0, surface->w, surface->h});
    const int status = blit(source, from, surface, to);
    if (on_band) on_band(*surface);
    return status;
}

// Called for each paint on page images wider than counted_wider_than, after it is painted.
std::function<void(cairo_t*)> on_wide_paint;

// Cairo without memory for a picture that it paints (a page's pixels copied or scaled into a new
// image): the picture is left out, and the context refuses every later call.
bool pictures_refused = false;

extern "C" void cairo_paint(cairo_t* cairo) {
    static const auto paint = real<void (*)(cairo_t*)>("cairo_paint");
    if (pictures_refused && cairo_pattern_get_type(cairo_get_source(cairo)) == CAIRO_PATTERN_TYPE_SURFACE) {
        cairo_surface_t* failed = cairo_image_surface_create(CAIRO_FORMAT_RGB24, -1, -1);
        cairo_set_source_surface(cairo, failed, 0, 0);
        cairo_surface_destroy(failed);
        return;
    }
    paint(cairo);
    if (on_wide_paint && cairo_image_surface_get_width(cairo_get_target(cairo)) > counted_wider_than) {
        on_wide_paint(cairo);
    }
}

// Whether a paint is of a palette colour.
bool paints_colour(cairo_t* cairo, int colour) {
    double r, g, b, a;
    const rt::Rgb& wanted = rt::palette()[static_cast<std::size_t>(colour)];
    return cairo_pattern_get_rgba(cairo_get_source(cairo), &r, &g, &b, &a) == CAIRO_STATUS_SUCCESS &&
           r == wanted.r && g == wanted.g && b == wanted.b;
}

// The rows that a paint covers, with the context clipped to its band.
int rows_of_paint(cairo_t* cairo) {
    double x1, y1, x2, y2;
    cairo_clip_extents(cairo, &x1, &y1, &x2, &y2);
    return static_cast<int>(std::lround(y2 - y1));
}

namespace {

cairo_surface_t* no_image(int, int) { return cairo_image_surface_create(CAIRO_FORMAT_RGB24, -1, -1); }

// The widest page image asked for since it was last set to 0.
int widest_image = 0;

cairo_surface_t* noting_widest_image(int width, int height) {
    widest_image = std::max(widest_image, width);
    return cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
}

// How often a poll that sleeps on the window's events has been woken by poll_for_key's timer.
std::atomic<int> poll_wakes{0};

// The timer's callback: an event that the runtime takes for no key wakes the poll.
Uint32 wake_the_poll(Uint32 interval, void*) {
    ++poll_wakes;
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
    return interval;
}

// How many times `needle` stands in `text`.
int occurrences(const std::string& text, const std::string& needle) {
    int count = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++count;
    return count;
}

// Enter pressed, as the window's events report it.
void press_enter() {
    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&enter);
}

class RealWindow : public ::testing::Test {
protected:
    RealWindow() {
        presents.clear();
        on_window_surface = nullptr;
        window_ = rt::WindowRuntime::open("window runtime test");
        display_ = XOpenDisplay(nullptr);
        if (!window_ || !display_ || !seen_window) return;
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(seen_window, &info) && info.subsystem == SDL_SYSWM_X11) x_window_ = info.info.x11.window;
        display_size = [this] { return size_on_display(); };
    }
    ~RealWindow() override {
        display_size = nullptr;
        on_window_surface = nullptr;
        on_wide_box = nullptr;
        on_sleep = nullptr;
        pictures_refused = false;
        on_band = nullptr;
        on_wide_paint = nullptr;
        fill_new_pixels = false;
        counted_wider_than = 1 << 30;
        rt::set_band_pixels(0);
        rt::set_image_allocator(nullptr);
        window_.reset();
        if (display_) XCloseDisplay(display_);
    }
    void SetUp() override { ASSERT_TRUE(window_ && display_ && x_window_) << "no window on the test display"; }

    // Resizes the window as a window manager does, and waits until the runtime has seen it.
    void resize_from_outside(Size size) {
        resize_on_display(size);
        for (int tries = 0; tries < 500 && !sdl_size_is(size); ++tries) window_->pause(1);
        ASSERT_TRUE(sdl_size_is(size)) << "the window never became " << size.width << "x" << size.height;
        window_->pause(1);
    }
    // Resizes the window to `passing`, and once the runtime has taken the window's pixels at that
    // size, to `settled`, as a user who lets go of the window does; waits until the runtime has
    // seen the settled size. Whether the runtime ever took pixels at the passing size.
    bool resize_through(Size passing, Size settled) {
        bool passed = false;
        on_window_surface = [&](const Size& size) {
            if (passed || size != passing) return;
            passed = true;
            resize_on_display(settled);
        };
        resize_on_display(passing);
        run_until(passed, settled);
        on_window_surface = nullptr;
        return passed;
    }
    // Polls until a key comes or `seconds` have passed: a timer wakes the poll every `wake_ms`,
    // so that a poll that sleeps on the window's events for a key that never comes ends. The key,
    // or nothing.
    std::string poll_for_key(int seconds, Uint32 wake_ms) {
        const SDL_TimerID timer = SDL_AddTimer(wake_ms, wake_the_poll, nullptr);
        if (timer == 0) {
            ADD_FAILURE() << "no timer to wake the poll: " << SDL_GetError();
            return {};
        }
        const Uint64 due = SDL_GetTicks64() + 1000 * static_cast<Uint64>(seconds);
        std::string key;
        while (key.empty() && SDL_GetTicks64() < due) key = window_->poll_key();
        SDL_RemoveTimer(timer);
        return key;
    }
    // Polls for a key. The first time the poll sleeps until the next event once `ready` is set
    // (unless a size that the runtime has not yet seen is about to wake it), the box drawn at
    // (100,100)-(300,200) in colour 2 is shown, at two corners; Enter is then pressed, and the
    // poll returns it. A poll that never sleeps so ends the test within a minute.
    void expect_box_shown_when_the_poll_sleeps(const bool& ready) {
        constexpr int kSeconds = 60;
        std::optional<std::pair<unsigned, unsigned>> shown_when_asleep;
        on_sleep = [&] {
            if (!ready || shown_when_asleep || size_change_waiting()) return;
            shown_when_asleep = {shown_at(110, 110), shown_at(290, 190)};
            press_enter();
        };
        const std::string key = poll_for_key(kSeconds, 1000);
        on_sleep = nullptr;
        ASSERT_TRUE(shown_when_asleep) << "in " << kSeconds << " s of polls, none slept once what the test waits "
                                       << "for had come and the window had settled at its last size";
        const unsigned box = testing_support::palette_hex(2);
        EXPECT_EQ(*shown_when_asleep, std::pair(box, box)) << "asleep with the page not shown";
        EXPECT_EQ(key, rt::kEnterKey);
    }
    // Lets the runtime go on until `happened` is set and it has seen the window at `size`.
    void run_until(const bool& happened, Size size) {
        for (int tries = 0; tries < 500 && (!happened || !sdl_size_is(size)); ++tries) window_->pause(1);
        window_->pause(1);
    }
    // Every frame shown since the presents were cleared was the page fitted to that frame, in a
    // window at least the frame's size.
    void expect_every_frame_shown_fits() {
        ASSERT_FALSE(presents.empty());
        for (const Present& shown : presents) {
            SCOPED_TRACE(testing::Message() << "a frame of " << shown.frame.width << "x" << shown.frame.height
                                            << " shown in a window of " << shown.window.width << "x"
                                            << shown.window.height);
            EXPECT_LE(shown.frame.width, shown.window.width);
            EXPECT_LE(shown.frame.height, shown.window.height);
            EXPECT_TRUE(shown.fitted) << "the page at another size";
        }
    }
    void resize_on_display(Size size) {
        XResizeWindow(display_, x_window_, static_cast<unsigned>(size.width), static_cast<unsigned>(size.height));
        XSync(display_, False);
    }
    // From inside the runtime's painting: resizes (and moves) the window as a window manager
    // does, and holds the painting, as a slow band would, until the window library has the
    // change and the runtime's next look at the events is due.
    void resize_while_painting(Size size, int x = 0, int y = 0) {
        XMoveResizeWindow(display_, x_window_, x, y, static_cast<unsigned>(size.width), static_cast<unsigned>(size.height));
        XSync(display_, False);
        for (int tries = 0; tries < 1000 && !size_change_waiting(); ++tries) SDL_Delay(5);
        SDL_Delay(100);  // the runtime looks at the events at most every 50 ms
    }
    // Moves and resizes the window as a window manager does, and waits until the runtime has
    // seen it.
    void place_from_outside(int x, int y, Size size) {
        XMoveResizeWindow(display_, x_window_, x, y, static_cast<unsigned>(size.width), static_cast<unsigned>(size.height));
        XSync(display_, False);
        const auto placed = [&] {
            int at_x = 0, at_y = 0;
            SDL_GetWindowPosition(seen_window, &at_x, &at_y);
            return sdl_size_is(size) && at_x == x && at_y == y;
        };
        for (int tries = 0; tries < 500 && !placed(); ++tries) window_->pause(1);
        ASSERT_TRUE(placed()) << "the window never came to " << x << "," << y;
        window_->pause(1);
    }
    Size size_on_display() {
        Window root;
        int x, y;
        unsigned width, height, border, depth;
        XGetGeometry(display_, x_window_, &root, &x, &y, &width, &height, &border, &depth);
        return {static_cast<int>(width), static_cast<int>(height)};
    }
    // The colour the display shows at a page point, for the window at its present size.
    unsigned shown_at(float page_x, float page_y) {
        const Placement page = fitted_page(size_on_display());
        return window_pixel(page.left + static_cast<int>(page_x * page.scale), page.top + static_cast<int>(page_y * page.scale));
    }
    // The colour the display shows at a pixel of the window.
    unsigned window_pixel(int x, int y) {
        XImage* image = XGetImage(display_, x_window_, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return 0xFFFFFFFF;
        const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        return static_cast<unsigned>(pixel);
    }
    bool sdl_size_is(Size size) {
        int width = 0, height = 0;
        SDL_GetWindowSize(seen_window, &width, &height);
        return width == size.width && height == size.height;
    }

    std::unique_ptr<rt::WindowRuntime> window_;
    Display* display_ = nullptr;
    Window x_window_ = 0;
};

constexpr Size kScreen{1440, 900};

// Windows whose pixels would take 4 GB or more (a count the window library wraps round), and
// two of 2 GB or a little more, each keep the lesson going, cheaply: the page stays at the size
// it had, no larger one is made for a window nobody sees. What is drawn meanwhile is shown once
// the window is smaller again, and the reason is said with the size.
TEST_F(RealWindow, AWindowTooLargeToShowKeepsTheLessonGoing) {
    window_->filled_box(100, 100, 300, 200, 2, 2);
    int colour = 3;
    for (const Size size : {Size{32768, 32768}, Size{65535, 16385}, Size{40000, 30000}, Size{23200, 23200},
                            Size{32768, 16384}}) {
        const std::string name = std::to_string(size.width) + "\xC3\x97" + std::to_string(size.height);
        SCOPED_TRACE(name);
        testing::internal::CaptureStderr();
        widest_image = 0;
        rt::set_image_allocator(noting_widest_image);
        resize_from_outside(size);
        window_->filled_box(400, 100 + 20 * colour, 600, 110 + 20 * colour, colour, colour);
        window_->pause(1);
        rt::set_image_allocator(nullptr);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(occurrences(said, "the window, " + name + ", is too large to show"), 1) << said;
        EXPECT_LE(widest_image, kScreen.width) << "a page made larger than it was";
        resize_from_outside(kScreen);
        EXPECT_EQ(shown_at(200, 150), testing_support::palette_hex(2));
        EXPECT_EQ(shown_at(500, 105 + 20 * colour), testing_support::palette_hex(colour)) << "drawn while too large";
        ++colour;
    }
}

// A window that grows far past the page's largest size and at once shrinks back: the frame
// painted for the large size is never shown in the small window (its black margin would be all
// that shows); the page is shown at the small size.
TEST_F(RealWindow, AFrameForASizeTheWindowNoLongerHasIsNeverShown) {
    window_->filled_box(600, 400, 840, 500, 2, 2);
    window_->pause(1);
    presents.clear();
    // The user lets go of the window at its old size.
    ASSERT_TRUE(resize_through({16000, 10000}, kScreen)) << "the window never had its pixels at the large size";
    expect_every_frame_shown_fits();
    EXPECT_EQ(surface_size.width, kScreen.width);
    EXPECT_EQ(shown_at(720, 450), testing_support::palette_hex(2)) << "the page, not black";
}

// A window resized to a size with margins and left there: every frame shown at it is the page
// fitted to it, black around (new pixels are made magenta here first). Then resized to a second
// size and, while the page is drawn again for it, at once to a third: no frame is shown for the
// second size, nor the page as it was painted for the first (a window that started at the third
// size would hide such a frame), and the page ends shown at the third.
TEST_F(RealWindow, EveryFrameShownIsThePageFittedToIt) {
    window_->pause(1);
    presents.clear();
    fill_new_pixels = true;
    resize_from_outside({1000, 700});
    expect_every_frame_shown_fits();
    window_->filled_box(100, 100, 300, 200, 2, 2);
    window_->pause(1);
    presents.clear();
    ASSERT_TRUE(resize_through({1800, 1000}, kScreen)) << "the window never had its pixels at the second size";
    expect_every_frame_shown_fits();
    EXPECT_EQ(shown_at(200, 150), testing_support::palette_hex(2));
}

// A window resized again while the page is drawn for its new size: the poll that then sleeps
// until the next event has first shown the page at the window's last size, or the window would
// show nothing of it until a key is pressed.
TEST_F(RealWindow, APollSleepsOnlyOnceThePageIsShownAtTheWindowsSize) {
    resize_from_outside({1000, 700});
    window_->filled_box(100, 100, 300, 200, 2, 2);
    window_->pause(1);
    constexpr Size kPassing{1800, 1000};
    bool passed = false;
    on_window_surface = [&](const Size& size) {
        if (passed || size != kPassing) return;
        passed = true;
        resize_on_display(kScreen);
    };
    resize_on_display(kPassing);
    expect_box_shown_when_the_poll_sleeps(passed);
    EXPECT_TRUE(passed) << "the window never had its pixels at the passing size";
}

// A window far larger than the screen, whether it stays so or is at once made small again, is
// painted only where the screen shows it: its top left corner, black around a page centred far
// off the screen. The page is shown as soon as the window is made the screen's size again.
TEST_F(RealWindow, AWindowLargerThanTheScreenIsPaintedOnlyWhereItIsSeen) {
    window_->filled_box(600, 400, 840, 500, 2, 2);
    window_->pause(1);
    counted_wider_than = kScreen.width;
    pixels_painted = 0;
    resize_from_outside({16000, 10000});
    EXPECT_EQ(window_pixel(700, 400), testing_support::palette_hex(0)) << "far outside the page";
    EXPECT_LE(pixels_painted, 2LL * kScreen.width * kScreen.height);

    pixels_painted = 0;
    ASSERT_TRUE(resize_through({16000, 12000}, kScreen)) << "the window never had its pixels at the large size";
    counted_wider_than = 1 << 30;
    EXPECT_LE(pixels_painted, 2LL * kScreen.width * kScreen.height);
    EXPECT_EQ(shown_at(720, 450), testing_support::palette_hex(2)) << "the page, not black";
}

// A page that takes long to draw again (hundreds of boxes nearly as large as the page) is not
// drawn further at a size the window has left: the window, grown far, is made the screen's size
// again while the page is drawn again at its largest size, which stops soon after.
TEST_F(RealWindow, APageIsNotDrawnFurtherForASizeTheWindowHasLeft) {
    constexpr int kBoxes = 400;
    for (int k = 0; k < kBoxes; ++k) {
        const float shift = 0.1f * static_cast<float>(k);
        window_->filled_box(100 + shift, 50 + shift, 1300 + shift, 850 - shift, 2 + k % 2, 2 + k % 2);
    }
    window_->pause(1);
    bool left = false;
    on_wide_box = [&] {
        if (left) return;
        left = true;
        resize_on_display(kScreen);
    };
    counted_wider_than = kScreen.width;
    boxes_filled = 0;
    resize_on_display({16000, 10000});
    run_until(left, kScreen);
    on_wide_box = nullptr;
    counted_wider_than = 1 << 30;
    ASSERT_TRUE(left) << "the page was never drawn again at the large size";
    EXPECT_LT(boxes_filled, kBoxes / 4) << "boxes drawn again for the size the window left";
    EXPECT_EQ(shown_at(720, 450), testing_support::palette_hex(3)) << "the page drawn again, last box on top";
}

// Memory runs short in the middle of a resize, in each order it can: the page drawn in the
// window's pixels cannot be copied before the window frees them; no page at all can be kept
// while the window is too large to show, nor had while it is smaller than the page at its
// smallest (which cannot be drawn in the window's pixels), and the window is shown without a
// page. The lesson goes on, and once memory is back the window shows everything drawn, from the
// page's record.
TEST_F(RealWindow, MemoryShortDuringAResizeLosesNothingDrawn) {
    window_->filled_box(100, 100, 300, 200, 2, 2);
    window_->pause(1);
    rt::set_image_allocator(no_image);
    resize_from_outside({1000, 700});
    EXPECT_EQ(shown_at(200, 150), testing_support::palette_hex(2)) << "drawn again in the new pixels without a copy";

    const struct {
        Size window;
        int colour;  // of a box drawn while the runtime has no page
        float left;
        const char* said;  // why the page is not shown
    } without_page[] = {{{65535, 16385}, 5, 400, "is too large to show"}, {{100, 60}, 6, 700, "cannot show the page"}};
    for (const auto& size : without_page) {
        SCOPED_TRACE(testing::Message() << size.window.width << "x" << size.window.height);
        testing::internal::CaptureStderr();
        resize_from_outside(size.window);
        window_->filled_box(size.left, 300, size.left + 200, 400, size.colour, size.colour);
        window_->pause(1);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(size.said), std::string::npos) << said;
    }

    rt::set_image_allocator(nullptr);
    resize_from_outside(kScreen);
    EXPECT_EQ(shown_at(200, 150), testing_support::palette_hex(2));
    for (const auto& size : without_page) {
        EXPECT_EQ(shown_at(size.left + 100, 350), testing_support::palette_hex(size.colour))
            << "drawn while there was no page, at " << size.window.width << "x" << size.window.height;
    }
}

// Memory short while a resize takes the page's picture out of the window's pixels, on a page whose
// record cannot draw it again (it has outgrown its bound): the page is lost rather than kept as
// the black of an image that the picture never reached, and once memory is back the next change
// of size shows it, white where it was lost.
TEST_F(RealWindow, APageWhosePictureCannotBeTakenComesBackWhiteNotBlack) {
    testing_support::outgrow_the_repaint_record(*window_);
    window_->pause(1);
    pictures_refused = true;
    testing::internal::CaptureStderr();
    resize_from_outside({1000, 700});
    testing::internal::GetCapturedStderr();
    pictures_refused = false;
    resize_from_outside(kScreen);
    EXPECT_EQ(shown_at(1300, 800), testing_support::palette_hex(15)) << "the page, not black";
    window_->filled_box(1200, 750, 1400, 850, 2, 2);
    window_->pause(1);
    EXPECT_EQ(shown_at(1300, 800), testing_support::palette_hex(2)) << "what is drawn next, shown";
}

// A key that comes while the page is drawn again for a new size is what that poll returns, at
// once: the poll does not sleep on the window's events with the key in hand, which only the
// wake of poll_for_key's timer, 20 s later, would end.
TEST_F(RealWindow, AKeyThatComesWhileThePageIsShownIsReadAtOnce) {
    constexpr Size kSmaller{1000, 700};
    window_->pause(1);
    std::optional<int> wakes_when_pressed;
    on_window_surface = [&](const Size& size) {
        if (wakes_when_pressed || size != kSmaller) return;
        press_enter();
        wakes_when_pressed = poll_wakes.load();
    };
    resize_on_display(kSmaller);
    const std::string key = poll_for_key(60, 20000);
    ASSERT_TRUE(wakes_when_pressed) << "the window never had its pixels at the new size";
    EXPECT_EQ(key, rt::kEnterKey);
    EXPECT_EQ(poll_wakes, *wakes_when_pressed) << "the poll slept on the events with the key in hand";
}

// The window's pixels are painted in bands with a look at the events before each: a window
// resized again while it is painted for a size stops within a band of that, and no frame of that
// size is shown. (Bands of 50 rows here: the test's screen holds less than one usual band.)
TEST_F(RealWindow, PaintingTheWindowStopsWithinABandForASizeItHasLeft) {
    constexpr Size kPassing{1200, 900};
    constexpr int kRows = 50;
    window_->filled_box(600, 400, 840, 500, 2, 2);
    window_->pause(1);
    rt::set_band_pixels(kPassing.width * kRows);
    presents.clear();
    int rows_painted = 0;  // at the passing size, from the band in which the window was resized on
    bool left = false;
    on_band = [&](const SDL_Surface& surface) {
        if (Size{surface.w, surface.h} != kPassing) return;
        rows_painted += surface.clip_rect.h;
        if (left) return;
        left = true;
        resize_while_painting(kScreen);
    };
    resize_on_display(kPassing);
    run_until(left, kScreen);
    on_band = nullptr;
    ASSERT_TRUE(left) << "the window was never painted at the passing size";
    EXPECT_LE(rows_painted, 2 * kRows) << "painted on for a size the window had left";
    for (const Present& shown : presents) {
        EXPECT_NE(shown.frame, kPassing) << "a frame shown for a size the window had left";
    }
    expect_every_frame_shown_fits();
    EXPECT_EQ(shown_at(720, 450), testing_support::palette_hex(2));
}

// A page made in the pixels of a huge window stops its first fill, or the page-wide erase that
// its record starts with, within a band (256 rows of its 5120) once the window is back at the
// screen's size, and the page is shown at that size.
TEST_F(RealWindow, APageForASizeTheWindowHasLeftStopsWithinABandOfItsFill) {
    constexpr int kRows = 256;
    window_->clear_window();
    window_->filled_box(600, 400, 840, 500, 2, 2);
    window_->pause(1);
    counted_wider_than = kScreen.width;
    for (const auto& [paint, colour] : {std::pair{"the first fill", rt::kWhite}, {"the erase", rt::kClearColour}}) {
        SCOPED_TRACE(paint);
        int rows_painted = 0;  // on the huge page, from the band in which the window was resized on
        bool left = false;
        on_wide_paint = [&](cairo_t* cairo) {
            if (!left && !paints_colour(cairo, colour)) return;
            rows_painted += rows_of_paint(cairo);
            if (left) return;
            left = true;
            resize_while_painting(kScreen);
        };
        resize_on_display({16000, 10000});
        run_until(left, kScreen);
        on_wide_paint = nullptr;
        ASSERT_TRUE(left) << "never painted at the huge size";
        EXPECT_LE(rows_painted, 2 * kRows) << "painted on for a size the window had left";
        EXPECT_EQ(shown_at(720, 450), testing_support::palette_hex(2));
    }
}

// Drops the events that say a part of the window has to be painted again: a compositing window
// manager keeps what a window showed, and sends none when the window moves.
int no_exposures(void*, SDL_Event* event) {
    return event->type != SDL_WINDOWEVENT || event->window.event != SDL_WINDOWEVENT_EXPOSED;
}

// The window is black around the page wherever the screen shows it, whatever its pixels held
// (new ones are made magenta here first): a window larger than the screen and away from its
// corner, the same window moved to show a part not yet painted (with no event to say that it
// must be painted), and a window whose page stands where it stood at the size before.
TEST_F(RealWindow, AWindowIsBlackAroundThePageWhereverTheScreenShowsIt) {
    window_->filled_box(600, 400, 840, 500, 2, 2);
    window_->pause(1);
    fill_new_pixels = true;
    SDL_SetEventFilter(no_exposures, nullptr);
    const struct {
        const char* what;
        int x, y;
        Size size;
        std::vector<std::pair<int, int>> margin;  // window pixels that the screen shows
    } places[] = {
        {"larger than the screen, away from its corner", 200, 150, {3000, 4000}, {{5, 5}, {1200, 5}, {5, 700}}},
        // The page stands at rows 1062 to 2936 of the window, whose rows 200 to 1099 the screen shows.
        {"moved to show a part not yet painted", -1000, -200, {3000, 4000}, {{2000, 500}, {1100, 250}, {2000, 1050}}},
        {"a size before", 0, 0, {1000, 702}, {{500, 10}, {500, 690}}},
        {"a size whose page stands where it stood", 0, 0, {1000, 701}, {{500, 10}, {500, 690}}},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.what);
        place_from_outside(place.x, place.y, place.size);
        for (const auto& [x, y] : place.margin) {
            EXPECT_EQ(window_pixel(x, y), 0u) << "shown at " << x << "," << y << " (magenta: never painted)";
            EXPECT_EQ(colour_at(*seen_surface, x, y), 0u) << "in the window's pixels at " << x << "," << y;
        }
    }
    SDL_SetEventFilter(nullptr, nullptr);
}

// A window resized while the part of it that a move brought into view is painted: the poll that
// then sleeps until the next event has first shown the page at the new size.
TEST_F(RealWindow, AResizeWhileAMovedWindowIsPaintedIsShownBeforeThePollSleeps) {
    constexpr Size kLarge{3000, 4000};
    window_->filled_box(100, 100, 300, 200, 2, 2);
    place_from_outside(0, 0, kLarge);
    rt::set_band_pixels(kScreen.width * 50);
    bool resized = false;
    on_band = [&](const SDL_Surface& surface) {
        if (resized || Size{surface.w, surface.h} != kLarge) return;
        resized = true;
        resize_while_painting(kScreen);
    };
    XMoveWindow(display_, x_window_, -1000, -200);
    XSync(display_, False);
    expect_box_shown_when_the_poll_sleeps(resized);
    EXPECT_TRUE(resized) << "the part brought into view was never painted";
}

}  // namespace
