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
// Reads the typed answer (AINP, DS2_s) of a main menu whose range test it passed and gives the
// entry it names, or 0 when it names none.
using MenuChoice = int (*)();

// A rule for a MenuChoice: the entry that the typed text DS2_s, read as a number, names when it
// is a whole number from 1 to `entries` ("4/2" names 4, whatever its value), else 0.
int entry_named_by_typed_text(int entries);

// What makes one lesson program: its title, its main menu and its own start-up values.
struct ProgramSetup {
    Text title{};                     // II1_s, shown in the menu's title line
    std::vector<Text> menu_entries{}; // main-menu entries; the last one ends the program
    std::vector<Routine> sections{};  // the section for each entry but the last
    Routine set_own_state = nullptr;  // the program's own globals and arrays, after the shared ones
    Routine install_own_routines = nullptr;  // installs the program's versions of framework routines
    MenuChoice choose_entry = nullptr;  // how the menu reads a choice; null: the framework's rule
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
// asks again over the finished page; returns when the list's last entry is chosen. A typed
// value from 1 to the last entry chooses the entry of its whole part (2.5 and 5/2 entry 2);
// any other value asks again.
void section_submenu_loop(const Text& page_list, std::span<const Routine> pages);

// The page for a run-time error: clears the window, shows the error's line and code and waits
// until the window is closed.
[[noreturn]] void error_handler(const RuntimeError& error);
// The same page for any other failure, with the start-up layer's message.
[[noreturn]] void fatal_error_page(const std::string& what, unsigned line);

}  // namespace fw
