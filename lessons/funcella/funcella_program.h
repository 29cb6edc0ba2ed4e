#pragma once
// The introduction-to-functions lesson program: its title, main menu and sections.
#include "framework/shell/program.h"

namespace funcella {

const fw::ProgramSetup& program_setup();

// The main-menu entry that the typed text names by its leading number, when that is a whole
// number of the four entries before "終了"; else 0.
int menu_entry_of_typed_text();

}  // namespace funcella
