#include "lessons/funcella/small_label_renderer.h"

#include "framework/globals.h"
#include "framework/text/small_text.h"
#include "lessons/funcella/funcella_globals.h"

namespace funcella {
namespace {

// Tried before the framework's rules on the character in A_s. A "." or "," keeps its own rule
// and leaves a pending raise for the character after it.
bool raise_rule() {
    if (fw::A_s == "^") {
        SOSU1 = 1;
        return true;
    }
    if (fw::A_s == "." || fw::A_s == "," || SOSU1 != 1) return false;
    fw::small_label_text(4, -6, 2, 2);
    fw::DSM1 += 20;
    SOSU1 = 0;
    return true;
}

}  // namespace

void draw_small_text() { fw::draw_small_text_with(raise_rule); }

}  // namespace funcella
