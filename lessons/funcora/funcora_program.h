#pragma once
// The applications-of-functions lesson program: its title, main menu, sections and its own
// glyph renderer and function-graph drawer.
#include "framework/shell/program.h"

namespace funcora {

const fw::ProgramSetup& program_setup();

}  // namespace funcora
