// The answer field and its parser: every input byte is a key typed at the field (the special
// keys have one-byte codes), then Enter. Whatever is typed, the entry ends with a value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "framework/globals.h"
#include "framework/runtime/offscreen_runtime.h"
#include "framework/shell/answer_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static rt::OffscreenRuntime runtime;
    rt::install_runtime(&runtime);
    fw::reset_shell_globals();
    fw::Y5 = 1056;
    fw::Y6 = 648;
    for (std::size_t k = 0; k < size; ++k) runtime.add_keys({std::string(1, static_cast<char>(data[k]))});
    runtime.add_keys({rt::kEnterKey});
    try {
        fw::read_answer();
        fw::parse_answer();
    } catch (const fw::ProgramEnd&) {
        // An Enter among the keys ended the entry early; the rest of the script ran out later.
    }
    // The field holds at most ten characters, all of them answer keys.
    if (fw::DS2_s.size() > 10) std::abort();
    for (const char c : fw::DS2_s) {
        if (c < '-' || c > '9') std::abort();
    }
    while (runtime.keys_left() > 0) runtime.poll_key();
    return 0;
}
