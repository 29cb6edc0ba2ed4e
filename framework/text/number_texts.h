#pragma once
// Printable texts of numbers.
#include "framework/globals.h"

namespace fw {

// The number's text form without its blanks ("6", "-12", "2.5"), made in A_s with
// strip_spaces, which is left holding it.
Text printable_number(Num value);

// Turns the shared number arrays T(), F(), GX3(), GY3() into their printable texts.
void numbers_to_texts();

}  // namespace fw
