// Directions of rays, the halving direction, the right-angle mark and labels at a vertex.
#include <cmath>

#include "tests/framework/figures_fixture.h"

namespace {

using namespace std::string_literals;

using figures_test::FiguresTest;
using figures_test::Xy;

constexpr float kAx = 3.14159f;

class AngleTest : public FiguresTest {
protected:
    void set_points(Xy vertex, Xy first, Xy second) {
        fw::P2 = vertex.x;
        fw::IB8 = vertex.y;
        fw::ZY0 = first.x;
        fw::A21 = first.y;
        fw::FMAESU = second.x;
        fw::t0000 = second.y;
    }
};

TEST_F(AngleTest, DirectionsCountCounterClockwiseAsSeen) {
    struct Case {
        Xy to;
        float direction;
    };
    const std::vector<Case> cases = {
        {{1, 0}, 0},
        {{0, -1}, kAx / 2},
        {{-1, 0}, kAx},
        {{0, 1}, 3 * kAx / 2},
        {{1, 1}, 3 * kAx / 2 + std::atan(1.0f)},  // down and to the right: about 315 degrees
        {{1, -1}, kAx / 2 - std::atan(1.0f)},     // up and to the right: about 45 degrees
        {{0, 0}, kAx},                            // the vertex itself
    };
    for (const Case& c : cases) {
        set_points({0, 0}, c.to, {0, 0});
        fw::AX = 0;
        fw::vector_angle();
        EXPECT_NEAR(fw::NAGASA1, c.direction, 1e-6) << "to (" << c.to.x << "," << c.to.y << ")";
        EXPECT_FLOAT_EQ(fw::AX, kAx);
    }
    EXPECT_TRUE(log_.empty());
}

TEST_F(AngleTest, SpanHalvesTheCounterClockwiseSweep) {
    struct Case {
        Xy first, second;
        float exchange;
        float yy1, zx2, halving;
    };
    const std::vector<Case> cases = {
        {{200, 100}, {100, 0}, 0, 0, kAx / 2, kAx / 4},
        {{200, 100}, {100, 0}, -1, kAx / 2, 0, 5 * kAx / 4},
        {{200, 100}, {0, 100}, 0, 0, kAx, kAx / 2},            // opposite rays: up
        {{200, 100}, {0, 100}, -1, kAx, 0, 3 * kAx / 2},       // exchanged: down
        {{100, 0}, {100, -50}, 0, kAx / 2, kAx / 2, kAx / 2},  // both rays the same way
        {{100, 0}, {100, -50}, -1, kAx / 2, kAx / 2, kAx / 2},
        {{200, 100}, {200, 100}, 1, 0, 0, 0},  // only exactly -1 exchanges
    };
    for (const Case& c : cases) {
        set_points({100, 100}, c.first, c.second);
        fw::GGX = c.exchange;
        fw::angle_span();
        EXPECT_NEAR(fw::YY1, c.yy1, 1e-6);
        EXPECT_NEAR(fw::ZX2, c.zx2, 1e-6);
        EXPECT_NEAR(fw::KAKKO1, c.halving, 1e-6) << "exchange " << c.exchange;
        EXPECT_EQ(fw::GGX, c.exchange);
        // The direction to the second point, whatever the exchange.
        EXPECT_NEAR(fw::NAGASA1, c.exchange == -1 ? c.yy1 : c.zx2, 1e-6);
    }
}

TEST_F(AngleTest, RightAngleMarkIsASquareInTheCorner) {
    struct Case {
        Xy second;
        float exchange;
        std::vector<Xy> corners;
    };
    const std::vector<Case> cases = {
        {{100, 0}, 0, {{120, 100}, {120, 80}, {100, 80}}},
        {{100, 0}, -1, {{100, 80}, {120, 80}, {120, 100}}},
        {{150, 0}, 0, {{120, 100}, {128.94f, 82.11f}, {108.94f, 82.11f}}},
    };
    for (const Case& c : cases) {
        log_.clear();
        set_points({100, 100}, {200, 100}, c.second);
        fw::GGX = c.exchange;
        fw::SIZE1 = 20;
        fw::NO = 5;
        fw::draw_angle_wedge();
        const auto marks = calls(rt::DrawKind::Polyline);
        ASSERT_EQ(marks.size(), 1u) << log_dump();
        EXPECT_EQ(marks[0].form, rt::PolyForm::Open);
        EXPECT_EQ(marks[0].colour, 5);
        EXPECT_EQ(marks[0].pen.width, 3);
        ASSERT_EQ(marks[0].points.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(is_at(marks[0].points[i].x, marks[0].points[i].y, c.corners[i], 0.01f))
                << "corner " << i;
        }
        EXPECT_EQ(fw::GGX, c.exchange);
        EXPECT_EQ(fw::SIZE1, 20);
        EXPECT_EQ(fw::NO, 5);
    }
    EXPECT_NEAR(fw::I_wedge, 82.11f, 0.01f);
}

TEST_F(AngleTest, MarkLeavesTheEndOnTheSecondRayInI) {
    set_points({100, 100}, {200, 100}, {100, 0});
    fw::SIZE1 = 20;
    fw::I_axes = 50;
    fw::draw_angle_wedge();
    EXPECT_NEAR(fw::I_wedge, 80, 1e-4);
    EXPECT_EQ(fw::I_axes, 50);  // the axes' top edge is another variable
}

// Label widths below follow the glyph advances of the formula renderer: a digit or a
// half-width letter 27, an apostrophe 12, a point 8.
TEST_F(AngleTest, LabelStandsOutsideTheVertexAlongTheHalvingDirection) {
    struct Case {
        float exchange;
        Xy top_left;
    };
    // A 20-pixel label ("'." is 12 + 8) at distance 10 from the corner of a right angle.
    for (const Case& c : {Case{0, {104.14f, 55.37f}}, Case{-1, {75.86f, 100.63f}}}) {
        set_points({100, 100}, {200, 100}, {100, 0});
        fw::GGX = c.exchange;
        fw::SIZE1 = 10;
        fw::ZX1_s = "'.";
        fw::YMOTO = 4;
        log_.clear();
        fw::label_at_angle();
        EXPECT_EQ(fw::BAI, 20);
        EXPECT_TRUE(is_at(fw::DSM1 - 20, fw::DSM2, c.top_left, 0.01f)) << "exchange " << c.exchange;
        ASSERT_FALSE(page_texts().empty()) << log_dump();
        EXPECT_TRUE(is_at(page_texts()[0].x1, page_texts()[0].y1, c.top_left, 0.01f));
        EXPECT_EQ(page_texts()[0].colour, 4);
    }
}

TEST_F(AngleTest, LabelOverOppositeRaysSitsCentredOnTheVertex) {
    set_points({100, 100}, {200, 100}, {0, 100});
    fw::ZX1_s = "1"s;
    fw::label_at_angle();
    EXPECT_TRUE(is_at(fw::DSM1 - 27, fw::DSM2, {100 - 13.5f, 56}, 0.01f));
}

TEST_F(AngleTest, LabelClearsItsOneCallParameters) {
    set_points({100, 100}, {200, 100}, {100, 0});
    fw::GGX = -1;
    fw::SIZE1 = 10;
    fw::EX = 50;
    fw::CCC3 = 15;
    fw::ZX1_s = "1"s;
    fw::label_at_angle();
    // 5 pi / 4 from the vertex, then 50 right and 15 down.
    const float c = std::cos(5 * kAx / 4);
    const float s = std::sin(5 * kAx / 4);
    const Xy expected = {100 + 10 * c + 27 * (c / 2 - 0.5f) + 50, 100 - 10 * s - 44 * (s / 2 + 0.5f) + 15};
    EXPECT_TRUE(is_at(fw::DSM1 - 27, fw::DSM2, expected, 0.01f));
    EXPECT_EQ(fw::GGX, 0);
    EXPECT_EQ(fw::SIZE1, 0);
    EXPECT_EQ(fw::EX, 0);
    EXPECT_EQ(fw::CCC3, 0);
    EXPECT_TRUE(fw::ZX1_s.empty());
    EXPECT_TRUE(fw::KKAI_s.empty());
    EXPECT_EQ(fw::NAKA, 22);
    EXPECT_EQ(fw::SOSU1_label, 0);
}

TEST_F(AngleTest, EmptyLabelDrawsNothingButStillClears) {
    set_points({100, 100}, {200, 100}, {0, 100});
    fw::SIZE1 = 10;
    fw::EX = 3;
    fw::label_at_angle();
    EXPECT_TRUE(page_texts().empty()) << log_dump();
    EXPECT_EQ(fw::BAI, 0);
    EXPECT_TRUE(is_at(fw::DSM1, fw::DSM2, {103, 100 - 10 - 44}, 0.01f));
    EXPECT_EQ(fw::SIZE1, 0);
    EXPECT_EQ(fw::EX, 0);
}

TEST_F(AngleTest, FractionLabelIsAnEightyPixelBox) {
    set_points({100, 200}, {200, 200}, {0, 200});  // straight up
    fw::ZX1_s = "ﾀ8/aﾀ";
    fw::label_at_angle();
    EXPECT_NEAR(fw::DSM2, 120, 0.01f);
    EXPECT_EQ(fw::NAKA, 40);
    EXPECT_EQ(fw::SOSU1_label, 1);
}

// The tall-parentheses flag is kept over the measuring, so the label is drawn with tall
// parentheses as it was measured.
TEST_F(AngleTest, LabelKeepsTallParenthesesForItsDrawing) {
    set_points({100, 100}, {200, 100}, {0, 100});
    fw::ZX1_s = "(1)";
    fw::AA1 = 1;
    fw::label_at_angle();
    const rt::DrawCall open = page_text("(");
    EXPECT_EQ(open.h, 3);
    EXPECT_EQ(open.v, 4);
    EXPECT_EQ(fw::AA1, 0);  // cleared by the drawn tall ")"
}

}  // namespace
