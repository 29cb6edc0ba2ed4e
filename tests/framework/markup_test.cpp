// Plain forms of formula texts: the markers removed, their positions kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/globals.h"
#include "framework/text/markup.h"
#include "tests/support/offscreen_fixture.h"

namespace {

using testing_support::utf8;

class StripMarkupTest : public testing_support::OffscreenTest {};

TEST_F(StripMarkupTest, RemovesEveryMarker) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ﾀ1/2ﾀ", "1/2"}, {"-ﾀ1/2ﾀ", "-1/2"}, {"ﾀy/xﾀ=a", "y/xa"}, {"6cm^2", "6cm2"},
        {"a=ﾀ32/8ﾀ", "a32/8"}, {"125", "125"}, {"", ""}, {"!2ﾝ^^3==", "!23"},
        // Full-width characters whose second byte is that of a marker stay whole.
        {"座^2", "座2"}, {"ﾀ実/並ﾀ", "実/並"}, {"ソ^", "ソ"},
    };
    for (const auto& [given, plain] : cases) {
        fw::A_s = given;
        fw::strip_markup();
        EXPECT_EQ(fw::A_s, plain) << "\"" << utf8(given) << "\" gave \"" << utf8(fw::A_s) << "\"";
    }
}

TEST_F(StripMarkupTest, KeepsThePositionsOfTheLastMarkersFound) {
    fw::A_s = "^1ﾝ^2ﾀ3=4";
    fw::strip_markup();
    // "^" at 1, then at 3 of "1ﾝ^2ﾀ3=4"; "ﾝ" at 2 of "1ﾝ2ﾀ3=4"; "ﾀ" at 3, "=" at 4 of "123=4".
    EXPECT_EQ(fw::H, 3);
    EXPECT_EQ(fw::ZX5, 2);
    EXPECT_EQ(fw::ZY5, 4);

    fw::H = 11;
    fw::ZX5 = 12;
    fw::ZY5 = 13;
    fw::A_s = "42";
    fw::strip_markup();
    EXPECT_EQ(fw::H, 11);
    EXPECT_EQ(fw::ZX5, 12);
    EXPECT_EQ(fw::ZY5, 13);

    fw::A_s = "ﾀ5";
    fw::strip_markup();
    EXPECT_EQ(fw::ZY5, 1);
    EXPECT_EQ(fw::H, 11);
}

}  // namespace
