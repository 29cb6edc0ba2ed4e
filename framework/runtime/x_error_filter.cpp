/*
 * Drops Xlib BadWindow errors and passes every other error to the handler that was set before.
 */
#include "framework/runtime/x_error_filter.h"

#include <X11/Xlib.h>

namespace rt {
namespace {

XErrorHandler next_handler = nullptr;

int filter_x_error(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow) return 0;
    return next_handler ? next_handler(display, error) : 0;
}

}  // namespace

void install_x_error_filter() {
    // Once a handler has been saved, later calls return here, so the filter never chains to
    // itself.
    if (next_handler) return;
    next_handler = XSetErrorHandler(filter_x_error);
}

}  // namespace rt
