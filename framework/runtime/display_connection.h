#pragma once
// Whether a display that the environment names accepts a connection: when the window library
// cannot start, this tells a display that cannot be reached from one that answers but that the
// library cannot use.

namespace rt {

// The X display of that name (as in DISPLAY) accepts a client.
bool x11_display_answers(const char* name);

// The Wayland display of that name (as in WAYLAND_DISPLAY: a socket in XDG_RUNTIME_DIR, or
// the socket's absolute path) accepts a connection.
bool wayland_display_answers(const char* name);

}  // namespace rt
