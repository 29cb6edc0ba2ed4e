#include "framework/runtime/window_runtime.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "framework/core/errors.h"
#include "framework/core/text_ops.h"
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
    std::string missing = missing_font_message();
    if (missing.empty()) missing = open_text_converters();
    if (!missing.empty()) {
        std::fprintf(stderr, "%s\n", missing.c_str());
        return nullptr;
    }
    // The page is copied into the window's own pixels; no GPU renderer is needed for that.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Only a real windowing system will do: without one, SDL would settle for a driver that
    // draws nowhere and the program would wait for keys that can never come.
    const bool has_display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    install_x_error_filter();
    const bool initialised = has_display && SDL_Init(SDL_INIT_VIDEO) == 0;
    const std::string driver = initialised ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "x11" && driver != "wayland") {
        std::fprintf(stderr, "cannot open a window: no display (%s); run the program on a desktop "
                     "or under xvfb-run\n", !has_display ? "DISPLAY is not set" : initialised ? "no windowing system" : SDL_GetError());
        if (initialised) SDL_Quit();
        return nullptr;
    }
    SDL_Rect usable{0, 0, kPageWidth, kPageHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, usable.w, usable.h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED);
    if (!window || !SDL_GetWindowSurface(window)) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    try {
        return std::unique_ptr<WindowRuntime>(new WindowRuntime(window));
    } catch (const PageAllocationError& failure) {
        std::fprintf(stderr, "cannot show the page: %s\n", failure.what());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
}

WindowRuntime::WindowRuntime(SDL_Window* window)
    : Runtime(std::make_unique<Page>(fitting_scale(window))), window_(window) {
    SDL_StartTextInput();
}

WindowRuntime::~WindowRuntime() {
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

// The page is drawn again at the window's new size just before it is shown, so that a burst
// of size changes while the window is dragged costs one repaint.
void WindowRuntime::fit_page_to_window() {
    rescale_page(fitting_scale(window_));
    size_changed_ = false;
    whole_page_stale_ = true;
}

// The page is kept at the window's own resolution, so showing it is a copy of the changed
// pixels into the window, centred, and an update of just that rectangle.
void WindowRuntime::present() {
    if (size_changed_) fit_page_to_window();
    Page& page = *this->page();
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) {
        // Without the window's own pixels nothing can be shown: say so rather than stay black.
        std::fprintf(stderr, "cannot show the page: %s\n", SDL_GetError());
        throw fw::ProgramEnd{1};
    }
    const int left = (surface->w - page.device_width()) / 2;
    const int top = (surface->h - page.device_height()) / 2;
    std::array<int, 4> rect = page.take_dirty_rect();
    if (whole_page_stale_) {
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
        rect = {0, 0, page.device_width(), page.device_height()};
    } else if (rect[2] == 0) {
        return;
    }
    // Clip to the window, which may be smaller than the page for a moment while it resizes.
    const int x1 = std::max(rect[0], -left), y1 = std::max(rect[1], -top);
    const int x2 = std::min(rect[0] + rect[2], surface->w - left);
    const int y2 = std::min(rect[1] + rect[3], surface->h - top);
    if (x2 > x1 && y2 > y1) {
        SDL_LockSurface(surface);
        const unsigned char* source = page.pixels() + y1 * page.stride() + x1 * 4;
        auto* target = static_cast<unsigned char*>(surface->pixels) + (top + y1) * surface->pitch +
                       (left + x1) * surface->format->BytesPerPixel;
        SDL_ConvertPixels(x2 - x1, y2 - y1, SDL_PIXELFORMAT_RGB888, source, page.stride(),
                          surface->format->format, target, surface->pitch);
        SDL_UnlockSurface(surface);
    }
    if (whole_page_stale_) {
        SDL_UpdateWindowSurface(window_);
    } else if (x2 > x1 && y2 > y1) {
        const SDL_Rect changed{left + x1, top + y1, x2 - x1, y2 - y1};
        SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
    }
    whole_page_stale_ = false;
}

void WindowRuntime::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            throw fw::ProgramEnd{0};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) throw fw::ProgramEnd{0};
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) size_changed_ = true;
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) whole_page_stale_ = true;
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

void WindowRuntime::after_drawing() {
    if (SDL_GetTicks() - last_pump_ms_ >= kServiceIntervalMs) pump_events();
}

std::string WindowRuntime::poll_key() {
    pump_events();
    if (keys_.empty()) {
        present();
        // Sleep on the event queue until an event arrives or the cursor's blink turns.
        const unsigned now = SDL_GetTicks();
        const unsigned wait = kBlinkHalfPeriodMs - now % kBlinkHalfPeriodMs;
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(wait))) handle(event);
        pump_events();
    }
    if (keys_.empty()) return {};
    std::string key = keys_.front();
    keys_.pop_front();
    return key;
}

bool WindowRuntime::cursor_phase_visible() {
    return SDL_GetTicks() / kBlinkHalfPeriodMs % 2 == 0;
}

void WindowRuntime::pause(int units) {
    present();
    const unsigned deadline = SDL_GetTicks() + static_cast<unsigned>(std::clamp(units, 0, 360000)) * 10;
    for (unsigned now = SDL_GetTicks(); now < deadline; now = SDL_GetTicks()) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(deadline - now))) {
            handle(event);
            present();  // a resized or uncovered window is drawn again during a long pause
        }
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
        SDL_Event event;
        if (SDL_WaitEvent(&event)) handle(event);
    }
}

}  // namespace rt
