#pragma once
// Keeps a normal end of the program a clean one under X11.

namespace rt {

// Installs an Xlib error handler that ignores errors about windows that no longer exist and
// passes every other error to the handler it replaces. The window library sends its window
// wake-up events that the server may answer only after the window is gone; Xlib's default
// handler would end the program with status 1 for them. Call it before the window library
// opens its display, so that the library's own handler passes errors on to this one.
void install_x_error_filter();

}  // namespace rt
