#include "lessons/funcora/own_routines.h"

#include <algorithm>

#include "framework/core/numbers.h"
#include "framework/figures/figures.h"
#include "framework/globals.h"
#include "framework/text/glyphs.h"
#include "lessons/funcora/funcora_globals.h"

namespace funcora {
namespace {

constexpr fw::Num kDefaultSteps = 5000;
// Pages ask for 50; the framework's counting loops stop after kMaxLoopPasses samples anyway.
constexpr fw::Num kMostSteps = fw::kMaxLoopPasses - 1;

// Matches whole one-byte characters only: the second bytes of "め" (82 DF) and "む" (82 DE)
// are the codes of the marks, but such a character is two bytes long and is not taken.
bool take_sound_mark() {
    if (fw::LT_s != "ﾞ" && fw::LT_s != "ﾟ") return false;
    fw::glyph_text(-3, 0, 3, 3);
    fw::TA6 += 8;
    return true;
}

fw::Num sample_steps() {
    // Written so that a count that is not a number falls back to the default as well.
    if (!(GGY > 0)) return kDefaultSteps;
    return std::min(GGY, kMostSteps);
}

}  // namespace

void draw_glyphs() { fw::draw_glyphs_with(take_sound_mark); }

void draw_function_graph() {
    fw::draw_function_graph_in_steps(sample_steps());
    GGY = 0;
}

}  // namespace funcora
