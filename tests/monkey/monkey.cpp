// The monkey: seeded random key streams through one lesson program on the offscreen runtime.
// A run fails on a crash (the sanitizers end the process), an error page, an exit status other
// than 0, or a hang (the virtual clock runs on without a key poll). Built once per program with
// the program's headers and routines given as definitions.
//
// Usage: monkey_PROGRAM FIRST_SEED SEEDS KEYS_PER_SEED
// A failure names its seed; "monkey_PROGRAM SEED 1 KEYS_PER_SEED" replays it. Arguments that are
// not whole numbers in digits, or that would play nothing, are refused with status 2.
#include <SDL.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include LESSON_PROGRAM_HEADER
#include LESSON_GLOBALS_HEADER
#include "framework/runtime/window_runtime.h"
#include "tests/support/program_driver.h"

namespace {

using testing_support::Keys;

// Virtual time that may pass between two key polls before the program counts as hung: far
// more than the longest animation of a page between two of its key waits.
constexpr double kWatchdogSeconds = 300;

// What the window delivers for a key, as the window runtime maps it; keys that it does not
// report deliver nothing.
std::string delivered(SDL_Keycode key) { return rt::key_for(key); }

class KeyStream {
public:
    explicit KeyStream(unsigned seed) : random_(seed) {}

    Keys make(std::size_t count) {
        Keys keys;
        while (keys.size() < count) add_token(keys);
        keys.resize(count);
        return keys;
    }

private:
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::string digits(int count) {
        std::string text;
        for (int k = 0; k < count; ++k) text += static_cast<char>('0' + uniform(0, 9));
        return text;
    }

    // Weighted so that the monkey goes deep and comes back: most tokens choose a menu entry
    // (every number from 1 to 12, which holds each menu's and sub-menu's last entry too) or
    // answer a next-step prompt with 1; the rest press any key or type a malformed answer.
    void add_token(Keys& keys) {
        const int roll = uniform(1, 100);
        if (roll <= 40) {
            type(keys, std::to_string(uniform(1, 12)), true);
        } else if (roll <= 50) {
            type(keys, "1", true);
        } else if (roll <= 85) {
            add_single_key(keys);
        } else if (roll <= 97) {
            type(keys, malformed_answer(), true);
        } else {
            type(keys, digits(uniform(10, 16)), true);
        }
    }

    void type(Keys& keys, const std::string& text, bool enter) {
        for (const char c : text) keys.emplace_back(1, c);
        if (enter) keys.push_back(rt::kEnterKey);
    }

    std::string malformed_answer() {
        static const char* const forms[] = {"-", "1/0", "0/0", "5/", "/5", "1.2.3", "-.", "--3",
                                            ".", "-0", "3/-4", "1e9", "99999999999"};
        switch (uniform(0, 3)) {
            case 0: return forms[uniform(0, static_cast<int>(std::size(forms)) - 1)];
            case 1: return std::string(1, '-').append(digits(uniform(1, 3)));
            case 2: return digits(uniform(1, 3)) + "/" + digits(uniform(0, 3));
            default: return digits(uniform(0, 2)) + "." + digits(uniform(0, 3));
        }
    }

    void add_single_key(Keys& keys) {
        static const std::string typed[] = {"-", ".", "/", " ", "a", "x", "Z", "ａ", "１", "\t"};
        switch (uniform(0, 4)) {
            case 0: keys.push_back(digits(1)); break;
            case 1: keys.push_back(typed[uniform(0, static_cast<int>(std::size(typed)) - 1)]); break;
            case 2: {
                static const SDL_Keycode arrows[] = {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN};
                keys.push_back(delivered(arrows[uniform(0, 3)]));
                break;
            }
            case 3: {
                static const SDL_Keycode editing[] = {SDLK_RETURN, SDLK_BACKSPACE, SDLK_DELETE,
                                                      SDLK_ESCAPE, SDLK_PAGEDOWN, SDLK_F5};
                if (std::string key = delivered(editing[uniform(0, static_cast<int>(std::size(editing)) - 1)]); !key.empty()) {
                    keys.push_back(key);
                }
                break;
            }
            default: keys.push_back(std::string(1, static_cast<char>(uniform('a', 'z')))); break;
        }
    }

    std::mt19937 random_;
};

// Plays one seed's keys, starting the program again whenever it ends before they run out;
// records the calls in `log` when one is given. Returns an empty text, or what went wrong.
std::string play(unsigned seed, std::size_t key_count, int& starts, rt::DrawLog* log = nullptr) {
    rt::OffscreenRuntime runtime(seed % 4 == 0);  // every fourth seed paints a real page too
    runtime.attach_log(log);
    runtime.set_watchdog(kWatchdogSeconds);
    Keys keys = KeyStream(seed).make(key_count);
    try {
        do {
            ++starts;
            const int status = testing_support::run_program(LESSON_SETUP(), LESSON_RESET, runtime, keys);
            keys.clear();
            if (runtime.waited_for_close()) return "the error page came up";
            if (status != 0) return "exit status " + std::to_string(status);
        } while (runtime.keys_left() > 0);
    } catch (const rt::WatchdogExpired& hang) {
        return "no key poll for " + std::to_string(hang.seconds) + " s of virtual time";
    }
    return {};
}

// What the window showed last: the calls after it was last cleared (the error page's report).
std::string last_screen(unsigned seed, std::size_t key_count) {
    rt::DrawLog log;
    int starts = 0;
    play(seed, key_count, starts, &log);
    auto from = log.size();
    while (from > 0 && log[from - 1].kind != rt::DrawKind::ClearWindow) --from;
    return testing_support::dump(log, from, 20);
}

// What a run plays: seeds first, first + 1, ... and as many keys for each.
struct Run {
    unsigned first;
    unsigned seeds;
    std::size_t key_count;
};

// The number that `text` writes in decimal digits alone, when it lies from `low` to `high`.
std::optional<std::uint64_t> decimal_number(const char* text, std::uint64_t low, std::uint64_t high) {
    std::uint64_t value = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    if (error != std::errc{} || stop != end || value < low || value > high) return std::nullopt;
    return value;
}

// The run the arguments ask for: at least one seed, none past the largest, and at least one key.
std::optional<Run> parse_run(int argc, char** argv) {
    constexpr unsigned kLastSeed = std::numeric_limits<unsigned>::max();
    if (argc != 4) return std::nullopt;
    const auto first = decimal_number(argv[1], 0, kLastSeed);
    const auto seeds = decimal_number(argv[2], 1, kLastSeed);
    const auto key_count = decimal_number(argv[3], 1, std::numeric_limits<std::size_t>::max());
    if (!first || !seeds || !key_count || *first + *seeds > std::uint64_t{kLastSeed} + 1) return std::nullopt;
    return Run{static_cast<unsigned>(*first), static_cast<unsigned>(*seeds), static_cast<std::size_t>(*key_count)};
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Run> run = parse_run(argc, argv);
    if (!run) {
        std::fprintf(stderr,
                     "usage: %s FIRST_SEED SEEDS KEYS_PER_SEED (whole numbers; SEEDS and KEYS_PER_SEED "
                     "at least 1, the last seed at most %u)\n",
                     argv[0], std::numeric_limits<unsigned>::max());
        return 2;
    }
    const auto [first, seeds, key_count] = *run;
    int starts = 0;
    for (unsigned k = 0; k < seeds; ++k) {
        const unsigned seed = first + k;
        // Printed before the run, so that a crash or a time-out also names its seed.
        std::printf("seed %u\n", seed);
        std::fflush(stdout);
        if (const std::string fault = play(seed, key_count, starts); !fault.empty()) {
            std::printf("FAIL: seed %u: %s; replay: %s %u 1 %zu\nwhat the window showed last:\n%s", seed,
                        fault.c_str(), argv[0], seed, key_count, last_screen(seed, key_count).c_str());
            return 1;
        }
    }
    std::printf("%zu keys in %u seeds, %d program starts: no crash, error page or hang\n",
                key_count * seeds, seeds, starts);
    return 0;
}
