/*
 * Checks whether a named display accepts a client: for X by opening and at once closing an Xlib
 * connection, for Wayland by connecting a Unix stream socket to the display's path. Nothing stays
 * open afterwards.
 */
#include "framework/runtime/display_connection.h"

#include <X11/Xlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace rt {

bool x11_display_answers(const char* name) {
    Display* display = XOpenDisplay(name);
    if (!display) return false;
    XCloseDisplay(display);
    return true;
}

bool wayland_display_answers(const char* name) {
    const char* runtime_dir = std::getenv("XDG_RUNTIME_DIR");
    // A relative name needs XDG_RUNTIME_DIR to find its socket; an absolute name is used as it
    // stands.
    if (name[0] != '/' && !runtime_dir) return false;
    const std::string path = name[0] == '/' ? std::string(name) : std::string(runtime_dir) + "/" + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zeroed address keeps a terminating zero after the copied path only when the path is
    // shorter than sun_path.
    if (path.size() >= sizeof address.sun_path) return false;
    path.copy(address.sun_path, path.size());
    const int socket_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_fd < 0) return false;
    const bool answered = connect(socket_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socket_fd);
    return answered;
}

}  // namespace rt
