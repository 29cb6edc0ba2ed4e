#pragma once
// The skeleton that every lesson program shares: start-up, the main menu with its sections,
// the sub-menu loop of a section, and the error page.
#include <source_location>
#include <span>
#include <string>
#include <vector>

#include "framework/core/errors.h"
#include "framework/globals.h"

namespace fw {

using Routine = void (*)();

// What makes one lesson program: its title, its main menu and its own start-up values.
struct ProgramSetup {
    Text title{};                     // II1_s, shown in the menu's title line
    std::vector<Text> menu_entries{}; // main-menu entries; the last one ends the program
    std::vector<Routine> sections{};  // the section for each entry but the last
    Routine set_own_state = nullptr;  // the program's own globals and arrays, after the shared ones
    Routine install_own_routines = nullptr;  // installs the program's versions of framework routines
    // How the main menu picks the section once the typed value has passed the range test:
    // false, only when the typed text and its value name the same whole number; true, by the
    // typed text read as a number alone ("4/2", value 2, opens section 4); a text that names no
    // whole section number redraws the menu either way.
    bool section_by_typed_text = false;
};

// The main routine of a program: opens the window, runs the program, returns the exit status.
int run_program(const ProgramSetup& setup);

// Runs a program on the runtime in force until it ends: start-up, main menu, and the error page
// when a run-time error occurs. Returns the exit status.
int run_lesson(const ProgramSetup& setup);

// Start-up: window, font, draw width, random seed from the clock, shared globals and arrays.
void program_startup(const ProgramSetup& setup);

// The main menu; returns when the last entry is chosen (the program then ends).
void main_menu(const ProgramSetup& setup);

// Clears (0, 54) to (1440, 900).
void clear_page();

// Clears the whole page with a white box from (0, 0) by (1760, 1800).
void clear_whole_page();

// A section's sub-menu: shows the page list at the bottom, reads a choice, runs that page and
// asks again over the finished page; returns when the list's last entry is chosen.
void section_submenu_loop(const Text& page_list, std::span<const Routine> pages);

// The page for a run-time error: clears the window, shows the error's line and code and waits
// until the window is closed.
[[noreturn]] void error_handler(const RuntimeError& error);
// The same page for any other failure, with the start-up layer's message.
[[noreturn]] void fatal_error_page(const std::string& what, unsigned line);

}  // namespace fw
