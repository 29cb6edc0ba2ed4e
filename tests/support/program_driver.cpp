/*
 * Builds key scripts and drives lesson runs on an offscreen runtime. The key helpers turn numbers
 * and repeats into vectors of key names, and run_program resets the globals, queues the keys and
 * installs the runtime around fw::run_lesson. render_text draws one text alone on a scratch
 * runtime to get the calls to look for. find_run and occurrences then search a run's log for that
 * sequence through same_drawing. dump and write_capture serve failure messages and PNG captures.
 */
#include "tests/support/program_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "framework/figures/figure_globals.h"
#include "framework/globals.h"
#include "framework/runtime/page.h"
#include "framework/runtime/runtime.h"

namespace testing_support {

// Each character becomes a one-character key, so "12" gives "1", "2", Enter; an empty number gives
// Enter alone.
Keys choose(const std::string& number) {
    Keys keys;
    for (const char digit : number) keys.emplace_back(1, digit);
    keys.push_back(rt::kEnterKey);
    return keys;
}

Keys choices(const std::vector<std::string>& numbers) {
    Keys keys;
    for (const std::string& number : numbers) keys = keys + choose(number);
    return keys;
}

Keys repeat(const std::string& key, int n) { return Keys(static_cast<std::size_t>(n), key); }

Keys random_keys(std::mt19937& random, int count) {
    // Of the 24 entries, "1" and Enter appear three times each, so each is picked with chance 3/24
    // against 1/24 for every other key.
    static const Keys alphabet = {"0", "1", "1", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                  "-", ".", "/", rt::kEnterKey, rt::kEnterKey, rt::kEnterKey,
                                  rt::kBackspaceKey, rt::kClearKey, rt::kRightKey, rt::kLeftKey, "k", " "};
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    Keys keys;
    for (int k = 0; k < count; ++k) keys.push_back(alphabet[pick(random)]);
    return keys;
}

// The first script is taken by value and extended, so neither argument is changed.
Keys operator+(Keys first, const Keys& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

int run_program(const fw::ProgramSetup& setup, fw::Routine reset_own_globals,
                rt::OffscreenRuntime& runtime, rt::DrawLog& log, const Keys& keys) {
    // The log stays attached after the run, so later calls on this runtime keep recording into it.
    runtime.attach_log(&log);
    return run_program(setup, reset_own_globals, runtime, keys);
}

int run_program(const fw::ProgramSetup& setup, fw::Routine reset_own_globals,
                rt::OffscreenRuntime& runtime, const Keys& keys) {
    // The framework's globals are reset before the program's own, so the program's reset has the
    // last word. The keys are queued before the runtime is installed, so the first poll already
    // finds them.
    fw::reset_shell_globals();
    fw::reset_figure_globals();
    if (reset_own_globals) reset_own_globals();
    runtime.add_keys(keys);
    rt::install_runtime(&runtime);
    const int status = fw::run_lesson(setup);
    // Uninstalling leaves no runtime for the next run or render_text to collide with.
    rt::install_runtime(nullptr);
    return status;
}

RenderedText render_text(TextRoutine routine, int colour, float x, float y, const std::string& cp932) {
    rt::OffscreenRuntime scratch;
    RenderedText rendered;
    scratch.attach_log(&rendered.calls);
    rt::install_runtime(&scratch);
    // The markup flags that one text can leave for the next: none is waiting.
    fw::X1 = 0;
    fw::P = 0;
    fw::AY = 0;
    fw::TBSIYAKX = 0;
    fw::AA1 = 0;
    fw::RTASKAI1 = 0;
    fw::YMOTO = static_cast<fw::Num>(colour);
    // The text is drawn only after the colour and flags above are set, since the routine reads
    // them.
    rendered.end_x = draw_with(routine, x, y, cp932);
    rt::install_runtime(nullptr);
    return rendered;
}

// The pen position and text travel through globals: the routine reads DSM1, DSM2 and KKAI_s and
// leaves the advanced x in DSM1.
float draw_with(TextRoutine routine, float x, float y, const std::string& cp932) {
    fw::DSM1 = x;
    fw::DSM2 = y;
    fw::KKAI_s = cp932;
    routine();
    return fw::DSM1;
}

// Coordinates are compared with exact ==, so a call that lands even a fraction off counts as a
// different drawing.
bool same_drawing(const rt::DrawCall& a, const rt::DrawCall& b) {
    if (a.points.size() != b.points.size()) return false;
    for (std::size_t k = 0; k < a.points.size(); ++k) {
        if (a.points[k].x != b.points[k].x || a.points[k].y != b.points[k].y) return false;
    }
    return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.a == b.a &&
           a.b == b.b && a.aspect == b.aspect && a.text == b.text && a.h == b.h && a.v == b.v &&
           a.colour == b.colour && a.fill == b.fill && a.filled == b.filled && a.form == b.form;
}

std::size_t find_run(const rt::DrawLog& log, const rt::DrawLog& run, std::size_t from) {
    // An empty run yields npos rather than a match at every index, so occurrences of an empty run
    // is 0 instead of looping forever.
    if (run.empty() || log.size() < run.size()) return std::string::npos;
    // The bound keeps every compared index inside the log; a `from` past the last possible start
    // returns npos.
    for (std::size_t start = from; start + run.size() <= log.size(); ++start) {
        std::size_t k = 0;
        while (k < run.size() && same_drawing(log[start + k], run[k])) ++k;
        if (k == run.size()) return start;
    }
    return std::string::npos;
}

int occurrences(const rt::DrawLog& log, const rt::DrawLog& run, std::size_t from) {
    int count = 0;
    // Each search restarts one past the last match, so overlapping matches count: a run AA in a
    // log AAA is found twice.
    for (std::size_t at = find_run(log, run, from); at != std::string::npos; at = find_run(log, run, at + 1)) ++count;
    return count;
}

std::string dump(const rt::DrawLog& log, std::size_t from, std::size_t count) {
    std::ostringstream out;
    // Stops at whichever comes first, the log's end or `count` calls.
    for (std::size_t k = from; k < log.size() && k < from + count; ++k) {
        out << "  [" << k << "] " << rt::describe(log[k]) << "\n";
    }
    return out.str();
}

std::string write_capture(rt::OffscreenRuntime& runtime, const std::string& name) {
    // EXPECT only records a failure, so the path is returned even when nothing was written.
    std::filesystem::create_directories(CAPTURE_DIR);
    const std::string path = std::string(CAPTURE_DIR) + "/" + name + ".png";
    EXPECT_TRUE(runtime.page() && runtime.page()->write_png(path)) << path;
    return path;
}

}  // namespace testing_support
