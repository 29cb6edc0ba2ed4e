// Dimension arrows: the shaft, the open heads at one end or both, and the globals they leave.
#include "tests/framework/figures_fixture.h"

namespace {

using figures_test::FiguresTest;
using figures_test::Xy;

// Draws one dimension arrow through the framework's globals and checks the logged lines against
// worked coordinates. `draw_arrow` loads the start into P2/IB8, the end into LT1/IJ and the
// reversed and both-heads flags into R1B1/TXM, with colour 5 and head length 16, then calls
// `draw_dimension_arrow`. `expect_head` reads the shaft and the two strokes of one head from the
// line log in drawing order, and each test then checks the globals the call leaves behind.
class ArrowTest : public FiguresTest {
protected:
    // A reversed of -1 puts the head on the start, and a both of 2 puts heads on both ends.
    void draw_arrow(Xy start, Xy end, float reversed, float both) {
        fw::P2 = start.x;
        fw::IB8 = start.y;
        fw::LT1 = end.x;
        fw::IJ = end.y;
        fw::R1B1 = reversed;
        fw::TXM = both;
        fw::NO = 5;
        fw::SIZE1 = 16;
        fw::draw_dimension_arrow();
    }

    // The shaft and the two strokes of one head, in the order they are drawn.
    void expect_head(std::size_t first, Xy tail, Xy tip, Xy stroke1, Xy stroke2) {
        const auto drawn = lines();
        ASSERT_GE(drawn.size(), first + 3) << log_dump();
        // Each stroke is logged as running from its outer end to the tip, and the shaft from the
        // tail to the tip.
        EXPECT_TRUE(is_line(drawn[first], tail, tip, 0.001f));
        EXPECT_TRUE(is_line(drawn[first + 1], stroke1, tip, 0.001f));
        EXPECT_TRUE(is_line(drawn[first + 2], stroke2, tip, 0.001f));
        for (std::size_t i = first; i < first + 3; ++i) {
            EXPECT_EQ(drawn[i].colour, 5);
            EXPECT_EQ(drawn[i].pen.width, 3);
        }
    }
};

TEST_F(ArrowTest, HeadOnTheEnd) {
    draw_arrow({100, 200}, {300, 200}, 0, 0);
    ASSERT_EQ(lines().size(), 3u) << log_dump();
    // Strokes go 16 back from the tip along the shaft and 8 (half of 16) to either side: 300 - 16
    // = 284, with y at 200 ± 8.
    expect_head(0, {100, 200}, {300, 200}, {284, 208}, {284, 192});
    // After drawing, the start and end globals are swapped: P2/IB8 hold the tip, LT1/IJ the tail.
    EXPECT_TRUE(is_at(fw::P2, fw::IB8, {300, 200}));
    EXPECT_TRUE(is_at(fw::LT1, fw::IJ, {100, 200}));
    EXPECT_EQ(fw::R1B1, 0);
    EXPECT_EQ(fw::TXM, 0);
    EXPECT_EQ(fw::NO, 5);
    EXPECT_EQ(fw::SIZE1, 16);
    EXPECT_EQ(runtime_.draw_width(), 3);
}

TEST_F(ArrowTest, ReversedHeadOnTheStart) {
    draw_arrow({100, 200}, {300, 200}, -1, 0);
    ASSERT_EQ(lines().size(), 3u) << log_dump();
    expect_head(0, {300, 200}, {100, 200}, {116, 192}, {116, 208});
    EXPECT_TRUE(is_at(fw::P2, fw::IB8, {100, 200}));
    EXPECT_TRUE(is_at(fw::LT1, fw::IJ, {300, 200}));
    EXPECT_EQ(fw::R1B1, 0);
}

TEST_F(ArrowTest, TwoHeadsEitherWayRound) {
    struct Case {
        float reversed;
        Xy first_tip, second_tip;
    };
    for (const Case& c : {Case{-1, {100, 200}, {300, 200}}, Case{0, {300, 200}, {100, 200}}}) {
        log_.clear();
        draw_arrow({100, 200}, {300, 200}, c.reversed, 2);
        ASSERT_EQ(lines().size(), 6u) << log_dump();
        // With a head length of 16 and strokes spread 8 to either side, the sign only turns the
        // strokes back toward the other end.
        const float back = c.first_tip.x < c.second_tip.x ? 16 : -16;
        expect_head(0, c.second_tip, c.first_tip, {c.first_tip.x + back, 200 - back / 2},
                    {c.first_tip.x + back, 200 + back / 2});
        expect_head(3, c.first_tip, c.second_tip, {c.second_tip.x - back, 200 + back / 2},
                    {c.second_tip.x - back, 200 - back / 2});
        EXPECT_EQ(fw::TXM, 0);
        EXPECT_EQ(fw::R1B1, 0);
        EXPECT_TRUE(is_at(fw::P2, fw::IB8, c.second_tip)) << "reversed " << c.reversed;
        EXPECT_TRUE(is_at(fw::LT1, fw::IJ, c.first_tip)) << "reversed " << c.reversed;
    }
}

TEST_F(ArrowTest, SlantedArrowLeavesItsHeadGeometry) {
    draw_arrow({0, 0}, {30, 40}, 0, 1);
    // Length 50 gives the unit direction (0.6, 0.8); the head's base is the tip minus 16 of it,
    // (20.4, 27.2), and the strokes lie 8 to either side along (-0.8, 0.6), at (14, 32) and (26.8,
    // 22.4).
    expect_head(0, {0, 0}, {30, 40}, {14, 32}, {26.8f, 22.4f});
    // ZX0 is the length, CY and NAKA the unit direction, CCC0 and HENK3 the deltas, DY/Y22 the
    // head's base and the two stroke ends are left in ZY0/A21 and FMAESU/t0000.
    EXPECT_FLOAT_EQ(fw::ZX0, 50);
    EXPECT_NEAR(fw::CY, 0.6f, 1e-6);
    EXPECT_NEAR(fw::NAKA, 0.8f, 1e-6);
    EXPECT_NEAR(fw::CCC0, 30, 1e-6);
    EXPECT_NEAR(fw::HENK3, 40, 1e-6);
    EXPECT_TRUE(is_at(fw::DY, fw::Y22, {20.4f, 27.2f}, 1e-4f));
    EXPECT_TRUE(is_at(fw::ZY0, fw::A21, {14, 32}, 1e-4f));
    EXPECT_TRUE(is_at(fw::FMAESU, fw::t0000, {26.8f, 22.4f}, 1e-4f));
    EXPECT_EQ(fw::TXM, 1);  // only 2 is cleared
}

TEST_F(ArrowTest, ArrowPointingDown) {
    draw_arrow({50, 100}, {50, 300}, 0, 0);
    expect_head(0, {50, 100}, {50, 300}, {42, 284}, {58, 284});
}

TEST_F(ArrowTest, HeadLongerThanTheShaftReachesPastTheTail) {
    draw_arrow({100, 100}, {110, 100}, 0, 0);
    // The shaft is 10 long but the head 16, so the strokes end at 110 - 16 = 94, left of the tail
    // at 100.
    expect_head(0, {100, 100}, {110, 100}, {94, 108}, {94, 92});
}

// Start and end on one point have no direction: the shaft (a point) alone, no heads.
TEST_F(ArrowTest, ArrowOfLengthZeroDrawsTheShaftOnly) {
    draw_arrow({70, 80}, {70, 80}, 0, 2);
    const auto drawn = lines();
    // With both heads asked for, two lines are logged, the first of them the zero-length shaft,
    // and the direction globals stay 0.
    ASSERT_EQ(drawn.size(), 2u) << log_dump();
    EXPECT_TRUE(is_line(drawn[0], {70, 80}, {70, 80}));
    EXPECT_EQ(fw::ZX0, 0);
    EXPECT_EQ(fw::CY, 0);
    EXPECT_EQ(fw::NAKA, 0);
    EXPECT_TRUE(is_at(fw::ZY0, fw::A21, {70, 80}));
    EXPECT_TRUE(is_at(fw::FMAESU, fw::t0000, {70, 80}));
    EXPECT_EQ(fw::TXM, 0);
    EXPECT_EQ(fw::R1B1, 0);
}

}  // namespace
