// Program start-up: the seed from the clock, the shared state and arrays.
#include <gtest/gtest.h>

#include "framework/globals.h"
#include "framework/shell/program.h"
#include "tests/support/offscreen_fixture.h"

namespace {

using namespace std::string_literals;

using testing_support::OffscreenTest;

class Startup : public OffscreenTest {
protected:
    // The title given here ends up in II1_s.
    fw::ProgramSetup setup_{.title = "recipra"};

    // The first random values after a start at the given time.
    std::vector<float> first_values(int h, int m, int s) {
        // The clock is set before start-up because start-up takes its seed from it.
        runtime_.set_clock(h, m, s);
        fw::program_startup(setup_);
        return {runtime_.rnd(), runtime_.rnd(), runtime_.rnd()};
    }
};

TEST_F(Startup, SeedIsThePlainSumOfTheClockFields) {
    const struct {
        int h, m, s;
        float seed;
    } cases[] = {{0, 0, 0, 0}, {23, 59, 59, 141}, {12, 34, 56, 102}, {10, 20, 30, 60}, {1, 0, 0, 1}};
    for (const auto& c : cases) {
        const std::vector<float> values = first_values(c.h, c.m, c.s);
        EXPECT_EQ(fw::ENZAN, c.seed) << c.h << ":" << c.m << ":" << c.s;
        // Reseeding with the sum must reproduce the same three values, which shows the sum is the
        // only thing seeded.
        runtime_.randomize(static_cast<int>(c.seed));
        EXPECT_EQ(values, (std::vector<float>{runtime_.rnd(), runtime_.rnd(), runtime_.rnd()}));
    }
}

TEST_F(Startup, StartsWithTheSameSumGiveTheSameSequence) {
    // 10:20:30 and 20:10:30 both sum to 60, so they cannot be told apart.
    EXPECT_EQ(first_values(10, 20, 30), first_values(20, 10, 30));
    EXPECT_EQ(first_values(1, 0, 0), first_values(0, 0, 1));
    EXPECT_NE(first_values(0, 0, 1), first_values(0, 0, 2));
}

TEST_F(Startup, SetsTheSharedStateAndWindow) {
    fw::program_startup(setup_);
    EXPECT_EQ(fw::YMOTO, 4);
    EXPECT_EQ(fw::Y5, 1056);
    EXPECT_EQ(fw::Y6, 648);
    EXPECT_EQ(fw::II1_s, "recipra");
    EXPECT_EQ(runtime_.draw_width(), 3);
    EXPECT_EQ(runtime_.pen_state().font_name, "ｺﾞｼｯｸ");
    EXPECT_EQ(runtime_.pen_state().font_size, 16);
    // The pen font, size 16 and width 3 are set, yet nothing is drawn.
    EXPECT_TRUE(log_.empty()) << "start-up draws nothing:\n" << log_dump();
}

// Bounds are inclusive: GY5 runs 0..50, R1A runs 0..2 by 0..10, and U_s_arr runs 0..20.
TEST_F(Startup, EveryArrayHoldsIndexZeroToItsBound) {
    fw::program_startup(setup_);
    fw::GY5(0) = 1;
    fw::GY5(50) = 2;
    fw::t0014(50) = 3;
    fw::A1_s(80) = "x"s;
    fw::T(80) = 4;
    fw::TITLE_s(40) = "y"s;
    fw::F(40) = 5;
    fw::R1A(2, 10) = 6;
    fw::R1A(0, 0) = 7;
    fw::X_s(40) = "A"s;
    fw::GX3(40) = 8;
    fw::GY3(40) = 9;
    fw::U_s_arr(20) = "u"s;
    fw::V_s(20) = "v"s;
    // 1 + 2 + 6 = 9, read back from three separate arrays.
    EXPECT_EQ(fw::GY5(0) + fw::GY5(50) + fw::R1A(2, 10), 9);
    // 49.6 rounds to 50, which holds the 2 written above.
    EXPECT_EQ(fw::GY5(49.6f), 2) << "an index rounds to the nearest whole number";
    // The helper returns true only for a RuntimeError with the out-of-range code. It returns false
    // when nothing is thrown or the code differs.
    const auto out_of_range = [](auto&& access) {
        try {
            access();
        } catch (const fw::RuntimeError& error) {
            return error.code == fw::kIndexOutOfRange;
        }
        return false;
    };
    EXPECT_TRUE(out_of_range([] { fw::GY5(51); }));
    EXPECT_TRUE(out_of_range([] { fw::GY5(-1); }));
    EXPECT_TRUE(out_of_range([] { fw::R1A(3, 0); }));
    EXPECT_TRUE(out_of_range([] { fw::R1A(1, 11); }));
    EXPECT_TRUE(out_of_range([] { fw::U_s_arr(21); }));
    // NaN rounds to no index, so it too must be refused.
    EXPECT_TRUE(out_of_range([] { fw::T(std::numeric_limits<float>::quiet_NaN()); }));
}

}  // namespace
