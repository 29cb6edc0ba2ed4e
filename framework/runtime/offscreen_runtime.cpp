/*
 * Drives a program without a window: keys come from a scripted queue, and time from a virtual
 * clock that pauses and drawing calls move forward. Each poll records the clock, and the watchdog
 * measures virtual time since then. An emptied script or a scheduled window close ends the program
 * with ProgramEnd.
 */
#include "framework/runtime/offscreen_runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "framework/core/errors.h"

namespace rt {

OffscreenRuntime::OffscreenRuntime(bool with_page)
    : Runtime(with_page ? std::make_unique<Page>() : nullptr) {}

void OffscreenRuntime::add_keys(const std::vector<std::string>& keys) {
    keys_.insert(keys_.end(), keys.begin(), keys.end());
}

void OffscreenRuntime::type(const std::string& text) {
    for (const char c : text) keys_.emplace_back(1, c);
}

void OffscreenRuntime::set_clock(int hours, int minutes, int seconds) {
    clock_seconds_ = hours * 3600.0 + minutes * 60.0 + seconds;
}

std::string OffscreenRuntime::next_key() {
    last_poll_seconds_ = clock_seconds_;
    if (keys_.empty()) throw fw::ProgramEnd{0};
    // With idle polls set to 2, a key is returned on every third poll, after two empty ones.
    if (idle_done_ < idle_polls_) {
        ++idle_done_;
        return {};
    }
    idle_done_ = 0;
    std::string key = keys_.front();
    keys_.pop_front();
    return key;
}

void OffscreenRuntime::wait_until(double due) {
    clock_seconds_ = std::max(clock_seconds_, due);
    check_watchdog();
}

void OffscreenRuntime::after_drawing() {
    clock_seconds_ += work_seconds_;
    // A count of 0 closes at once; a negative count never reaches 0, so the window stays open.
    if (passes_before_close_ == 0) throw fw::ProgramEnd{0};
    if (passes_before_close_ > 0) --passes_before_close_;
    check_watchdog();
}

void OffscreenRuntime::check_watchdog() const {
    const double waited = clock_seconds_ - last_poll_seconds_;
    if (watchdog_seconds_ > 0 && waited > watchdog_seconds_) throw WatchdogExpired{waited};
}

std::string OffscreenRuntime::clock_text() {
    // Wraps at a day: 90061 seconds give 01:01:01.
    const long total = static_cast<long>(std::floor(clock_seconds_)) % 86400;
    char text[16];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

void OffscreenRuntime::service_until_closed() { waited_for_close_ = true; }

}  // namespace rt
