// Dotted dimension arcs: the dots of the half-ellipse, its side, the label at its middle and
// the globals the arc leaves.
#include <cmath>

#include "tests/framework/figures_fixture.h"

namespace {

using figures_test::FiguresTest;
using figures_test::Xy;

constexpr float kDegree = 3.14159265f / 180;
// A 48-pixel label: four apostrophes of 12 pixels each in the formula renderer.
const std::string kLabel48 = "''''";

class DottedArcTest : public FiguresTest {
protected:
    void draw_arc(Xy first, Xy second, float bulge, float side, float step,
                  const std::string& label = kLabel48) {
        fw::P2 = first.x;
        fw::IB8 = first.y;
        fw::ZY0 = second.x;
        fw::A21 = second.y;
        fw::Y_arc = bulge;
        fw::LEM = side;
        fw::TANI = step;
        fw::NO = 3;
        fw::YMOTO = 5;
        fw::ZX1_s = label;
        fw::draw_dotted_arc();
    }

    // The dot of the arc under (100, 200)-(300, 200) with a bulge b at parameter angle p.
    static Xy flat_arc_point(float p, float b) {
        return {200 + 100 * std::cos(p * kDegree), 200 - b * std::sin(p * kDegree)};
    }

    void expect_dots(const std::vector<Xy>& expected) const {
        const auto dots = circles();
        ASSERT_EQ(dots.size(), expected.size()) << log_dump();
        for (std::size_t i = 0; i < dots.size(); ++i) {
            EXPECT_TRUE(is_at(dots[i].x1, dots[i].y1, expected[i], 0.01f)) << "dot " << i;
            EXPECT_EQ(dots[i].x2, 0.5f);
            EXPECT_EQ(dots[i].colour, 3);
            EXPECT_EQ(dots[i].aspect, 1);
            EXPECT_FALSE(dots[i].filled);
        }
    }

    // The top-left of the label, from the pen it leaves behind and its measured width.
    Xy label_top_left() const { return {fw::DSM1 - fw::BAI, fw::DSM2}; }
};

TEST_F(DottedArcTest, ArcBelowASegmentRunningRight) {
    draw_arc({100, 200}, {300, 200}, 20, 1, 10);
    std::vector<Xy> expected;
    for (float p = 180; p <= 360; p += 10) expected.push_back(flat_arc_point(p, 20));
    expect_dots(expected);  // 19 dots from (100, 200) through (200, 220) to (300, 200)

    EXPECT_EQ(fw::BAI, 48);
    EXPECT_TRUE(is_at(label_top_left().x, label_top_left().y, {176, 220}));
    const auto label = page_texts();
    ASSERT_EQ(label.size(), 4u) << log_dump();
    EXPECT_TRUE(is_at(label[0].x1, label[0].y1, {176, 220}));
    EXPECT_EQ(label[0].colour, 5);

    EXPECT_TRUE(is_at(fw::P2, fw::IB8, {200, 220}));
    EXPECT_TRUE(is_at(fw::LT1, fw::IJ, {200, 220}));
    EXPECT_TRUE(is_at(fw::ZY0, fw::A21, {100, 200}));
    EXPECT_TRUE(is_at(fw::FMAESU, fw::t0000, {300, 200}));
    EXPECT_NEAR(fw::GX1, std::sqrt(100.0f * 100 + 20 * 20), 0.01f);
    EXPECT_EQ(fw::A1, 370);
    EXPECT_EQ(fw::Y_arc, 20);
    EXPECT_EQ(fw::SIZE, 0);
    EXPECT_EQ(fw::SIZE1, 0);
    EXPECT_EQ(fw::GGX, 0);
    EXPECT_TRUE(fw::ZX1_s.empty());
    EXPECT_TRUE(fw::KKAI_s.empty());
    EXPECT_FLOAT_EQ(fw::AX, 3.14159f);
    EXPECT_EQ(fw::NO, 3);
    EXPECT_EQ(fw::YMOTO, 5);
    EXPECT_EQ(fw::LEM, 1);
    EXPECT_EQ(fw::TANI, 10);
    EXPECT_EQ(runtime_.draw_width(), 3);
}

TEST_F(DottedArcTest, ArcAboveWhenTheSideIsLeft) {
    draw_arc({100, 200}, {300, 200}, 20, -1, 10);
    std::vector<Xy> expected;
    for (float p = 0; p <= 180; p += 10) expected.push_back(flat_arc_point(p, 20));
    expect_dots(expected);  // from (300, 200) over (200, 180) to (100, 200)
    EXPECT_TRUE(is_at(label_top_left().x, label_top_left().y, {176, 136}));
    EXPECT_TRUE(is_at(fw::P2, fw::IB8, {200, 180}));
}

TEST_F(DottedArcTest, SideFollowsTheDirectionOfTravel) {
    struct Case {
        Xy first, second;
        Xy middle;
    };
    const std::vector<Case> cases = {
        {{100, 100}, {100, 300}, {80, 200}},   // running down the page: bulges left
        {{300, 200}, {100, 200}, {200, 180}},  // running left: bulges up
    };
    for (const Case& c : cases) {
        draw_arc(c.first, c.second, 20, 1, 10);
        EXPECT_TRUE(is_at(fw::P2, fw::IB8, c.middle));
    }
    // The label of the downward segment points left: its right edge on the middle, centred.
    draw_arc({100, 100}, {100, 300}, 20, 1, 10, "1");
    EXPECT_TRUE(is_at(label_top_left().x, label_top_left().y, {80 - 27, 178}));
}

TEST_F(DottedArcTest, BulgeConversion) {
    struct Case {
        float given, pixels;
    };
    for (const Case& c : {Case{2, 32}, Case{15, 240}, Case{-15, 15}, Case{16, 16}, Case{0, 0},
                          Case{70, 70}, Case{-70, 70}}) {
        log_.clear();
        draw_arc({100, 200}, {300, 200}, c.given, 1, 90);
        EXPECT_EQ(fw::Y_arc, c.pixels) << "bulge " << c.given;
        EXPECT_TRUE(is_at(fw::P2, fw::IB8, {200, 200 + c.pixels}, 0.01f)) << "bulge " << c.given;
    }
    // 32 counts as pixels when the arc is drawn again.
    draw_arc({100, 200}, {300, 200}, 2, 1, 90);
    draw_arc({100, 200}, {300, 200}, fw::Y_arc, 1, 90);
    EXPECT_EQ(fw::Y_arc, 32);
}

TEST_F(DottedArcTest, FlatArcLiesOnTheSegmentLabelledBesideIt) {
    draw_arc({100, 200}, {300, 200}, 0, -1, 1, "1");
    const auto dots = circles();
    ASSERT_EQ(dots.size(), 181u) << log_dump();
    for (const rt::DrawCall& dot : dots) EXPECT_NEAR(dot.y1, 200, 0.01f);
    // Densest near the end points.
    EXPECT_LT(std::abs(dots[1].x1 - dots[0].x1), std::abs(dots[91].x1 - dots[90].x1));
    EXPECT_TRUE(is_at(label_top_left().x, label_top_left().y, {200 - 13.5f, 156}));
}

TEST_F(DottedArcTest, StepThatMissesTheEndLeavesTheSecondEndWithoutADot) {
    draw_arc({100, 200}, {300, 200}, 20, 1, 7);
    std::vector<Xy> expected;
    for (float p = 180; p <= 355; p += 7) expected.push_back(flat_arc_point(p, 20));
    ASSERT_EQ(expected.size(), 26u);
    expect_dots(expected);
}

TEST_F(DottedArcTest, PartialArcs) {
    struct Case {
        float side, span, step;
        std::vector<float> parameters;
        float anchor;
    };
    const std::vector<Case> cases = {
        {1, 90, 10, {180, 190, 200, 210, 220, 230, 240, 250, 260, 270}, 225},
        {-1, 1, 5, {0}, 0.5f},
        {-1, 1, 1, {0, 1}, 0.5f},
    };
    for (const Case& c : cases) {
        log_.clear();
        fw::SIZE = c.span;
        draw_arc({100, 200}, {300, 200}, 20, c.side, c.step);
        std::vector<Xy> expected;
        for (float p : c.parameters) expected.push_back(flat_arc_point(p, 20));
        expect_dots(expected);
        const Xy anchor = flat_arc_point(c.anchor, 20);
        EXPECT_TRUE(is_at(fw::P2, fw::IB8, anchor)) << "span " << c.span;
        EXPECT_EQ(fw::SIZE, 0);
    }
    // The span was cleared: the next arc is a whole half-ellipse again.
    log_.clear();
    draw_arc({100, 200}, {300, 200}, 20, 1, 10);
    EXPECT_EQ(circles().size(), 19u);
}

TEST_F(DottedArcTest, LabelNudgesAndFractionBoxes) {
    fw::EX = 50;
    fw::CCC3 = 15;
    draw_arc({100, 200}, {300, 200}, 20, 1, 10);
    EXPECT_TRUE(is_at(label_top_left().x, label_top_left().y, {226, 235}));
    EXPECT_EQ(fw::EX, 0);
    EXPECT_EQ(fw::CCC3, 0);

    // Above the arc a fraction's 80-pixel box ends on the arc's middle.
    draw_arc({100, 200}, {300, 200}, 20, -1, 10, "ﾀ8/aﾀ");
    EXPECT_NEAR(fw::DSM2, 180 - 80, 0.01f);
}

// Coinciding end points have no length to divide by; the arc still ends with finite dots.
TEST_F(DottedArcTest, CoincidingEndPointsGiveFiniteDots) {
    draw_arc({150, 150}, {150, 150}, 20, 1, 10);
    const auto dots = circles();
    ASSERT_EQ(dots.size(), 19u) << log_dump();
    for (const rt::DrawCall& dot : dots) {
        EXPECT_TRUE(std::isfinite(dot.x1) && std::isfinite(dot.y1)) << rt::describe(dot);
    }
    EXPECT_TRUE(std::isfinite(fw::P2) && std::isfinite(fw::IB8));
}

// An arc over a slanted chord, from (100, 300) up to (300, 100), bulging 20 px to the right of
// the direction of travel: its middle dot stands 20 px from the chord's middle (200, 200)
// along the perpendicular, down and to the right.
TEST_F(DottedArcTest, SlantedChordTurnsTheDotsWithIt) {
    draw_arc({100, 300}, {300, 100}, 20, 1, 45);
    expect_dots({{100, 300}, {139.289f, 280.711f}, {214.142f, 214.142f}, {280.711f, 139.289f}, {300, 100}});
}

// A step that cannot move the counter would loop for ever; such an arc gets its first dot.
TEST_F(DottedArcTest, StepsThatNeverReachTheEndDrawOneDot) {
    for (const float step : {0.0f, -5.0f, 1e-6f}) {
        log_.clear();
        draw_arc({100, 200}, {300, 200}, 20, 1, step);
        expect_dots({{100, 200}});
        EXPECT_TRUE(is_at(fw::P2, fw::IB8, {200, 220})) << "step " << step;
    }
}

}  // namespace
