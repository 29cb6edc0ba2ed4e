#pragma once
// Run-time errors and the end of a program, carried as C++ exceptions.
//
// A RuntimeError is what the lessons' error trap catches: it shows the error page with the
// failing statement's source line and one of the codes below. ProgramEnd unwinds every page,
// wait and drawing loop when the program ends (last menu entry, window closed, or the end of a
// test's key script).
#include <cstdint>
#include <source_location>

namespace fw {

enum ErrorCode : std::int16_t {
    kInvalidArgument = 5,     // an arithmetic function got an argument outside its domain
    kIndexOutOfRange = 9,     // an index outside the dimensioned range of a shared array
    kDivisionByZero = 11,     // a division whose divisor is zero
    kTooManyItems = 12,       // more items than a fixed table can hold
};

struct RuntimeError {
    std::int32_t line;  // source line of the failing statement
    std::int16_t code;
};

struct ProgramEnd {
    int status = 0;
};

[[noreturn]] void raise_error(ErrorCode code,
                              std::source_location where = std::source_location::current());

}  // namespace fw
