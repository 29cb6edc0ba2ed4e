#include "framework/text/markup.h"

#include "framework/core/text_ops.h"
#include "framework/globals.h"

namespace fw {
namespace {

// Removes every occurrence of the one-byte marker from A_s, first to last; returns the byte
// position of the last one removed, or 0 when there was none. The search goes by characters,
// so the second byte of a full-width character is never taken for a marker.
Num remove_all(const char* marker) {
    Num last = 0;
    for (int n = char_find(A_s, marker); n > 0; n = char_find(A_s, marker, n)) {
        const int position = static_cast<int>(char_left(A_s, n - 1).size()) + 1;
        A_s = byte_mid(A_s, 1, position - 1) + byte_mid(A_s, position + 1);
        last = static_cast<Num>(position);
    }
    return last;
}

void keep_if_found(Num& position_global, Num found) {
    if (found > 0) position_global = found;
}

}  // namespace

void strip_markup() {
    keep_if_found(H, remove_all("^"));
    keep_if_found(ZX5, remove_all("ﾝ"));
    keep_if_found(ZY5, remove_all("ﾀ"));
    keep_if_found(ZY5, remove_all("="));
}

}  // namespace fw
