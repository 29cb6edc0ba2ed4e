/*
 * Raises run-time errors as a thrown RuntimeError carrying the caller's source line.
 */
#include "framework/core/errors.h"

namespace fw {

void raise_error(ErrorCode code, std::source_location where) {
    throw RuntimeError{static_cast<std::int32_t>(where.line()), code};
}

}  // namespace fw
