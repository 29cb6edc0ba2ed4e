#pragma once
// The examples of the drills that draw a value and an x from the clock-seeded generator, for
// comparing a drill's pages with what the generator gives.
#include <vector>

namespace testing_support {

// The value is INT(rnd·4+2), raised by one when it equals the remembered value (which then
// stays), else remembered; then x is INT(rnd·7+3).
struct DrillExample {
    int x;
    int value;
};

struct DrillDraws {
    std::vector<DrillExample> examples;
    std::vector<int> remembered_before;  // the remembered value when each example was drawn
    int raised = 0;                      // examples whose value was raised by one
};

// The first `count` examples of the generator seeded with `seed`.
DrillDraws drill_draws(int seed, int count);

}  // namespace testing_support
