// Coordinate axes: the grid, its bold fifth lines and numbers, the axes, the letters and the
// frame; and the numbers of axes whose steps stand for more or less than one unit.
#include "tests/framework/figures_fixture.h"

namespace {

using figures_test::FiguresTest;
using figures_test::Xy;

// Draws coordinate axes from globals and checks the logged lines and texts against hand-worked
// pixel positions. `set_axes` loads the top-left corner into A41/I_axes, the x and y index ranges,
// the pixel step CCC2, the grid switch NO and the numbers switch N, and R1B_axes/RTASKAI2 give how
// many units one step of x and of y stands for. `draw_axes` draws thin grid lines, bold fifth
// lines, the two axes, the letters and optionally the numbers, and leaves the origin and frame in
// globals that `draw_axis_numbers` reads when called afterwards. The helpers sort the log by pen
// width (1 thin grid, 3 bold fifth lines, 4 axes) and find texts by content.
class AxesTest : public FiguresTest {
protected:
    // Index ranges count steps, not pixels: x_from to x_to for x and y_from to y_to for y; grid 0
    // draws no grid, and numbers -1 writes none.
    void set_axes(Xy corner, float x_from, float x_to, float y_from, float y_to, float step,
                  float grid, float numbers) {
        fw::A41 = corner.x;
        fw::I_axes = corner.y;
        fw::JJ = x_from;
        fw::YI2 = x_to;
        fw::B4 = y_from;
        fw::X_axes = y_to;
        fw::CCC2 = step;
        fw::NO = grid;
        fw::N = numbers;
    }

    // The lines drawn at the given width, in order.
    std::vector<rt::DrawCall> lines_of_width(float width) const {
        std::vector<rt::DrawCall> found;
        for (const rt::DrawCall& line : lines()) {
            if (line.pen.width == width) found.push_back(line);
        }
        return found;
    }

    void expect_text(const std::string& text, Xy at, int h, int v) const {
        const rt::DrawCall call = page_text(text);
        EXPECT_TRUE(is_at(call.x1, call.y1, at)) << "\"" << text << "\"";
        EXPECT_EQ(call.h, h) << text;
        EXPECT_EQ(call.v, v) << text;
        EXPECT_EQ(call.colour, 0) << text;
    }
};

// The axes of the y = 6/x page: x 0 to 10, y 0 to 8, 30 px a step, from (880, 50).
TEST_F(AxesTest, AxesOfTheInverseProportionGraph) {
    set_axes({880, 50}, 0, 10, 0, 8, 30, 1, 0);
    fw::R1B_axes = 1;
    fw::RTASKAI2 = 1;
    runtime_.set_font_name("ｺﾞｼｯｸ");
    fw::draw_axes();

    const auto thin = lines_of_width(1);
    // x indices 0 to 10 give 11 vertical lines, y indices 0 to 8 give 9 horizontal ones, drawn
    // verticals first.
    ASSERT_EQ(thin.size(), 11u + 9u) << log_dump();
    for (int k = 0; k <= 10; ++k) {
        // Thin lines sit half a pixel left of or above their grid position.
        const float x = 880 + 30.0f * k - 0.5f;
        EXPECT_TRUE(is_line(thin[k], {x, 50}, {x, 290})) << "k " << k;
        EXPECT_EQ(thin[k].colour, 0);
    }
    for (int k = 0; k <= 8; ++k) {
        // The bottom edge is 50 + 8 × 30 = 290, and y index k rises 30 px per step from it.
        const float y = 290 - 30.0f * k - 0.5f;
        EXPECT_TRUE(is_line(thin[11 + k], {880, y}, {1180, y})) << "k " << k;
    }
    const auto bold = lines_of_width(3);
    // Fifth lines fall on indices that are multiples of 5: x 0, 5 and 10 at 880, 1030 and 1180,
    // and y 0 and 5 at 290 and 140; y 8 gets none.
    ASSERT_EQ(bold.size(), 5u) << log_dump();
    EXPECT_TRUE(is_line(bold[0], {880, 50}, {880, 290}));
    EXPECT_TRUE(is_line(bold[1], {1030, 50}, {1030, 290}));
    EXPECT_TRUE(is_line(bold[2], {1180, 50}, {1180, 290}));
    EXPECT_TRUE(is_line(bold[3], {880, 290}, {1180, 290}));
    EXPECT_TRUE(is_line(bold[4], {880, 140}, {1180, 140}));
    for (const rt::DrawCall& line : bold) EXPECT_EQ(line.colour, 1);
    const auto axes = lines_of_width(4);
    ASSERT_EQ(axes.size(), 2u) << log_dump();
    EXPECT_TRUE(is_line(axes[0], {880, 50}, {880, 290}));
    EXPECT_TRUE(is_line(axes[1], {880, 290}, {1180, 290}));
    EXPECT_EQ(axes[0].colour, 0);
    EXPECT_EQ(lines().back().pen.width, 4);  // the axes lie over the grid

    // Numbers: 5 and 10 under the x axis, 5 left of the y axis; none at the origin.
    const auto numbers = page_texts();
    // Three numbers plus the letters x and y and the origin's 0 make six texts.
    ASSERT_EQ(numbers.size(), 6u) << log_dump();
    EXPECT_EQ(numbers[0].text, "5");
    // With font size 26, the one-digit "5" starts 13 left of its line at 1030, and the two-digit
    // "10" starts 26 left of 1180.
    EXPECT_TRUE(is_at(numbers[0].x1, numbers[0].y1, {1017, 290}));
    EXPECT_EQ(numbers[1].text, "10");
    EXPECT_TRUE(is_at(numbers[1].x1, numbers[1].y1, {1154, 290}));
    EXPECT_EQ(numbers[2].text, "5");
    EXPECT_TRUE(is_at(numbers[2].x1, numbers[2].y1, {854, 123}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(numbers[i].h, 2);
        EXPECT_EQ(numbers[i].v, 1);
        EXPECT_EQ(numbers[i].pen.font_size, 26);
        EXPECT_EQ(numbers[i].pen.font_name, "ｺﾞｼｯｸ");  // the caller's font
    }

    // The x letter uses 0.8 of the scale size (20.8) and starts that far left of the x axis's end.
    expect_text("x", {1180 - 20.8f, 251}, 3, 2);
    const rt::DrawCall x = page_text("x");
    EXPECT_EQ(x.pen.font_name, "Times New Roman");
    EXPECT_FLOAT_EQ(x.pen.font_size, 20.8f);
    EXPECT_TRUE(x.pen.bold);
    EXPECT_TRUE(x.pen.italic);
    expect_text("0", {854, 290}, 2, 1);
    expect_text("y", {880, 37}, 2, 1);
    const rt::DrawCall y = page_text("y");
    EXPECT_EQ(y.pen.font_name, "ゴシック");
    EXPECT_EQ(y.pen.font_size, 26);
    EXPECT_TRUE(y.pen.bold);
    EXPECT_FALSE(y.pen.italic);

    // TATE/t0001 keep the origin's pixels, GY0/XI0 and GY1/XI1 the frame's corners, and XW the
    // scale font size.
    EXPECT_EQ(fw::TATE, 880);
    EXPECT_EQ(fw::t0001, 290);
    EXPECT_EQ(fw::GY0, 880);
    EXPECT_EQ(fw::XI0, 50);
    EXPECT_EQ(fw::GY1, 1180);
    EXPECT_EQ(fw::XI1, 290);
    EXPECT_EQ(fw::XW, 26);
    EXPECT_EQ(fw::N, 0);
    EXPECT_EQ(fw::YMOTO, 0);
    EXPECT_EQ(fw::KKAI_s, "y");
    EXPECT_TRUE(is_at(fw::DSM1, fw::DSM2, {880, 37}));
    EXPECT_EQ(fw::A_s, "5");  // the last y index with a bold line
    EXPECT_EQ(fw::A1, 9);
    EXPECT_EQ(fw::BB1, 3);
    // The pen ends at width 3 and font size 16, plain, in the full-width font, not the font the
    // caller set.
    EXPECT_EQ(runtime_.draw_width(), 3);
    EXPECT_EQ(runtime_.pen_state().font_size, 16);
    EXPECT_FALSE(runtime_.pen_state().bold);
    EXPECT_FALSE(runtime_.pen_state().italic);
    EXPECT_EQ(runtime_.pen_state().font_name, "ゴシック");
}

// The running graph: y in steps of 200 units, numbers written by draw_axis_numbers.
TEST_F(AxesTest, AxisNumbersForStepsOfTwoHundred) {
    // The numbers switch of -1 keeps draw_axes from writing numbers; y is given in units and is
    // divided by the step of 200.
    set_axes({680, 125}, -3, 18, -400, 3600, 25, 1, -1);
    fw::R1B_axes = 1;
    fw::RTASKAI2 = 200;
    fw::draw_axes();
    // -400 / 200 = -2 and 3600 / 200 = 18; the origin is 3 steps right of 680 (755), and the
    // bottom is 125 + 20 × 25 = 625, so the origin sits 2 steps up at 575.
    EXPECT_EQ(fw::B4, -2);
    EXPECT_EQ(fw::X_axes, 18);
    EXPECT_TRUE(is_at(fw::TATE, fw::t0001, {755, 575}));
    EXPECT_TRUE(is_at(fw::GY0, fw::XI0, {680, 125}));
    EXPECT_TRUE(is_at(fw::GY1, fw::XI1, {1205, 625}));
    ASSERT_EQ(page_texts().size(), 3u) << log_dump();  // no numbers on the grid

    log_.clear();
    fw::R1B_axes = 1;
    fw::RTASKAI2 = 200;
    fw::draw_axis_numbers();
    struct Expected {
        std::string text;
        Xy at;
    };
    // x numbers hang 4 below the origin's line; the y number 1000 is five steps up (450), starts
    // 13 higher, and its four digits start 4 × 26 left of the axis at 651.
    const std::vector<Expected> expected = {
        {"5", {755 + 125 - 13, 579}},  {"10", {755 + 250 - 26, 579}}, {"15", {755 + 375 - 26, 579}},
        {"1000", {651, 437}},          {"2000", {651, 312}},          {"3000", {651, 187}},
    };
    const auto numbers = page_texts();
    ASSERT_EQ(numbers.size(), expected.size()) << log_dump();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(numbers[i].text, expected[i].text);
        EXPECT_TRUE(is_at(numbers[i].x1, numbers[i].y1, expected[i].at)) << expected[i].text;
        EXPECT_EQ(numbers[i].pen.font_size, 26);
    }
    EXPECT_EQ(runtime_.pen_state().font_size, 16);
    // The last numbers built are left in P1_s and P2_s.
    EXPECT_EQ(fw::P1_s, "3600");
    EXPECT_EQ(fw::P2_s, "0");
}

TEST_F(AxesTest, HalfUnitStepsWriteADecimalPoint) {
    // Each step stands for half a unit, so the fifth lines at ±5 steps are ±2.5 and those at ±10
    // are ±5.
    set_axes({100, 100}, -5, 5, 0, 5, 20, 1, -1);
    fw::R1B_axes = 0.5f;
    fw::RTASKAI2 = 1;
    fw::draw_axes();
    log_.clear();
    fw::R1B_axes = 0.5f;
    fw::draw_axis_numbers();
    // Origin at x 100 + 20 * 10 = 300, y 100 + 100 = 200.
    struct Expected {
        std::string text;
        Xy at;
    };
    // The value 2.5 is written as the digits "25" with a separate "." placed 6 left of the digits'
    // end and 4 lower.
    const std::vector<Expected> expected = {
        {"-5", {300 - 200 - 26, 204}},
        {"-25", {300 - 100 - 39, 204}}, {".", {300 - 100 - 39 + 52 - 6, 208}},
        {"25", {300 + 100 - 26, 204}},  {".", {300 + 100 - 26 + 26 - 6, 208}},
        {"5", {300 + 200 - 13, 204}},   {"5", {300 - 26, 200 - 100 - 13}},
    };
    const auto numbers = page_texts();
    ASSERT_EQ(numbers.size(), expected.size()) << log_dump();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(numbers[i].text, expected[i].text) << i;
        EXPECT_TRUE(is_at(numbers[i].x1, numbers[i].y1, expected[i].at)) << i;
    }
}

TEST_F(AxesTest, ScaleFontSizeChangesAtForty) {
    // A step below 40 keeps font size 26 and a step of 40 or more gives 30; the x letter is 0.8 of
    // it either way.
    for (const auto& [step, size] : {std::pair{39.0f, 26.0f}, std::pair{40.0f, 30.0f}}) {
        log_.clear();
        set_axes({100, 100}, 0, 2, 0, 2, step, 0, 0);
        fw::draw_axes();
        EXPECT_EQ(fw::XW, size);
        EXPECT_FLOAT_EQ(page_text("x").pen.font_size, size * 0.8f);
    }
}

TEST_F(AxesTest, NoGridMeansNoNumbersAndTheSwitchIsReset) {
    set_axes({100, 100}, -10, 10, -10, 10, 20, 0, 1);
    fw::draw_axes();
    // Without a grid only the two axes are drawn and the texts are the letters and the origin's 0,
    // even with the numbers switch on.
    EXPECT_EQ(lines().size(), 2u) << log_dump();
    EXPECT_EQ(page_texts().size(), 3u) << log_dump();
    EXPECT_EQ(fw::N, 0);
}

TEST_F(AxesTest, NumbersSwitchedOffOrOn) {
    for (const float numbers : {-1.0f, 0.0f, 1.0f}) {
        log_.clear();
        set_axes({100, 100}, -10, 10, 0, 5, 20, 3, numbers);
        fw::draw_axes();
        // x -10 to 10 has fifth lines at -10, -5, 5 and 10 and y 0 to 5 at 5, so numbers 0 or 1
        // both add five texts to the three.
        EXPECT_EQ(page_texts().size(), numbers == -1 ? 3u : 8u) << "N " << numbers << "\n" << log_dump();
        EXPECT_EQ(fw::N, 0);
    }
    // Negative fifth lines carry a minus sign: "-10" starts 1.5 font sizes left of its line.
    const rt::DrawCall minus_ten = page_text("-10");
    EXPECT_TRUE(is_at(minus_ten.x1, minus_ten.y1, {300 - 200 - 39, 200}));
}

TEST_F(AxesTest, DefaultCornerOnlyWhenBothAreZero) {
    // A corner of (0, 0) moves to (640, 180), while (0, 50) is kept as given.
    set_axes({0, 0}, 0, 2, 0, 2, 20, 0, 0);
    fw::draw_axes();
    EXPECT_TRUE(is_at(fw::A41, fw::I_axes, {640, 180}));
    EXPECT_TRUE(is_at(fw::GY0, fw::XI0, {640, 180}));
    set_axes({0, 50}, 0, 2, 0, 2, 20, 0, 0);
    fw::draw_axes();
    EXPECT_TRUE(is_at(fw::GY0, fw::XI0, {0, 50}));
}

TEST_F(AxesTest, StepsOfZeroOrBelowAreMadeUsable) {
    // A units-per-step of 0 becomes 1 and a negative one is made positive; only the y range is
    // divided by RTASKAI2, so -4..4 becomes -2..2 while YI2 stays 4.
    set_axes({100, 100}, 0, 4, -4, 4, 20, 0, 0);
    fw::R1B_axes = 0;
    fw::RTASKAI2 = -2;
    fw::draw_axes();
    EXPECT_EQ(fw::R1B_axes, 1);
    EXPECT_EQ(fw::RTASKAI2, 2);
    EXPECT_EQ(fw::YI2, 4);
    EXPECT_EQ(fw::B4, -2);
    EXPECT_EQ(fw::X_axes, 2);
}

TEST_F(AxesTest, FifthLinesCountFromTheOriginAndAReversedRangeDrawsItsStart) {
    set_axes({100, 100}, -3, 7, 2, 1, 10, 1, -1);
    fw::draw_axes();
    const auto bold = lines_of_width(3);
    // x indices 0 and 5 from the origin at x 130; the y range 2 to 1 draws only index 2,
    // which is no fifth line.
    ASSERT_EQ(bold.size(), 2u) << log_dump();
    EXPECT_NEAR(bold[0].x1, 130, 0.01f);
    EXPECT_NEAR(bold[1].x1, 180, 0.01f);
    const auto thin = lines_of_width(1);
    // x -3 to 7 gives 11 thin verticals, and the reversed y range one horizontal.
    ASSERT_EQ(thin.size(), 11u + 1u) << log_dump();
    EXPECT_NEAR(thin.back().y1, 100 + 10 * 1 - 20 - 0.5f, 0.01f);
}

}  // namespace
