#include "framework/shell/program.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>

#include "framework/runtime/runtime.h"
#include "framework/runtime/text_encoding.h"
#include "framework/runtime/window_runtime.h"
#include "framework/shell/answer_entry.h"
#include "framework/text/formula_text.h"
#include "framework/text/plain_text.h"

namespace fw {
namespace {

// The number that two characters of the clock text stand for.
int clock_field(const std::string& clock, int first) {
    return static_cast<int>(text_value(clock.substr(static_cast<std::size_t>(first - 1), 2)));
}

void dimension_shared_arrays() {
    TITLE_s.dim(40);
    F.dim(40);
    A1_s.dim(80);
    T.dim(80);
    R1A.dim(2, 10);
    GY5.dim(50);
    t0014.dim(50);
    X_s.dim(40);
    GX3.dim(40);
    GY3.dim(40);
    U_s_arr.dim(20);
    V_s.dim(20);
}

void draw_menu(const ProgramSetup& setup) {
    clear_page();
    clear_whole_page();
    rt::runtime().filled_box(22, 10, 22 + 1320, 10 + 600, 15, 10);
    YMOTO = 15;
    DSM1 = 264;
    DSM2 = 30;
    KKAI_s = "＜" + II1_s + "　メニュー＞";
    draw_text();
    const int count = static_cast<int>(setup.menu_entries.size());
    for (int k = 1; k <= count; ++k) {
        YMOTO = k % 2 == 1 ? 13 : 15;
        DSM1 = 44;
        DSM2 = static_cast<Num>(120 + 60 * (k - 1));
        KKAI_s = setup.menu_entries[static_cast<std::size_t>(k - 1)];
        draw_text();
    }
    YMOTO = 0;
    DSM1 = Y5 - 240;
    DSM2 = Y6;
    KKAI_s = "番号を入力して下さい。";
    draw_plain_text();
}

// Whether a value lies from 1 to `entries`; written as "inside" so that the NaN of a typed 0/0
// lies nowhere.
bool in_list(Num value, int entries) { return value >= 1 && value <= static_cast<Num>(entries); }

// The entry that a value names, or 0 when it is not one of the whole numbers 1 to entries.
int entry_of(Num value, int entries) {
    if (!in_list(value, entries) || value != std::floor(value)) return 0;
    return static_cast<int>(value);
}

// The entry of a sub-menu that a value opens: a value from 1 to `entries` opens the entry of its
// whole part ("2.5" and "5/2" entry 2, "3.99" entry 3, "6/2" entry 3), any other value none (0).
int submenu_entry_of(Num value, int entries) {
    return in_list(value, entries) ? static_cast<int>(std::floor(value)) : 0;
}

// The main menu chooses by the typed text, read as a number, and checks the parsed value
// against the range; an entry is opened only when the two agree, so "3", "03", "3.0" and "3."
// open section 3 while "3/2", "8/2" or "6.6" open nothing and the menu is drawn again.
int menu_entry_typed(Num value, const Text& typed, int entries) {
    return text_value(typed) == value ? entry_of(value, entries) : 0;
}

}  // namespace

int entry_named_by_typed_text(int entries) { return entry_of(text_value(DS2_s), entries); }

void clear_page() { rt::runtime().filled_box(0, 54, 1440, 900, 15, 15); }

void clear_whole_page() { rt::runtime().filled_box(0, 0, 1760, 1800, 15, 15); }

void program_startup(const ProgramSetup& setup) {
    rt::Runtime& runtime = rt::runtime();
    runtime.set_map_mode(1);
    runtime.maximize_window();
    runtime.set_font_name("ｺﾞｼｯｸ");
    runtime.set_font_size(16);
    runtime.set_draw_width(3);
    // The seed is the plain sum of the clock's fields, so there are at most 142 seeds.
    ENZAN = static_cast<Num>(clock_field(runtime.clock_text(), 1) + clock_field(runtime.clock_text(), 4) +
                             clock_field(runtime.clock_text(), 7));
    runtime.randomize(whole_number(ENZAN));
    YMOTO = 4;
    Y5 = 1056;
    Y6 = 648;
    II1_s = setup.title;
    dimension_shared_arrays();
    if (setup.set_own_state) setup.set_own_state();
}

void main_menu(const ProgramSetup& setup) {
    const int last = static_cast<int>(setup.menu_entries.size());
    for (;;) {
        draw_menu(setup);
        ask_number();
        erase_prompt_row();
        if (AINP == static_cast<Num>(last)) return;
        if (!in_list(AINP, last)) continue;
        clear_whole_page();
        const int entry = setup.choose_entry ? setup.choose_entry() : menu_entry_typed(AINP, DS2_s, last - 1);
        if (entry > 0 && entry < last) {
            setup.sections[static_cast<std::size_t>(entry - 1)]();
        }
    }
}

void section_submenu_loop(const Text& page_list, std::span<const Routine> pages) {
    const int last = static_cast<int>(pages.size()) + 1;
    for (;;) {
        KKAI_s = page_list;
        ask_number_bottom();
        A = AINP;
        erase_bottom_row();
        // A sub-menu chooses by the value, unlike the main menu: "6/2" opens entry 3, "2.5"
        // entry 2; a value outside the list ("0.5", "1/0", 0/0, an empty answer) asks again.
        const int entry = submenu_entry_of(A, last);
        if (entry == last) return;
        if (entry > 0) pages[static_cast<std::size_t>(entry - 1)]();
    }
}

namespace {

// Why the program ends, on the terminal, when not even the report could be put together.
void report_unshown(const char* reason) { std::fprintf(stderr, "an error that the page cannot show: %s\n", reason); }

// The report that the page could not show, and why, on the terminal, which reads UTF-8.
void report_on_terminal(const Text& report, const char* reason) {
    try {
        const std::string shown = rt::cp932_to_utf8(report);
        std::fprintf(stderr, "%s (the page cannot show this report: %s)\n", shown.c_str(), reason);
    } catch (const std::exception&) {
        report_unshown(reason);
    }
}

// Clears the window and shows one line of report at (288, 432), then waits for the window to
// be closed. Drawn in the font state of the moment the failure happened. Should the page fail
// to show it or to wait (no font, no memory, the window lost), the report goes to the terminal
// and the program ends with status 1.
[[noreturn]] void show_failure(const Text& report) {
    rt::Runtime& runtime = rt::runtime();
    try {
        runtime.clear_window();
        runtime.text(288, 432, report, 1, 1, 13);
        runtime.wait_until_closed();
    } catch (const std::exception& failure) {
        report_on_terminal(report, failure.what());
        throw ProgramEnd{1};
    }
}

}  // namespace

void error_handler(const RuntimeError& error) {
    ENZAN = static_cast<Num>(error.line);
    A_s = number_text(ENZAN);
    B = static_cast<Num>(error.code);
    LT_s = number_text(B);
    show_failure(A_s + "," + LT_s + "エラーが発生しました。マウスで×をクリックして下さい。");
}

void fatal_error_page(const std::string& what, unsigned line) {
    char report[512];
    std::snprintf(report, sizeof report, "続行不可能なエラーが発生しました %s [%u行]", what.c_str(), line);
    show_failure(report);
}

int run_lesson(const ProgramSetup& setup) {
    try {
        try {
            if (setup.install_own_routines) setup.install_own_routines();
            program_startup(setup);
            main_menu(setup);
            return 0;
        } catch (const RuntimeError& error) {
            error_handler(error);
        } catch (const std::exception& failure) {
            fatal_error_page(failure.what(), 0);
        }
    } catch (const ProgramEnd& end) {
        return end.status;
    } catch (const std::exception& failure) {
        // The error page could not put its report together (no memory for its texts).
        report_unshown(failure.what());
        return 1;
    }
}

int run_program(const ProgramSetup& setup) {
    std::unique_ptr<rt::WindowRuntime> window;
    try {
        window = rt::WindowRuntime::open(setup.title);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "cannot start: %s\n", failure.what());
        return 1;
    }
    if (!window) return 1;
    rt::install_runtime(window.get());
    const int status = run_lesson(setup);
    rt::install_runtime(nullptr);
    return status;
}

}  // namespace fw
