#pragma once
// The proportion lesson program: its title, main menu and sections.
#include "framework/shell/program.h"

namespace linora {

const fw::ProgramSetup& program_setup();

}  // namespace linora
