#pragma once
// The runtime of a real program: the page shown in a resizable SDL window, drawn at the
// window's resolution to fit it and centred, with keys from the keyboard and the real clock.
#include <deque>
#include <memory>
#include <string>

#include "framework/runtime/runtime.h"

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
    // returns null.
    static std::unique_ptr<WindowRuntime> open(const std::string& title);
    ~WindowRuntime() override;

    std::string poll_key() override;
    void pause(int units) override;
    std::string clock_text() override;
    bool cursor_phase_visible() override;

protected:
    void service_until_closed() override;
    void after_drawing() override;

private:
    explicit WindowRuntime(SDL_Window* window);
    void pump_events();
    void handle(const SDL_Event& event);
    void fit_page_to_window();
    void present();

    SDL_Window* window_;
    std::deque<std::string> keys_;
    unsigned last_pump_ms_ = 0;
    bool whole_page_stale_ = true;
    bool size_changed_ = false;
};

}  // namespace rt
