#pragma once
// The inverse-proportion lesson program: its title, main menu and sections.
#include "framework/shell/program.h"

namespace recipra {

const fw::ProgramSetup& program_setup();

}  // namespace recipra
