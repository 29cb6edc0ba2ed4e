// The water tank's time marker and water on their own, on the page's points: the labels it
// supplies or leaves to the minutes, minute 0, negative minutes, and the level on the
// reference line.
#include "lessons/linora/water_tank_figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/figures/figure_globals.h"
#include "framework/globals.h"
#include "lessons/linora/linora_globals.h"
#include "tests/support/offscreen_fixture.h"
#include "tests/support/page_model.h"

namespace {

using namespace testing_support;
using fw::A1_s;
using fw::GY5;
using fw::T;
using fw::t0014;

class WaterTankFigure : public OffscreenTest {
protected:
    WaterTankFigure() {
        fw::reset_figure_globals();
        linora::reset_linora_globals();
        GY5.dim(50);
        t0014.dim(50);
        T.dim(80);
        A1_s.dim(80);
        GY5(31) = 1000;
        GY5(32) = 1200;
        GY5(34) = 1200;
        GY5(35) = 929;
        t0014(31) = 620;
        t0014(32) = 120;
        t0014(33) = 104;
        t0014(34) = 370;
    }

    bool drew(int colour, float x, float y, const std::string& text) const {
        const DrawCall mark = first_mark(x, y, text);
        return std::any_of(log_.begin(), log_.end(), [&](const DrawCall& c) { return same_mark(c, mark, colour); });
    }
};

struct MarkerCase {
    int minute;
    std::string minute_label, height_label;  // supplied, or empty
    float minute_x;                          // where the minute label starts
    std::string shown_minute, shown_height;  // as drawn; no height label when empty
    float height_y;
    std::string unit;  // A1$(4) afterwards
};

TEST_F(WaterTankFigure, TimeMarkerLabels) {
    const std::vector<MarkerCase> cases = {
        {0, "", "", 929, "0", "", 0, ""},         {0, "", "h", 929, "0", "h", 370, "cm"},
        {2, "m", "n", 929, "m", "n", 270, "cm"},  {3, "", "", 929, "3", "6", 220, "cm"},
        {-1, "", "", 902, "-1", "-2", 370, "cm"}, {-4, "", "", 902, "-4", "-8", 520, "cm"},
    };
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE("minute " + std::to_string(c.minute) + " labels \"" + c.minute_label + "\" \"" + c.height_label +
                     "\"");
        log_.clear();
        runtime_.add_keys({"z"});  // for the key between the two labels
        T(1) = static_cast<float>(c.minute);
        A1_s(1) = c.minute_label;
        A1_s(2) = c.height_label;
        linora::draw_tank_time_marker();
        const float level = 370 - 50 * static_cast<float>(c.minute);
        EXPECT_EQ(t0014(30), level);
        EXPECT_TRUE(drew(5, 929, 348, "0")) << "the reference label\n" << log_dump();
        EXPECT_TRUE(drew(5, c.minute_x, level - 22, c.shown_minute)) << log_dump();
        EXPECT_TRUE(drew(0, c.minute_x + text_advance(c.shown_minute), level - 22, "分")) << log_dump();
        if (!c.shown_height.empty()) {
            EXPECT_TRUE(drew(5, 1040, c.height_y, c.shown_height)) << log_dump();
            EXPECT_TRUE(drew(0, 1040 + text_advance(c.shown_height), c.height_y, "cm")) << log_dump();
        }
        const auto pause = std::find_if(log_.begin(), log_.end(), is_key_pause_box);
        ASSERT_NE(pause, log_.end());
        EXPECT_FALSE(std::any_of(log_.begin(), pause, [](const DrawCall& call) {
            return call.kind == DrawKind::Text && call.x1 >= 1040 && call.y1 < 630;
        })) << "the height label comes after the key";
        EXPECT_EQ(T(3), 2 * T(1));
        EXPECT_EQ(A1_s(0), std::to_string(c.minute));
        EXPECT_EQ(A1_s(3), std::to_string(2 * c.minute)) << "the table's value follows the minutes";
        EXPECT_EQ(A1_s(4), c.unit);
        EXPECT_TRUE(A1_s(1).empty() && A1_s(2).empty()) << "supplied labels last one call";
    }
}

// The level on the reference line: all the water in colour 3, the stream ending 8 px above
// the line; a level above it: colour 11 over colour 3 up to the line.
TEST_F(WaterTankFigure, WaterAndStreamAroundTheReference) {
    t0014(30) = 370;
    linora::draw_tank_water();
    linora::draw_tank_stream();
    EXPECT_EQ(linora::XG, 3);
    ASSERT_EQ(log_.size(), 3u);
    EXPECT_TRUE(is_box(log_[0], 1000, 620, 1200, 370, 3, 3));
    EXPECT_EQ(log_[1].kind, DrawKind::Box);
    EXPECT_EQ(log_[2].points.front().y, 362);
    EXPECT_EQ(log_[2].fill, 3);
    log_.clear();
    t0014(30) = 300;
    linora::draw_tank_water();
    linora::draw_tank_stream();
    EXPECT_EQ(linora::XG, 11);
    ASSERT_EQ(log_.size(), 4u);
    EXPECT_TRUE(is_box(log_[0], 1000, 620, 1200, 300, 11, 11));
    EXPECT_TRUE(is_box(log_[1], 1000, 620, 1200, 370, 3, 3));
    EXPECT_EQ(log_[3].points.front().y, 362);
    EXPECT_EQ(log_[3].fill, 11);
}

}  // namespace
