#pragma once
// The command that installs missing Debian packages, for the messages of a program that cannot
// start: installing takes root, which a desktop user has through sudo, or else through su with
// root's password.
#include <string>

namespace rt {

// packages: their names, separated by spaces.
inline std::string install_command(const std::string& packages) {
    const std::string install = "apt-get install " + packages;
    return "sudo " + install + " (or, without sudo: su -c \"" + install + "\")";
}

}  // namespace rt
