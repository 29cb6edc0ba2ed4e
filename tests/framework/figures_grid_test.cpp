// The square grid: its lines, bold every fifth from the left and the bottom, and its frame.
#include "tests/framework/figures_fixture.h"

namespace {

using figures_test::FiguresTest;

class GridTest : public FiguresTest {
protected:
    // Fills the six inputs draw_grid reads.
    void set_grid(float left, float top, float cell, float columns, float rows, float colour) {
        fw::A41 = left;
        fw::I_axes = top;
        fw::CCC2 = cell;
        fw::AAA = columns;
        fw::X8 = rows;
        fw::NO = colour;
    }
};

TEST_F(GridTest, SixBySixGridOfSixtyPixelCells) {
    set_grid(760, 100, 60, 6, 6, 0);
    fw::draw_grid();

    struct Expected {
        float x1, y1, x2, y2;
        bool bold;
    };
    const std::vector<Expected> expected = {
        {760, 100, 760, 460, true},    {820, 100, 820, 460, false},   {880, 100, 880, 460, false},
        {940, 100, 940, 460, false},   {1000, 100, 1000, 460, false}, {1060, 100, 1060, 460, true},
        {1120, 100, 1120, 460, false}, {760, 460, 1120, 460, true},   {760, 400, 1120, 400, false},
        {760, 340, 1120, 340, false},  {760, 280, 1120, 280, false},  {760, 220, 1120, 220, false},
        {760, 160, 1120, 160, true},   {760, 100, 1120, 100, false},
    };
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), expected.size()) << log_dump();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_TRUE(is_line(drawn[i], {e.x1, e.y1}, {e.x2, e.y2}));
        EXPECT_EQ(drawn[i].colour, e.bold ? 14 : 0) << rt::describe(drawn[i]);
        EXPECT_EQ(drawn[i].pen.width, e.bold ? 3 : 1) << rt::describe(drawn[i]);
    }
    // The frame's corners are left in GY0, XI0, GY1 and XI1, and its bottom-left corner (760, 460)
    // in TATE and t0001.
    EXPECT_EQ(fw::GY0, 760);
    EXPECT_EQ(fw::XI0, 100);
    EXPECT_EQ(fw::GY1, 1120);
    EXPECT_EQ(fw::XI1, 460);
    EXPECT_EQ(fw::TATE, 760);
    EXPECT_EQ(fw::t0001, 460);
    EXPECT_EQ(fw::TKAI2, 14);
    EXPECT_FLOAT_EQ(fw::AX, 3.14159f);
    EXPECT_EQ(fw::A1, 7);  // one past the last row index
    EXPECT_EQ(runtime_.draw_width(), 3);
}

TEST_F(GridTest, TenByTenGridHasBoldRightAndTopEdges) {
    set_grid(0, 0, 30, 10, 10, 3);
    fw::draw_grid();
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 22u) << log_dump();
    EXPECT_TRUE(is_line(drawn[10], {300, 0}, {300, 300}));
    EXPECT_EQ(drawn[10].pen.width, 3);
    EXPECT_EQ(drawn[10].colour, 14);
    EXPECT_TRUE(is_line(drawn[21], {0, 0}, {300, 0}));
    EXPECT_EQ(drawn[21].pen.width, 3);
    EXPECT_EQ(drawn[21].colour, 14);
}

// With colour 15 no line is drawn, yet the frame is still set (100 + 12 × 20 = 340, 50 + 29 × 20 =
// 630), while TKAI2, A1 and the width keep their preset values.
TEST_F(GridTest, WhiteGridOnlySetsTheFrame) {
    set_grid(100, 50, 20, 12, 29, 15);
    fw::TKAI2 = 5;
    fw::A1 = -3;
    runtime_.set_draw_width(7);
    fw::draw_grid();
    EXPECT_TRUE(log_.empty()) << log_dump();
    EXPECT_EQ(fw::GY0, 100);
    EXPECT_EQ(fw::XI0, 50);
    EXPECT_EQ(fw::GY1, 340);
    EXPECT_EQ(fw::XI1, 630);
    EXPECT_EQ(fw::TATE, 100);
    EXPECT_EQ(fw::t0001, 630);
    EXPECT_FLOAT_EQ(fw::AX, 3.14159f);
    EXPECT_EQ(fw::TKAI2, 5);
    EXPECT_EQ(fw::A1, -3);
    EXPECT_EQ(runtime_.draw_width(), 7);
}

// A column count of -1 and a row count of -2 put the right edge at 10 - 20 = -10 and the bottom at
// 10 - 40 = -30; the first vertical and the first horizontal line, the one at the bottom, are
// still drawn.
TEST_F(GridTest, CountsBelowZeroStillDrawTheFirstLineOfEachDirection) {
    set_grid(10, 10, 20, -1, -2, 0);
    fw::draw_grid();
    const auto drawn = lines();
    ASSERT_EQ(drawn.size(), 2u) << log_dump();
    EXPECT_TRUE(is_line(drawn[0], {10, 10}, {10, -30}));
    EXPECT_TRUE(is_line(drawn[1], {10, -30}, {-10, -30}));
}

}  // namespace
