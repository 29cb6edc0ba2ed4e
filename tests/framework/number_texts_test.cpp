// Number-to-text tables: every element of the four ranges converted without blanks.
#include <gtest/gtest.h>

#include "framework/globals.h"
#include "framework/text/number_texts.h"
#include "tests/support/offscreen_fixture.h"

namespace {

class NumberTextsTest : public testing_support::OffscreenTest {
protected:
    // Sizes the source and target arrays; the ranges converted run to 80 for T into A1_s, 40 for F
    // into TITLE_s, and 20 for GX3 into U_s_arr and GY3 into V_s.
    NumberTextsTest() {
        fw::T.dim(80);
        fw::A1_s.dim(80);
        fw::F.dim(40);
        fw::TITLE_s.dim(40);
        fw::GX3.dim(40);
        fw::GY3.dim(40);
        fw::U_s_arr.dim(20);
        fw::V_s.dim(20);
    }
};

// Indices just outside each range carry markers: A1_s(0) and TITLE_s(0) keep their text, and
// GY3(21)=7 never reaches V_s, whose index 20 reads "0" from the unset GY3(20).
TEST_F(NumberTextsTest, ConvertsEachRangeAndNothingElse) {
    fw::T(1) = 6;
    fw::T(2) = -12;
    fw::T(80) = 2.5;
    fw::T(0) = 99;
    fw::A1_s(0) = "kept";
    fw::A1_s(5) = "page text";
    fw::F(1) = -0.5;
    fw::F(40) = 1000000;
    fw::TITLE_s(0) = "kept too";
    fw::GX3(0) = -6;
    fw::GX3(20) = 3;
    fw::GY3(0) = 0.25;
    fw::GY3(21) = 7;
    fw::DSM1 = 123;
    fw::DSM2 = 456;

    fw::numbers_to_texts();

    EXPECT_EQ(fw::A1_s(1), "6");
    EXPECT_EQ(fw::A1_s(2), "-12");
    EXPECT_EQ(fw::A1_s(80), "2.5");
    EXPECT_EQ(fw::A1_s(5), "0") << "a page's own text in the range is replaced";
    EXPECT_EQ(fw::A1_s(0), "kept");
    // The texts drop a fraction's leading zero: -0.5 gives "-.5" and 0.25 gives ".25".
    EXPECT_EQ(fw::TITLE_s(1), "-.5");
    EXPECT_EQ(fw::TITLE_s(40), "1000000");
    EXPECT_EQ(fw::TITLE_s(0), "kept too");
    EXPECT_EQ(fw::U_s_arr(0), "-6");
    EXPECT_EQ(fw::U_s_arr(20), "3");
    EXPECT_EQ(fw::V_s(0), ".25");
    EXPECT_EQ(fw::V_s(20), "0");
    EXPECT_EQ(fw::HENK, 21) << "the counter is left one past the last index";
    EXPECT_EQ(fw::A_s, "0");
    EXPECT_EQ(fw::DSM1, 123);
    EXPECT_EQ(fw::DSM2, 456);
    EXPECT_TRUE(log_.empty());
}

}  // namespace
