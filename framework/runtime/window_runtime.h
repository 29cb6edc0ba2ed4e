#pragma once
// The runtime of a real program: the page shown in a resizable SDL window, drawn at the
// window's resolution to fit it and centred, with keys from the keyboard and the real clock.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include <SDL_rect.h>

#include "framework/runtime/runtime.h"

struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace rt {

// The key code that a key which types no text gives (Enter, Backspace, Delete, Escape, the
// arrows, Tab, and kOtherKey for the rest), or the empty text for keys that the poll does not
// report: the modifiers alone, and the keys that type text.
std::string key_for(int sdl_keycode);

class WindowRuntime : public Runtime {
public:
    // Opens the window, maximised. On failure (no display, a missing font or text converter,
    // no memory for the page) prints one sentence saying what is missing to stderr and
    // returns null; memory that runs out elsewhere is thrown, as std::bad_alloc.
    static std::unique_ptr<WindowRuntime> open(const std::string& title);
    ~WindowRuntime() override;

    std::string clock_text() override;
    bool cursor_phase_visible() override;

protected:
    std::string next_key() override;
    double now() override;
    void wait_until(double due) override;
    void service_until_closed() override;
    void after_drawing() override;
    std::unique_ptr<Page> make_page(double scale) override;
    bool service_and_check_size_left() override;

private:
    explicit WindowRuntime(SDL_Window* window);
    void pump_events();
    // Waits for the next event, at most timeout_ms (negative: for as long as it takes), and
    // handles it; whether one came.
    bool wait_for_event(int timeout_ms);
    void handle(const SDL_Event& event);
    SDL_Surface* window_surface();
    bool pump_events_and_check_size_left();
    void show_resized_page();
    bool show_scaled(Page& page, SDL_Surface* surface);
    SDL_Rect seen_part();
    bool paint_seen_part(SDL_Surface* surface, const std::function<void()>& paint_band);
    bool paint_margins(SDL_Surface* surface, const SDL_Rect& place);
    bool paint_stretched_page(SDL_Surface* surface, const SDL_Rect& place, SDL_Surface* picture);
    void present();
    bool show_page();

    // Where the window's pixels are known to be black around the page: the page's place, and the
    // part of the window around it that was painted (a window larger than the screens is painted
    // where they show it; the rest when it comes into view). Nothing is known of new pixels.
    struct KnownBlack {
        SDL_Rect place{};
        SDL_Rect painted{};
        // Whether the painted part covers all of `seen`.
        bool covers(const SDL_Rect& seen) const;
        // Whether the pixels are black around a page at `page_place` wherever `seen` shows them.
        bool around(const SDL_Rect& page_place, const SDL_Rect& seen) const;
    };

    SDL_Window* window_;
    std::deque<std::string> keys_;
    unsigned last_pump_ms_ = 0;
    bool whole_page_stale_ = true;
    bool size_changed_ = false;
    bool blinking_ = false;         // the cursor's phase was asked for since the last poll
    bool surface_missing_ = false;  // the window could not have its pixels at its size
    SDL_Surface* window_pixels_ = nullptr;  // the window's pixels the page was made in, if it was
    KnownBlack known_black_;
    bool open_ = false;        // set up; from then on long painting looks at the events
};

}  // namespace rt
