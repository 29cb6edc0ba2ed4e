// The fraction text builder: reduced pairs, kinds, signs and the texts built from them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/errors.h"
#include "framework/figures/figure_globals.h"
#include "framework/globals.h"
#include "framework/text/fraction_text.h"
#include "tests/support/offscreen_fixture.h"

namespace {

using testing_support::utf8;

class FractionTextTest : public testing_support::OffscreenTest {
protected:
    // Loads the numerator and denominator and runs format_fraction_text, which leaves its results
    // in the globals the tests read.
    void build(fw::Num numerator, fw::Num denominator) {
        fw::X_frac = numerator;
        fw::R1B_frac = denominator;
        fw::format_fraction_text();
    }
};

// Preset into TKAI and TBBOYAKY. It survives only in the cases whose denominator is 1 or 0, where
// those two are not computed, though {3, -1} does get gcd 1 and lcm 3.
constexpr fw::Num kUnchanged = -99;

TEST_F(FractionTextTest, CodesAndReducedPairs) {
    struct Case {
        fw::Num x, r1b;
        fw::Num kind, sign, x_after, r1b_after, gcd, lcm;
    };
    // Fields per case: input, kind, sign, reduced pair, gcd and lcm. For example, 6/4 has gcd 2,
    // reduces to 3/2 with lcm 6*4/2 = 12, and is kind 2. A pair that is already reduced and
    // positive is kind 3, a whole result kind 1 and a zero denominator kind 0. A negative sign is
    // moved to the numerator and also gives kind 2, and zero counts as positive.
    const std::vector<Case> cases = {
        {2, 3, 3, 1, 2, 3, 1, 6},
        {6, 4, 2, 1, 3, 2, 2, 12},
        {-2, 3, 2, -1, -2, 3, 1, 6},
        {2, -3, 2, -1, -2, 3, 1, 6},
        {-4, -6, 2, 1, 2, 3, 2, 12},
        {6, 3, 1, 1, 2, 1, 3, 6},
        {6, -3, 1, -1, -2, 1, 3, 6},
        {3, -1, 1, -1, -3, 1, 1, 3},
        {5, 1, 1, 1, 5, 1, kUnchanged, kUnchanged},
        {-5, 1, 1, -1, -5, 1, kUnchanged, kUnchanged},
        {0, 4, 1, 1, 0, 1, 4, 0},
        {0, -4, 1, 1, 0, 1, 4, 0},
        {5, 0, 0, 1, 5, 0, kUnchanged, kUnchanged},
        {1.5, 2, 2, 1, 3, 4, 0.5, 6},
        {9, 9, 1, 1, 1, 1, 9, 9},
        {3, 1.5, 1, 1, 2, 1, 1.5, 3},
        {2.5, 1, 1, 1, 2.5, 1, kUnchanged, kUnchanged},
        {2.5, -1, 2, -1, -5, 2, 0.5, 5},
    };
    for (const Case& c : cases) {
        fw::TKAI = kUnchanged;
        fw::TBBOYAKY = kUnchanged;
        fw::X_axes = 7;  // the axes' namesakes are left alone
        fw::R1B_axes = 8;
        build(c.x, c.r1b);
        SCOPED_TRACE(testing::Message() << c.x << " over " << c.r1b);
        EXPECT_EQ(fw::DB, c.kind);
        EXPECT_EQ(fw::DB1, c.sign);
        EXPECT_EQ(fw::X_frac, c.x_after);
        EXPECT_EQ(fw::R1B_frac, c.r1b_after);
        EXPECT_EQ(fw::TKAI, c.gcd);
        EXPECT_EQ(fw::TBBOYAKY, c.lcm);
        // Y_frac and KJ2 keep the original denominator and numerator; the reduced pair replaces
        // X_frac and R1B_frac.
        EXPECT_EQ(fw::Y_frac, c.r1b);
        EXPECT_EQ(fw::KJ2, c.x);
        EXPECT_EQ(fw::A_s, fw::M_s);
        EXPECT_EQ(fw::X_axes, 7);
        EXPECT_EQ(fw::R1B_axes, 8);
    }
}

TEST_F(FractionTextTest, TextsOfTheForms) {
    struct Case {
        fw::Num x, r1b;
        std::string yy, t, f, u, db, hyouji, m;
    };
    // For 6/4: YY keeps the input, T is the reduced form, F is T with its sign, U joins input and
    // reduced with "=", and DB_s is the signed version of U. HYOUJI and M are slash forms without
    // markup. When nothing reduces (2/3), U is just the fraction. A whole result such as 6/3
    // becomes the bare "2".
    const std::vector<Case> cases = {
        {2, 3, "ﾀ2/3ﾀ", "ﾀ2/3ﾀ", "+ﾀ2/3ﾀ", "ﾀ2/3ﾀ", "+ﾀ2/3ﾀ", "2/3", "+2/3"},
        {6, 4, "ﾀ6/4ﾀ", "ﾀ3/2ﾀ", "+ﾀ3/2ﾀ", "ﾀ6/4ﾀ=ﾀ3/2ﾀ", "+ﾀ6/4ﾀ=+ﾀ3/2ﾀ", "3/2", "+3/2"},
        {-2, 3, "ﾀ-2/3ﾀ", "-ﾀ2/3ﾀ", "-ﾀ2/3ﾀ", "ﾀ-2/3ﾀ=-ﾀ2/3ﾀ", "ﾀ-2/3ﾀ=-ﾀ2/3ﾀ", "-2/3", "-2/3"},
        {2, -3, "ﾀ2/-3ﾀ", "-ﾀ2/3ﾀ", "-ﾀ2/3ﾀ", "ﾀ2/-3ﾀ=-ﾀ2/3ﾀ", "ﾀ2/-3ﾀ=-ﾀ2/3ﾀ", "-2/3", "-2/3"},
        {-4, -6, "ﾀ-4/-6ﾀ", "ﾀ2/3ﾀ", "+ﾀ2/3ﾀ", "ﾀ-4/-6ﾀ=ﾀ2/3ﾀ", "+ﾀ-4/-6ﾀ=+ﾀ2/3ﾀ", "2/3", "+2/3"},
        {6, 3, "ﾀ6/3ﾀ", "2", "+2", "ﾀ6/3ﾀ=2", "+ﾀ6/3ﾀ=+2", "2", "+2"},
        {6, -3, "ﾀ6/-3ﾀ", "-2", "-2", "ﾀ6/-3ﾀ=-2", "ﾀ6/-3ﾀ=-2", "-2", "-2"},
        {3, -1, "ﾀ3/-1ﾀ", "-3", "-3", "ﾀ3/-1ﾀ=-3", "ﾀ3/-1ﾀ=-3", "-3", "-3"},
        {5, 1, "ﾀ5/1ﾀ", "5", "+5", "ﾀ5/1ﾀ=5", "+ﾀ5/1ﾀ=+5", "5", "+5"},
        {-5, 1, "ﾀ-5/1ﾀ", "-5", "-5", "ﾀ-5/1ﾀ=-5", "ﾀ-5/1ﾀ=-5", "-5", "-5"},
        {0, 4, "ﾀ0/4ﾀ", "0", "+0", "ﾀ0/4ﾀ=0", "+ﾀ0/4ﾀ=+0", "0", "+0"},
        {0, -4, "ﾀ0/-4ﾀ", "0", "+0", "ﾀ0/-4ﾀ=0", "+ﾀ0/-4ﾀ=+0", "0", "+0"},
        {9, 9, "ﾀ9/9ﾀ", "1", "+1", "ﾀ9/9ﾀ=1", "+ﾀ9/9ﾀ=+1", "1", "+1"},
        {1.5, 2, "ﾀ1.5/2ﾀ", "ﾀ3/4ﾀ", "+ﾀ3/4ﾀ", "ﾀ1.5/2ﾀ=ﾀ3/4ﾀ", "+ﾀ1.5/2ﾀ=+ﾀ3/4ﾀ", "3/4", "+3/4"},
        {3, 1.5, "ﾀ3/1.5ﾀ", "2", "+2", "ﾀ3/1.5ﾀ=2", "+ﾀ3/1.5ﾀ=+2", "2", "+2"},
        {2.5, -1, "ﾀ2.5/-1ﾀ", "-ﾀ5/2ﾀ", "-ﾀ5/2ﾀ", "ﾀ2.5/-1ﾀ=-ﾀ5/2ﾀ", "ﾀ2.5/-1ﾀ=-ﾀ5/2ﾀ", "-5/2", "-5/2"},
    };
    for (const Case& c : cases) {
        build(c.x, c.r1b);
        SCOPED_TRACE(testing::Message() << c.x << " over " << c.r1b << ": U is " << utf8(fw::U_s));
        EXPECT_EQ(fw::YY_s, c.yy);
        EXPECT_EQ(fw::T_s, c.t);
        EXPECT_EQ(fw::F_s, c.f);
        EXPECT_EQ(fw::U_s, c.u);
        EXPECT_EQ(fw::DB_s, c.db);
        EXPECT_EQ(fw::HYOUJI_s, c.hyouji);
        EXPECT_EQ(fw::M_s, c.m);
        EXPECT_EQ(fw::A_s, c.m);
    }
}

TEST_F(FractionTextTest, SecondCallOnTheReducedPairAsTheDrillMakesIt) {
    // The first call reduces 4/6 to 2/3. Feeding that pair back gives kind 3 with U equal to T,
    // and negating the denominator gives kind 2 with the sign moved out in front.
    build(4, 6);
    build(fw::X_frac, fw::R1B_frac);
    EXPECT_EQ(fw::DB, 3);
    EXPECT_EQ(fw::U_s, fw::T_s);
    build(fw::X_frac, -fw::R1B_frac);
    EXPECT_EQ(fw::DB, 2);
    EXPECT_EQ(fw::T_s, "-ﾀ2/3ﾀ");
}

TEST_F(FractionTextTest, InexactDecimalsReduceToTheRatioOfTheirStoredValues) {
    build(0.1f, 0.3f);
    // The stored values are whole multiples of 2^-28 and 2^-25; their ratio reduced.
    const double ratio = static_cast<double>(0.1f) / static_cast<double>(0.3f);
    EXPECT_EQ(fw::DB, 2);
    // The builder scales the two inexact decimals up to whole numbers, so the denominator grows
    // past 1000 while the ratio stays that of the stored floats.
    EXPECT_GT(fw::R1B_frac, 1000);
    EXPECT_DOUBLE_EQ(static_cast<double>(fw::X_frac) / fw::R1B_frac, ratio);
    EXPECT_EQ(fw::X_frac, std::floor(fw::X_frac)) << "a fraction of whole numbers";
}

TEST_F(FractionTextTest, EuclidOnItsOwn) {
    struct Case {
        fw::Num x, r1b, gcd, lcm;
    };
    for (const Case c : {Case{6, 4, 2, 12}, Case{0, 7, 7, 0}, Case{7, 0, 7, 0}, Case{1.5, 2, 0.5, 6},
                         // Two zeros have no divisor: both results 0 instead of a division by 0.
                         Case{0, 0, 0, 0}}) {
        fw::X_frac = c.x;
        fw::R1B_frac = c.r1b;
        // On its own, gcd_lcm leaves the gcd in TKAI and DS1, the lcm in TBBOYAKY, TBBO at 0 and
        // the product in H_gcd, without touching its inputs. gcd(1.5, 2) is 0.5 and lcm = 1.5 * 2
        // / 0.5 = 6; a single zero gives that gcd as the other value and lcm 0.
        fw::gcd_lcm();
        EXPECT_EQ(fw::TKAI, c.gcd) << c.x << ", " << c.r1b;
        EXPECT_EQ(fw::TBBOYAKY, c.lcm) << c.x << ", " << c.r1b;
        EXPECT_EQ(fw::DS1, c.gcd);
        EXPECT_EQ(fw::TBBO, 0);
        EXPECT_EQ(fw::H_gcd, c.x * c.r1b);
        EXPECT_EQ(fw::X_frac, c.x);
        EXPECT_EQ(fw::R1B_frac, c.r1b);
    }
}

TEST_F(FractionTextTest, ValuesThatAreNotFiniteAreARunTimeErrorNotAnEndlessLoop) {
    // Infinities and NaN must raise a run-time error in both the builder and gcd_lcm rather than
    // loop.
    for (const fw::Num bad : {INFINITY, -INFINITY, NAN}) {
        fw::X_frac = bad;
        fw::R1B_frac = 3;
        EXPECT_THROW(fw::format_fraction_text(), fw::RuntimeError);
        fw::X_frac = 2;
        fw::R1B_frac = bad;
        EXPECT_THROW(fw::gcd_lcm(), fw::RuntimeError);
    }
}

}  // namespace
