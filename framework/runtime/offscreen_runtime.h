#pragma once
// The runtime for tests: the same page (or none), keys from a script, a virtual clock.
#include <deque>
#include <string>
#include <vector>

#include "framework/runtime/runtime.h"

namespace rt {

// Thrown when the virtual clock runs on for longer than the watchdog allows between two key
// polls: the program is stuck in work that never asks for a key again.
struct WatchdogExpired {
    double seconds;  // virtual time since the last poll
};

class OffscreenRuntime : public Runtime {
public:
    // What one drawing call, or one pass of a counting loop, costs on the virtual clock unless
    // set otherwise.
    static constexpr double kWorkSeconds = 10e-6;

    // with_page: paint a real Cairo page (for PNG capture) or only validate and log.
    explicit OffscreenRuntime(bool with_page = false);

    // Appends keys to the script; each poll returns the next one. A poll after the last key
    // ends the program (ProgramEnd), so a scripted run stops cleanly where its keys run out.
    void add_keys(const std::vector<std::string>& keys);
    // Appends each character of a text as one key.
    void type(const std::string& text);
    std::size_t keys_left() const { return keys_.size(); }
    // Polls that return nothing before each scripted key (default 0), to exercise idle paths.
    void set_idle_polls(int count) { idle_polls_ = count; }

    // The virtual clock: seconds since midnight; pauses advance it.
    void set_clock(int hours, int minutes, int seconds);
    // What each drawing call costs from now on: a slow machine.
    void set_work_seconds(double seconds) { work_seconds_ = seconds; }
    double clock_seconds() const { return clock_seconds_; }
    bool waited_for_close() const { return waited_for_close_; }

    // The user closes the window after this many more drawing calls or loop passes, in the
    // middle of whatever is being drawn then; the program ends as a window close ends it.
    void close_window_after(long passes) { passes_before_close_ = passes; }
    // Ends the run with WatchdogExpired when more than `seconds` of virtual time pass between
    // two key polls; 0 switches the watchdog off.
    void set_watchdog(double seconds) { watchdog_seconds_ = seconds; }

    std::string clock_text() override;

protected:
    // Each poll returns the next key, or ends the program when there is none.
    std::string next_key() override;
    double now() override { return clock_seconds_; }
    // Moves the virtual clock on to `due`.
    void wait_until(double due) override;
    void service_until_closed() override;
    void after_drawing() override;

private:
    void check_watchdog() const;

    std::deque<std::string> keys_;
    int idle_polls_ = 0;
    int idle_done_ = 0;  // empty polls already made before the next key
    double clock_seconds_ = 12 * 3600;
    double work_seconds_ = kWorkSeconds;
    bool waited_for_close_ = false;
    long passes_before_close_ = -1;  // negative: the window stays open
    double watchdog_seconds_ = 0;
    double last_poll_seconds_ = clock_seconds_;
};

}  // namespace rt
