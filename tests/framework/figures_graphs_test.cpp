// Points and function graphs: pixel positions, the curve's samples and clipping, labels,
// kinds of graph and the one-call parameters they reset.
#include <cmath>

#include "tests/framework/figures_fixture.h"

namespace {

using figures_test::FiguresTest;
using figures_test::Xy;

class GraphTest : public FiguresTest {
protected:
    // The frame of the y = 6/x page: origin (880, 290), 30 px a unit, rows 50 to 290.
    void set_inverse_proportion_frame(float x_from, float x_to) {
        fw::TATE = 880;
        fw::t0001 = 290;
        fw::CCC2 = 30;
        fw::XI0 = 50;
        fw::XI1 = 290;
        fw::JJ = x_from;
        fw::YI2 = x_to;
        fw::B4 = 0;
        fw::X_axes = 8;
    }

    void set_graph(float kind, float c, float yoko, const std::string& label) {
        fw::Y_graph = kind;
        fw::C = c;
        fw::YOKO = yoko;
        fw::TKAI2 = 3;
        fw::ZX1_s = label;
    }

    std::vector<rt::DrawCall> dots() const {
        std::vector<rt::DrawCall> found;
        for (const rt::DrawCall& circle : circles()) {
            if (circle.x2 == 1) found.push_back(circle);
        }
        return found;
    }
};

TEST_F(GraphTest, PointWithItsLabel) {
    set_inverse_proportion_frame(0, 10);
    fw::KAKUDAI = 2;
    fw::N2 = 3;
    fw::GX1 = 6;
    fw::TKAI2 = 5;
    fw::ZX1_s = "P";
    fw::JYOU = 10;
    fw::AINP_label = -5;
    fw::AINP = 42;
    fw::plot_point();
    const auto point = circles();
    ASSERT_EQ(point.size(), 1u) << log_dump();
    EXPECT_TRUE(is_at(point[0].x1, point[0].y1, {940, 200}));
    EXPECT_EQ(point[0].x2, 6);
    EXPECT_EQ(point[0].colour, 5);
    EXPECT_EQ(point[0].aspect, 1);
    EXPECT_FALSE(point[0].filled);
    EXPECT_TRUE(is_at(fw::FY, fw::YG, {940, 200}));
    const rt::DrawCall label = page_text("P");
    EXPECT_TRUE(is_at(label.x1, label.y1, {940 - 20 + 10, 200 - 40 - 5}));
    EXPECT_EQ(label.colour, 5);
    EXPECT_EQ(fw::YMOTO, 5);
    EXPECT_EQ(fw::JYOU, 0);
    EXPECT_EQ(fw::AINP_label, 0);
    EXPECT_EQ(fw::AINP, 42);  // the typed answer is another variable
    EXPECT_EQ(fw::R1B_axes, 1);
    EXPECT_EQ(fw::RTASKAI2, 1);
    EXPECT_EQ(fw::ZX1_s, "P");
}

TEST_F(GraphTest, PointsAreNeitherClippedNorDrawnWithoutSteps) {
    set_inverse_proportion_frame(0, 10);
    fw::KAKUDAI = 40;
    fw::N2 = -3;
    fw::GX1 = 4;
    fw::R1B_axes = 0;
    fw::RTASKAI2 = 0;
    fw::plot_point();
    ASSERT_EQ(circles().size(), 1u);
    EXPECT_TRUE(is_at(fw::FY, fw::YG, {880 + 1200, 290 + 90}));
    EXPECT_TRUE(page_texts().empty());

    fw::KAKUDAI = 400;
    fw::N2 = 400;
    fw::R1B_axes = 200;
    fw::RTASKAI2 = 100;
    fw::plot_point();
    EXPECT_TRUE(is_at(fw::FY, fw::YG, {880 + 60, 290 - 120}));
    EXPECT_EQ(fw::R1B_axes, 1);
    EXPECT_EQ(fw::RTASKAI2, 1);
}

// y = 6/x from 0 to 7: the first sample moves to 0.002, so every sample lies 0.002 right of
// its place; only samples inside the frame's rows get a dot; the label hangs from the last.
TEST_F(GraphTest, InverseProportionCurveSamplesAndClipping) {
    set_inverse_proportion_frame(0, 7);
    set_graph(1, 6, 0, "y=ﾀ6/xﾀ");
    fw::JYOU = -150;
    fw::AINP_label = -100;
    fw::draw_function_graph();

    // Sample k lies at x = 0.002 + 0.0014 k and reaches the frame's top row (y = 8 at x = 0.75)
    // from k = 535 on: 4466 of the 5001 samples get a dot.
    const auto drawn = dots();
    ASSERT_EQ(drawn.size(), 4466u) << "dots drawn: " << drawn.size();
    for (const rt::DrawCall& dot : drawn) {
        ASSERT_TRUE(dot.y1 >= 50 && dot.y1 <= 290) << rt::describe(dot);
        EXPECT_EQ(dot.colour, 3);
        EXPECT_FALSE(dot.filled);
    }
    // Consecutive samples, 7/5000 of a unit apart.
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        ASSERT_NEAR(drawn[i].x1 - drawn[i - 1].x1, 30 * 7.0f / 5000, 0.002f) << i;
    }
    // The curve enters the frame's top row at x = 0.75.
    EXPECT_NEAR(drawn.front().x1, 880 + 30 * 0.75f, 30 * 7.0f / 5000);
    EXPECT_LE(drawn.front().y1 - 50, 0.5f);
    // The last sample is at about 7.002, where the label hangs from.
    const Xy last = {880 + 30 * 7.002f, 290 - 30 * 6 / 7.002f};
    EXPECT_TRUE(is_at(drawn.back().x1, drawn.back().y1, last, 0.02f));
    EXPECT_TRUE(is_at(fw::FY, fw::YG, last, 0.02f));
    const auto label = page_texts();
    ASSERT_FALSE(label.empty()) << log_dump();
    EXPECT_TRUE(is_at(label.front().x1, label.front().y1, {last.x - 150, last.y - 100}, 0.02f));
    EXPECT_NEAR(fw::DSM1, last.x - 150 + 91, 0.02f);  // "y=ﾀ6/xﾀ" is 91 wide

    EXPECT_EQ(fw::TANI, 5000);
    EXPECT_EQ(fw::A1, 5001);
    EXPECT_EQ(fw::YMOTO, 3);
    EXPECT_EQ(fw::JYOU, 0);
    EXPECT_EQ(fw::AINP_label, 0);
    EXPECT_EQ(fw::R1B_axes, 1);
    EXPECT_EQ(fw::RTASKAI2, 1);
    EXPECT_EQ(runtime_.draw_width(), 3);
}

TEST_F(GraphTest, BothBranchesAreCutByTheFrame) {
    set_inverse_proportion_frame(-7, 7);
    fw::XI1 = 530;  // y from -8 to 8
    set_graph(1, 6, 0, "");
    fw::draw_function_graph();
    int left = 0, right = 0;
    for (const rt::DrawCall& dot : dots()) {
        ASSERT_TRUE(dot.y1 >= 50 && dot.y1 <= 530) << rt::describe(dot);
        ASSERT_TRUE(std::isfinite(dot.x1) && std::isfinite(dot.y1));
        (dot.x1 < 880 ? left : right) += 1;
    }
    EXPECT_GT(left, 2000);
    EXPECT_GT(right, 2000);
}

// With a step of 1/1024 the sum reaches x = 0 exactly: kind 2 skips that sample (every later
// one moves a step right), kind 3 draws it.
TEST_F(GraphTest, ExactZeroIsSkippedExceptForStraightLines) {
    const float half_range = 2500.0f / 1024;
    for (const float kind : {2.0f, 3.0f}) {
        log_.clear();
        fw::TATE = 5000;
        fw::t0001 = 0;
        fw::CCC2 = 1024;
        fw::XI0 = -10000;
        fw::XI1 = 10000;
        fw::JJ = -half_range;
        fw::YI2 = half_range;
        set_graph(kind, 1, 0, "");
        fw::draw_function_graph();
        const auto drawn = dots();
        ASSERT_EQ(drawn.size(), 5001u);
        bool at_zero = false;
        for (const rt::DrawCall& dot : drawn) at_zero = at_zero || dot.x1 == 5000;
        EXPECT_EQ(at_zero, kind == 3) << "kind " << kind;
        EXPECT_EQ(drawn.back().x1, kind == 3 ? 7500 : 7501) << "kind " << kind;
    }
}

// y = x in steps of 1/1024 at 1024 px a unit: sample k lands exactly on row t0001 - k.
TEST_F(GraphTest, SamplesOnTheFrameRowsAreDrawn) {
    for (const float top : {1000.0f, 1000.5f}) {
        log_.clear();
        fw::TATE = 0;
        fw::t0001 = 6000;
        fw::CCC2 = 1024;
        fw::XI0 = top;
        fw::XI1 = 6000;
        fw::JJ = 0;
        fw::YI2 = 5000.0f / 1024;
        set_graph(3, 1, 0, "");
        fw::draw_function_graph();
        const auto drawn = dots();
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn.front().y1, 6000);
        EXPECT_EQ(drawn.back().y1, top == 1000 ? 1000 : 1001);
        EXPECT_EQ(drawn.size(), top == 1000 ? 5001u : 5000u);
    }
}

TEST_F(GraphTest, CurveOutsideTheFrameLabelsAtThePagesPen) {
    set_inverse_proportion_frame(0, 7);
    set_graph(3, 0, 20, "L");
    fw::DSM1 = 300;
    fw::DSM2 = 400;
    fw::JYOU = 5;
    fw::AINP_label = 6;
    fw::draw_function_graph();
    EXPECT_TRUE(dots().empty());
    const rt::DrawCall label = page_text("L");
    EXPECT_TRUE(is_at(label.x1, label.y1, {305, 406}));
}

TEST_F(GraphTest, StepsAndKindFourConversions) {
    set_inverse_proportion_frame(0, 7);
    // The line 4x + 2y = 6 is drawn as y = -2x + 3.
    set_graph(4, 4, 2, "");
    fw::BAIX = 6;
    fw::draw_function_graph();
    EXPECT_EQ(fw::C, -2);
    EXPECT_EQ(fw::YOKO, 3);
    EXPECT_EQ(fw::Y_graph, 3);
    ASSERT_FALSE(dots().empty());
    EXPECT_TRUE(is_at(dots().front().x1, dots().front().y1, {880, 290 - 90}));

    // The line 2x = 6 is the vertical line x = 3, at width 5, labelled beside its top end.
    log_.clear();
    set_graph(4, 2, 0, "V");
    fw::BAIX = 6;
    fw::JYOU = 1;
    fw::TANI = 70;
    fw::draw_function_graph();
    EXPECT_EQ(fw::BAIX, 3);
    const auto line = lines();
    ASSERT_EQ(line.size(), 1u) << log_dump();
    EXPECT_TRUE(is_line(line[0], {970, 290}, {970, 50}));
    EXPECT_EQ(line[0].pen.width, 5);
    EXPECT_EQ(line[0].colour, 3);
    const rt::DrawCall label = page_text("V");
    EXPECT_TRUE(is_at(label.x1, label.y1, {981, 50}));
    EXPECT_EQ(runtime_.draw_width(), 3);
    EXPECT_EQ(fw::TANI, 70);  // no curve was sampled
}

// The vertical line x = BAIX / C does not exist for C = 0: nothing is drawn, the one-call
// parameters are reset all the same.
TEST_F(GraphTest, VerticalLineWithoutItsConstantDrawsNothing) {
    set_inverse_proportion_frame(0, 7);
    set_graph(4, 0, 0, "V");
    fw::BAIX = 6;
    fw::JYOU = 7;
    fw::R1B_axes = 0;
    runtime_.set_draw_width(2);
    fw::draw_function_graph();
    EXPECT_TRUE(log_.empty()) << log_dump();
    EXPECT_EQ(fw::BAIX, 6);
    EXPECT_EQ(fw::YMOTO, 3);
    EXPECT_EQ(fw::JYOU, 0);
    EXPECT_EQ(fw::R1B_axes, 1);
    EXPECT_EQ(runtime_.draw_width(), 2);
}

TEST_F(GraphTest, ReversedAndEmptyRanges) {
    set_inverse_proportion_frame(7, 1);  // sampled from right to left
    set_graph(1, 6, 0, "");
    fw::draw_function_graph();
    const auto drawn = dots();
    ASSERT_FALSE(drawn.empty());
    EXPECT_NEAR(drawn.front().x1, 880 + 210, 0.01f);
    EXPECT_NEAR(fw::DSM1, 880 + 30 * 1.0f, 0.02f);  // the pen at the leftmost dot

    log_.clear();
    set_inverse_proportion_frame(2, 2);
    set_graph(1, 6, 0, "");
    fw::draw_function_graph();
    ASSERT_EQ(dots().size(), 5001u);
    for (const rt::DrawCall& dot : dots()) EXPECT_EQ(dot.x1, 940);
}

TEST_F(GraphTest, InstalledDrawerTakesThePlaceOfTheFrameworksOwn) {
    static int calls = 0;
    fw::install_function_graph_drawer([] {
        ++calls;
        fw::draw_function_graph_in_steps(50);
    });
    set_inverse_proportion_frame(0, 7);
    set_graph(3, 1, 0, "");
    fw::draw_function_graph();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(dots().size(), 51u);
    EXPECT_EQ(fw::TANI, 50);

    fw::install_function_graph_drawer(nullptr);
    log_.clear();
    set_graph(3, 1, 0, "");
    fw::draw_function_graph();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(fw::TANI, 5000);
}

}  // namespace
