#pragma once
// Runs a lesson program the way a student does: from start-up, through the same key poll that
// real keys use, on an offscreen runtime with a draw log; and finds in the log what a text
// routine draws for a given text, place and colour.
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "framework/runtime/offscreen_runtime.h"
#include "framework/shell/program.h"

namespace testing_support {

using Keys = std::vector<std::string>;

// A key that ends a key pause and that an answer field ignores.
inline const std::string kAnyKey = "k";

// The keys that type a number at an answer field and press Enter ("3" -> "3", Enter).
Keys choose(const std::string& number);
// The keys of several choices in a row: choices({"1", "2"}) enters section 1, then page 2.
Keys choices(const std::vector<std::string>& numbers);
// n presses of the same key (pauses that take any key, arrow moves).
Keys repeat(const std::string& key, int n);
// `count` keys drawn at random, as a student hammering the keyboard types them: digits (1
// more often, the next-step answer), signs, points, slashes, Enter (often), backspace, clear,
// arrows, a letter and a blank.
Keys random_keys(std::mt19937& random, int count);
// Concatenation of key scripts.
Keys operator+(Keys first, const Keys& second);

// Starts the program with the framework's globals reset and then its own (reset_own_globals,
// may be null), on `runtime` (installed for the run), with `log` attached, and plays `keys`.
// Returns when the keys run out (the next poll ends the run) or when the program ends, with
// the program's exit status; the page and the log then hold what the run drew, and the
// globals what it left.
int run_program(const fw::ProgramSetup& setup, fw::Routine reset_own_globals,
                rt::OffscreenRuntime& runtime, rt::DrawLog& log, const Keys& keys);
// The same with whatever log the runtime has attached (none: nothing is recorded), for long
// runs whose calls need not be kept.
int run_program(const fw::ProgramSetup& setup, fw::Routine reset_own_globals,
                rt::OffscreenRuntime& runtime, const Keys& keys);

// One program's run_program with its setup and globals (run_recipra, run_linora, ...).
using ProgramRunner = int (*)(rt::OffscreenRuntime& runtime, rt::DrawLog& log, const Keys& keys);

// Writes the page of `runtime` to CAPTURE_DIR/name.png and returns the path.
std::string write_capture(rt::OffscreenRuntime& runtime, const std::string& name);

// A run of the program from start-up with the keys; with_page paints a page for captures.
template <ProgramRunner runner>
struct ScriptedRun {
    explicit ScriptedRun(const Keys& keys, bool with_page = false) : runtime(with_page) {
        status = runner(runtime, log, keys);
    }
    void capture(const std::string& name) { write_capture(runtime, name); }

    rt::OffscreenRuntime runtime;
    rt::DrawLog log;
    int status = -1;
};

// --- Texts in the log ----------------------------------------------------------------------
using TextRoutine = void (*)();  // fw::draw_text or fw::draw_plain_text

// Draws `cp932` with `routine` from (x, y) on the installed runtime, in the colour and markup
// state the globals hold; returns the pen's x after the text.
float draw_with(TextRoutine routine, float x, float y, const std::string& cp932);

// The calls that `routine` makes for `cp932` with its top-left at (x, y) in `colour`, drawn
// apart on a scratch runtime from a neutral markup state, and the pen's x after the text.
// Call it between runs: it installs its own runtime and leaves none installed.
struct RenderedText {
    rt::DrawLog calls;
    float end_x = 0;
};
RenderedText render_text(TextRoutine routine, int colour, float x, float y, const std::string& cp932);

// The index of the first place at or after `from` where `log` holds `run` call by call (kind,
// coordinates, text, colours, points; the pen state is not compared), or npos.
std::size_t find_run(const rt::DrawLog& log, const rt::DrawLog& run, std::size_t from = 0);

// How many times `log` holds `run`, counting from `from`.
int occurrences(const rt::DrawLog& log, const rt::DrawLog& run, std::size_t from = 0);

// Whether two calls draw the same thing (the pen state is not compared).
bool same_drawing(const rt::DrawCall& a, const rt::DrawCall& b);

// `count` calls of `log` from `from` on, one a line, for failure messages.
std::string dump(const rt::DrawLog& log, std::size_t from = 0, std::size_t count = 400);

}  // namespace testing_support
