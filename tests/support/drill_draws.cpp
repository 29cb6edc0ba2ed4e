/*
 * Replays a drill's draws on a private offscreen runtime seeded with the given seed, so a test can
 * predict each example and count the raised values.
 */
#include "tests/support/drill_draws.h"

#include <cmath>

#include "framework/runtime/offscreen_runtime.h"

namespace testing_support {

DrillDraws drill_draws(int seed, int count) {
    rt::OffscreenRuntime twin;
    twin.randomize(seed);
    DrillDraws draws;
    int remembered = 0;
    for (int k = 0; k < count; ++k) {
        draws.remembered_before.push_back(remembered);
        int value = static_cast<int>(std::floor(twin.rnd() * 4 + 2));
        // A raised value is not remembered, so repeats are each compared with the same earlier
        // value.
        if (value == remembered) {
            ++value;
            ++draws.raised;
        } else {
            remembered = value;
        }
        const int x = static_cast<int>(std::floor(twin.rnd() * 7 + 3));
        draws.examples.push_back({x, value});
    }
    return draws;
}

}  // namespace testing_support
