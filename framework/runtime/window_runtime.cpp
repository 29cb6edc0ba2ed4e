#include "framework/runtime/window_runtime.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "framework/core/errors.h"
#include "framework/core/text_ops.h"
#include "framework/runtime/display_connection.h"
#include "framework/runtime/fonts.h"
#include "framework/runtime/text_encoding.h"
#include "framework/runtime/x_error_filter.h"

namespace rt {
namespace {

// Each half of the answer cursor's blink, in milliseconds.
constexpr unsigned kBlinkHalfPeriodMs = 530;
// How often long drawing loops look at the window's events.
constexpr unsigned kServiceIntervalMs = 50;

double fitting_scale(SDL_Window* window) {
    int w = kPageWidth, h = kPageHeight;
    SDL_GetWindowSize(window, &w, &h);
    return std::max(0.1, std::min(double(w) / kPageWidth, double(h) / kPageHeight));
}

// Shift, Ctrl, Alt, the logo keys and the lock keys only change what other keys do.
bool is_modifier(int sdl_keycode) {
    switch (sdl_keycode) {
        case SDLK_LSHIFT: case SDLK_RSHIFT: case SDLK_LCTRL: case SDLK_RCTRL:
        case SDLK_LALT: case SDLK_RALT: case SDLK_LGUI: case SDLK_RGUI: case SDLK_MODE:
        case SDLK_CAPSLOCK: case SDLK_NUMLOCKCLEAR: case SDLK_SCROLLLOCK:
            return true;
        default:
            return false;
    }
}

// Keypad keys type their digits and signs as text, which the text events report.
bool is_keypad(SDL_Scancode code) {
    return (code >= SDL_SCANCODE_KP_DIVIDE && code <= SDL_SCANCODE_KP_PERIOD) ||
           code == SDL_SCANCODE_KP_EQUALS || code == SDL_SCANCODE_KP_COMMA ||
           code == SDL_SCANCODE_KP_EQUALSAS400 ||
           (code >= SDL_SCANCODE_KP_00 && code <= SDL_SCANCODE_KP_HEXADECIMAL);
}

// Keys without a character of their own (function keys, page keys, Home, End, Insert, ...)
// are reported as one code, so that they too end a wait for any key. Their key codes are
// their scan codes marked as such.
bool types_nothing_else(int sdl_keycode) {
    const auto scancode = static_cast<SDL_Scancode>(sdl_keycode & ~SDLK_SCANCODE_MASK);
    return (sdl_keycode & SDLK_SCANCODE_MASK) != 0 && !is_modifier(sdl_keycode) &&
           !is_keypad(scancode);
}

// The displays that the environment names, for the messages when no window can be opened.
std::string named_displays(const char* x11, const char* wayland) {
    std::string named;
    if (x11) named += std::string("\"") + x11 + "\" (DISPLAY)";
    if (wayland) named += std::string(named.empty() ? "" : " or ") + "\"" + wayland + "\" (WAYLAND_DISPLAY)";
    return named;
}

// Why the window library could not start on the displays that the environment names. When its
// connection fails, the library says only that its driver is not available, which reads like a
// missing library; trying the connection here tells a display that cannot be reached from one
// that answers but that the library cannot use (a screen whose colours it cannot draw in), for
// which its own reason is given.
std::string display_failure(const char* x11, const char* wayland, const std::string& library_reason) {
    const std::string displays = named_displays(x11, wayland);
    if ((x11 && x11_display_answers(x11)) || (wayland && wayland_display_answers(wayland))) {
        return "the display " + displays + " answers, but the window library cannot use it (it says: " +
               library_reason + "); run the program on a desktop with a colour screen, or under xvfb-run";
    }
    return "the display " + displays + " cannot be reached; run the program on a desktop, or under xvfb-run";
}

// Why a window cannot have its pixels at its first size, which it will not have later either: most
// often a screen whose colours the window library cannot draw in (one of 256 colours).
std::string unshowable_window(SDL_Window* window, const std::string& displays) {
    const std::string reason = SDL_GetError();
    if (SDL_BITSPERPIXEL(SDL_GetWindowPixelFormat(window)) < 24) {
        return "the display " + displays + " has too few colours for the program to draw in (the window "
               "library says: " + reason + "); run the program on a desktop in millions of colours, or under xvfb-run";
    }
    return "its pixels cannot be had (the window library says: " + reason + ")";
}

// The environment variable's value, or null when it is unset or empty.
const char* set_value(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Everything the program needs from the system that is missing, in one sentence that names every
// package to install; empty when nothing is.
std::string missing_parts() {
    std::string missing = missing_font_message();
    const std::string converter = open_text_converters();
    if (!converter.empty()) missing += (missing.empty() ? "" : "; ") + converter;
    return missing;
}

// The window library keeps a window's pixel count in a 32-bit int: the pixels of a larger window
// cannot be had, and their size wraps round to a buffer far smaller than the window it is said
// to hold. So a window is too large to show when its 4-byte pixels take more than an int counts.
bool too_large_to_show(int width, int height) {
    return std::int64_t{width} * height * 4 > std::numeric_limits<int>::max();
}

// "1440×900" for messages: UTF-8, as the terminal reads it, whatever the encoding of the texts.
std::string size_text(int width, int height) {
    return std::to_string(width) + "\xC3\x97" + std::to_string(height);
}

// Where a page fitted to the surface at `scale` stands in it, centred.
SDL_Rect centred_page(const SDL_Surface* surface, double scale) {
    const double usable = Page::usable_scale(scale);
    const int width = static_cast<int>(std::lround(kPageWidth * usable));
    const int height = static_cast<int>(std::lround(kPageHeight * usable));
    return {(surface->w - width) / 2, (surface->h - height) / 2, width, height};
}

}  // namespace

std::string key_for(int sdl_keycode) {
    switch (sdl_keycode) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return kEnterKey;
        case SDLK_BACKSPACE: return kBackspaceKey;
        case SDLK_DELETE:
        case SDLK_ESCAPE: return kClearKey;
        case SDLK_RIGHT: return kRightKey;
        case SDLK_LEFT: return kLeftKey;
        case SDLK_UP: return kUpKey;
        case SDLK_DOWN: return kDownKey;
        case SDLK_TAB: return "\t";
        default: return types_nothing_else(sdl_keycode) ? kOtherKey : std::string();
    }
}

std::unique_ptr<WindowRuntime> WindowRuntime::open(const std::string& title) {
    if (const std::string missing = missing_parts(); !missing.empty()) {
        std::fprintf(stderr, "%s\n", missing.c_str());
        return nullptr;
    }
    // The page is drawn in the window's own pixels; no GPU renderer is needed for that.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Only the windowing systems that the environment names are tried, so that a display that
    // cannot be reached is reported as that, and SDL never settles for a driver that draws
    // nowhere (the program would wait for keys that can never come), not even one that
    // SDL_VIDEODRIVER names.
    const char* x11 = set_value("DISPLAY");
    const char* wayland = set_value("WAYLAND_DISPLAY");
    if (!x11 && !wayland) {
        std::fprintf(stderr, "cannot open a window: no display is named (DISPLAY is not set); run the "
                     "program on a desktop or under xvfb-run\n");
        return nullptr;
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland",
                            SDL_HINT_OVERRIDE);
    install_x_error_filter();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "cannot open a window: %s\n", display_failure(x11, wayland, SDL_GetError()).c_str());
        return nullptr;
    }
    SDL_Rect usable{0, 0, kPageWidth, kPageHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, usable.w, usable.h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED);
    if (!window) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return nullptr;
    }
    const auto give_up = [window](const std::string& message) {
        std::fprintf(stderr, "%s\n", message.c_str());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    };
    if (!too_large_to_show(usable.w, usable.h) && !SDL_GetWindowSurface(window)) {
        return give_up("cannot open a window: " + unshowable_window(window, named_displays(x11, wayland)));
    }
    try {
        return std::unique_ptr<WindowRuntime>(new WindowRuntime(window));
    } catch (const PageAllocationError& failure) {
        return give_up(std::string("cannot show the page: ") + failure.what());
    }
}

// The page starts at the logical size and moves at once into the window's pixels at its scale.
WindowRuntime::WindowRuntime(SDL_Window* window) : Runtime(std::make_unique<Page>()), window_(window) {
    rescale_page(fitting_scale(window));
    SDL_StartTextInput();
    open_ = true;
}

WindowRuntime::~WindowRuntime() {
    drop_page();
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

// The page is drawn straight into the window's own pixels, centred, the rest of the window
// black, so that showing it needs no copy; when the window has no pixels of the page's format or
// size, the page has its own and is copied in. Should the window change size while the black
// or the page's first fill is painted, the fill stops, and the page is given up.
std::unique_ptr<Page> WindowRuntime::make_page(double scale) {
    window_pixels_ = nullptr;
    SDL_Surface* surface = window_surface();
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(surface)) {
        return std::make_unique<Page>(scale, size_left_check());
    }
    const SDL_Rect place = centred_page(surface, scale);
    if (surface->w < place.w || surface->h < place.h) return std::make_unique<Page>(scale, size_left_check());
    window_pixels_ = surface;
    paint_margins(surface, place);
    auto* first = static_cast<unsigned char*>(surface->pixels) + place.y * surface->pitch + place.x * 4;
    return std::make_unique<Page>(scale, ForeignPixels{first, surface->pitch}, size_left_check());
}

// The window's own pixels, or null while it has none (a window too large to show, or one whose
// pixels the system refused): the lesson goes on unseen until a change of size gives the window
// pixels again.
SDL_Surface* WindowRuntime::window_surface() {
    if (surface_missing_) return nullptr;
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const bool too_large = too_large_to_show(width, height);
    SDL_Surface* surface = too_large ? nullptr : SDL_GetWindowSurface(window_);
    if (!surface) {
        if (too_large) {
            std::fprintf(stderr, "the window, %s, is too large to show; the lesson goes on and is shown again "
                         "when the window is smaller\n", size_text(width, height).c_str());
        } else {
            std::fprintf(stderr, "the window, %s, cannot be shown (%s); the lesson goes on and is shown again "
                         "when the window changes size\n", size_text(width, height).c_str(), SDL_GetError());
        }
        surface_missing_ = true;
        whole_page_stale_ = true;
    }
    return surface;
}

// Handles every event waiting (a close request ends the program there), and says whether the
// window has left the size that the frame about to be shown was painted for: a window resized
// while it was painted would show the frame's top left corner, its black margin for a window
// that has shrunk.
bool WindowRuntime::pump_events_and_check_size_left() {
    pump_events();
    return size_changed_;
}

// During long painting, of the page or of the window's pixels: the events are looked at now and
// then, from the time the window is set up.
bool WindowRuntime::service_and_check_size_left() {
    if (!open_) return false;
    after_drawing();
    return size_changed_;
}

// A window of a new size shows at once the page it had, scaled to fit, never black; then the
// page is drawn again sharp at the new size. Each stage looks at the events first and stops
// for a size that the window has already left (the events of a window being dragged are all
// handled before the next present), so a window huge for a moment costs little. The window
// frees its old pixels when it is asked for its new ones, so a page drawn in them takes pixels of
// its own first, or, when there is no memory for them, goes before them; it is drawn again from
// its record. A window that has no pixels now (one too large to show) keeps the page at the
// scale it had, where the lesson goes on drawing cheaply, until the window has pixels again.
void WindowRuntime::show_resized_page() {
    size_changed_ = false;
    surface_missing_ = false;
    detach_page(fitting_scale(window_));
    window_pixels_ = nullptr;
    known_black_ = {};
    SDL_Surface* surface = window_surface();
    if (!surface) return;
    if (page() && !show_scaled(*page(), surface)) return;
    if (pump_events_and_check_size_left()) return;
    try {
        rescale_page(fitting_scale(window_));
    } catch (const PageAllocationError& failure) {
        std::fprintf(stderr, "cannot show the page: %s; the lesson goes on and is shown again when the "
                     "window changes size\n", failure.what());
    }
    whole_page_stale_ = true;
}

// The page's pixels stretched to the size that the window fits it at, centred, the rest black;
// shown unless the window has changed size again meanwhile (then false).
bool WindowRuntime::show_scaled(Page& page, SDL_Surface* surface) {
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(page.pixels()), page.device_width(),
                                                             page.device_height(), 32, page.stride(),
                                                             SDL_PIXELFORMAT_RGB888);
    if (!source) return true;
    const SDL_Rect place = centred_page(surface, fitting_scale(window_));
    const bool painted = paint_margins(surface, place) && paint_stretched_page(surface, place, source);
    SDL_FreeSurface(source);
    if (!painted || pump_events_and_check_size_left()) return false;
    SDL_UpdateWindowSurface(window_);
    return true;
}

// The part of the window that the screens can show, in window pixels: all of it when the
// screens are not known.
SDL_Rect WindowRuntime::seen_part() {
    SDL_Rect window{0, 0, 0, 0};
    SDL_GetWindowPosition(window_, &window.x, &window.y);
    SDL_GetWindowSize(window_, &window.w, &window.h);
    SDL_Rect screens{0, 0, 0, 0};
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(display, &bounds) == 0) SDL_UnionRect(&screens, &bounds, &screens);
    }
    if (SDL_RectEmpty(&screens)) return {0, 0, window.w, window.h};
    SDL_Rect seen;
    if (!SDL_IntersectRect(&window, &screens, &seen)) return {0, 0, 0, 0};
    return {seen.x - window.x, seen.y - window.y, seen.w, seen.h};
}

bool WindowRuntime::KnownBlack::covers(const SDL_Rect& seen) const {
    SDL_Rect covered;
    return SDL_RectEmpty(&seen) || (SDL_IntersectRect(&seen, &painted, &covered) && SDL_RectEquals(&covered, &seen));
}

bool WindowRuntime::KnownBlack::around(const SDL_Rect& page_place, const SDL_Rect& seen) const {
    return SDL_RectEquals(&place, &page_place) && covers(seen);
}

// Paints the part of the window's pixels that the screens show, in bands of rows: paint_band
// paints each, with the pixels clipped to it. Between bands it looks at the events, so that a
// window of many millions of pixels neither holds up a close request nor goes on being painted
// for a size it has left; false when it stopped for that.
bool WindowRuntime::paint_seen_part(SDL_Surface* surface, const std::function<void()>& paint_band) {
    const SDL_Rect seen = seen_part();
    const bool whole = paint_bands(seen.y, seen.h, band_rows(seen.w), size_left_check(), [&](int top, int rows) {
        const SDL_Rect band{seen.x, top, seen.w, rows};
        SDL_SetClipRect(surface, &band);
        paint_band();
    });
    SDL_SetClipRect(surface, nullptr);
    return whole;
}

// Paints the window black around the page's place where the screens show it, unless it is known
// to be black there already; false when it stopped for a size the window has left.
bool WindowRuntime::paint_margins(SDL_Surface* surface, const SDL_Rect& place) {
    const SDL_Rect seen = seen_part();
    if (known_black_.around(place, seen)) return true;
    const SDL_Rect margins[] = {{0, 0, surface->w, place.y},
                                {0, place.y + place.h, surface->w, surface->h - place.y - place.h},
                                {0, place.y, place.x, place.h},
                                {place.x + place.w, place.y, surface->w - place.x - place.w, place.h}};
    const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
    if (!paint_seen_part(surface, [&] { SDL_FillRects(surface, margins, 4, black); })) return false;
    known_black_ = {place, seen};
    return true;
}

// Paints a picture of the page stretched into its place where the screens show it; false when it
// stopped for a size the window has left.
bool WindowRuntime::paint_stretched_page(SDL_Surface* surface, const SDL_Rect& place, SDL_Surface* picture) {
    return paint_seen_part(surface, [&] {
        SDL_Rect target = place;
        SDL_BlitScaled(picture, nullptr, surface, &target);
    });
}

// Shows the page at the window's present size: first catches up with the sizes the window took
// meanwhile, painting the page again for each, so that no frame painted for another size is
// shown.
void WindowRuntime::present() {
    do {
        while (pump_events_and_check_size_left()) show_resized_page();
    } while (!show_page());
}

// The page is kept at the window's own resolution, so showing it is an update of the changed
// rectangle of the window, after a copy of its pixels when the page has its own. False when the
// window changed size while it was painted.
bool WindowRuntime::show_page() {
    SDL_Surface* surface = window_pixels_ ? window_pixels_ : window_surface();
    if (!surface || !this->page()) return true;  // no pixels to show, or no page for want of memory
    Page& page = *this->page();
    const SDL_Rect place = centred_page(surface, page.scale());
    std::array<int, 4> rect = page.take_dirty_rect();
    if (whole_page_stale_) {
        if (!paint_margins(surface, place)) return false;
        rect = {0, 0, page.device_width(), page.device_height()};
    } else if (rect[2] == 0) {
        return true;
    }
    // Clip to the window, which may be smaller than the page for a moment while it resizes.
    const int x1 = std::max(rect[0], -place.x), y1 = std::max(rect[1], -place.y);
    const int x2 = std::min(rect[0] + rect[2], surface->w - place.x);
    const int y2 = std::min(rect[1] + rect[3], surface->h - place.y);
    if (x2 > x1 && y2 > y1 && page.owns_pixels()) {
        SDL_LockSurface(surface);
        const unsigned char* source = page.pixels() + y1 * page.stride() + x1 * 4;
        auto* target = static_cast<unsigned char*>(surface->pixels) + (place.y + y1) * surface->pitch +
                       (place.x + x1) * surface->format->BytesPerPixel;
        SDL_ConvertPixels(x2 - x1, y2 - y1, SDL_PIXELFORMAT_RGB888, source, page.stride(),
                          surface->format->format, target, surface->pitch);
        SDL_UnlockSurface(surface);
    }
    if (whole_page_stale_) {
        SDL_UpdateWindowSurface(window_);
    } else if (x2 > x1 && y2 > y1) {
        const SDL_Rect changed{place.x + x1, place.y + y1, x2 - x1, y2 - y1};
        SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
    }
    whole_page_stale_ = false;
    return true;
}

void WindowRuntime::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            throw fw::ProgramEnd{0};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) throw fw::ProgramEnd{0};
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) size_changed_ = true;
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) whole_page_stale_ = true;
            // A window larger than the screens has been painted where they showed it.
            if (event.window.event == SDL_WINDOWEVENT_MOVED && !known_black_.covers(seen_part())) {
                whole_page_stale_ = true;
            }
            break;
        case SDL_KEYDOWN:
            if (std::string key = key_for(event.key.keysym.sym); !key.empty()) keys_.push_back(key);
            break;
        case SDL_TEXTINPUT: {
            const std::string text = utf8_to_cp932(event.text.text);
            for (int n = 1; n <= fw::char_count(text); ++n) keys_.push_back(fw::char_at(text, n));
            break;
        }
        default:
            break;
    }
}

void WindowRuntime::pump_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
    last_pump_ms_ = SDL_GetTicks();
}

bool WindowRuntime::wait_for_event(int timeout_ms) {
    SDL_Event event;
    const bool arrived = timeout_ms < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeout_ms);
    if (arrived) handle(event);
    return arrived;
}

void WindowRuntime::after_drawing() {
    if (SDL_GetTicks() - last_pump_ms_ >= kServiceIntervalMs) pump_events();
}

// Sleeps until an event comes; where the answer cursor blinks (its phase was asked for since
// the last poll), at most until the blink turns.
std::string WindowRuntime::next_key() {
    pump_events();
    if (keys_.empty()) present();
    // Showing the page looks at the window's events too, and may have found a key.
    if (keys_.empty()) {
        wait_for_event(blinking_ ? static_cast<int>(kBlinkHalfPeriodMs - SDL_GetTicks() % kBlinkHalfPeriodMs) : -1);
        pump_events();
    }
    blinking_ = false;
    if (keys_.empty()) return {};
    std::string key = keys_.front();
    keys_.pop_front();
    return key;
}

bool WindowRuntime::cursor_phase_visible() {
    blinking_ = true;
    return SDL_GetTicks() / kBlinkHalfPeriodMs % 2 == 0;
}

double WindowRuntime::now() { return static_cast<double>(SDL_GetTicks64()) / 1000; }

void WindowRuntime::wait_until(double due) {
    present();
    for (double left = due - now(); left > 0; left = due - now()) {
        // A resized or uncovered window is drawn again during a long pause.
        if (wait_for_event(static_cast<int>(std::ceil(left * 1000)))) present();
    }
    pump_events();
}

std::string WindowRuntime::clock_text() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

void WindowRuntime::service_until_closed() {
    for (;;) {
        present();
        wait_for_event(-1);
    }
}

}  // namespace rt
