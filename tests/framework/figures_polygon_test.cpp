// Polygons through the vertex table, with letters or listed texts outside their corners.
#include <cmath>

#include "framework/core/errors.h"
#include "tests/framework/figures_fixture.h"

namespace {

using namespace std::string_literals;

using figures_test::FiguresTest;
using figures_test::Xy;

class PolygonTest : public FiguresTest {
protected:
    void set_vertices(const std::vector<Xy>& vertices) {
        fw::HABA = static_cast<float>(vertices.size());
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            fw::R1A(1, static_cast<float>(i + 1)) = vertices[i].x;
            fw::R1A(2, static_cast<float>(i + 1)) = vertices[i].y;
        }
        fw::XW = 5;
        fw::NO = 0;
    }

    // Top-left of a label of the given width placed at distance d from a vertex in the
    // direction theta (degrees counter-clockwise as seen): the anchor touches the box from the
    // vertex's side.
    static Xy label_corner(Xy vertex, float theta, float width, float d) {
        const float c = std::cos(theta * 3.14159265f / 180);
        const float s = std::sin(theta * 3.14159265f / 180);
        return {vertex.x + d * c + width * (c / 2 - 0.5f), vertex.y - d * s - 44 * (s / 2 + 0.5f)};
    }

    const std::vector<Xy> square_counter_clockwise_ = {{100, 100}, {100, 200}, {200, 200}, {200, 100}};
};

TEST_F(PolygonTest, SidesCloseThePolygonAtTheSidesWidth) {
    set_vertices({{100, 100}, {200, 100}, {150, 20}});
    fw::SIZE1 = 7;
    fw::GGX = 4;
    fw::draw_polygon();
    const auto sides = lines();
    ASSERT_EQ(sides.size(), 3u) << log_dump();
    EXPECT_TRUE(is_line(sides[0], {100, 100}, {200, 100}));
    EXPECT_TRUE(is_line(sides[1], {200, 100}, {150, 20}));
    EXPECT_TRUE(is_line(sides[2], {150, 20}, {100, 100}));
    for (const rt::DrawCall& side : sides) {
        EXPECT_EQ(side.pen.width, 5);
        EXPECT_EQ(side.colour, 0);
    }
    EXPECT_TRUE(page_texts().empty());
    EXPECT_EQ(fw::N3, 7);
    EXPECT_EQ(fw::SIZE1, 7);
    EXPECT_EQ(fw::GGX, 4);
    EXPECT_TRUE(fw::ZX1_s.empty());
    EXPECT_EQ(runtime_.draw_width(), 3);
}

TEST_F(PolygonTest, LettersStandOutsideACounterClockwiseSquare) {
    set_vertices(square_counter_clockwise_);
    fw::ZX1_s = "A"s;
    fw::SIZE1 = 10;
    fw::YMOTO = 4;
    fw::draw_polygon();
    struct Expected {
        std::string letter;
        float theta;
    };
    const std::vector<Expected> expected = {{"A", 112.5f}, {"B", 202.5f}, {"C", 292.5f}, {"D", 22.5f}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const rt::DrawCall label = page_text(expected[i].letter);
        EXPECT_TRUE(is_at(label.x1, label.y1,
                          label_corner(square_counter_clockwise_[i], expected[i].theta, 27, 10)))
            << expected[i].letter;
        EXPECT_EQ(label.colour, 4);
    }
    EXPECT_TRUE(fw::ZX1_s.empty());
    EXPECT_EQ(fw::SIZE1, 0);
    EXPECT_EQ(fw::GGX, 0);
    EXPECT_EQ(fw::N3, 10);
    // The last label's vertex triple: vertex 4, then 1 and 2.
    EXPECT_TRUE(is_at(fw::P2, fw::IB8, {200, 100}));
    EXPECT_TRUE(is_at(fw::ZY0, fw::A21, {100, 100}));
    EXPECT_TRUE(is_at(fw::FMAESU, fw::t0000, {100, 200}));
    EXPECT_EQ(runtime_.draw_width(), 3);
}

TEST_F(PolygonTest, LabelModes) {
    struct Case {
        std::string mode;
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases = {
        {"AB", {"A", "B", "C", "D"}},
        {"11", {"1", "2", "3", "4"}},
        {"1", {"P", "Q", "R", "S"}},
    };
    for (int i = 1; i <= 4; ++i) fw::X_s(static_cast<float>(i)) = std::string(1, static_cast<char>('O' + i));
    for (const Case& c : cases) {
        log_.clear();
        set_vertices(square_counter_clockwise_);
        fw::ZX1_s = c.mode;
        fw::draw_polygon();
        const auto drawn = page_texts();
        ASSERT_EQ(drawn.size(), 4u) << log_dump();
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(drawn[i].text, c.labels[i]) << "mode " << c.mode;
        EXPECT_TRUE(fw::ZX1_s.empty());
    }
}

TEST_F(PolygonTest, ClockwiseSquareHasItsLabelsInside) {
    const std::vector<Xy> clockwise = {{100, 100}, {200, 100}, {200, 200}, {100, 200}};
    set_vertices(clockwise);
    fw::ZX1_s = "A"s;
    fw::SIZE1 = 10;
    fw::draw_polygon();
    for (const std::string letter : {"A", "B", "C", "D"}) {
        const rt::DrawCall label = page_text(letter);
        const float centre_x = label.x1 + 27.0f / 2;
        const float centre_y = label.y1 + 22;
        EXPECT_TRUE(centre_x > 100 && centre_x < 200 && centre_y > 100 && centre_y < 200)
            << letter << " centred at (" << centre_x << "," << centre_y << ")";
    }
}

TEST_F(PolygonTest, FirstLabelTakesTheOffsetsThePageLeft) {
    set_vertices(square_counter_clockwise_);
    fw::ZX1_s = "A"s;
    fw::SIZE1 = 10;
    fw::EX = 30;
    fw::draw_polygon();
    const Xy a = label_corner(square_counter_clockwise_[0], 112.5f, 27, 10);
    EXPECT_TRUE(is_at(page_text("A").x1, page_text("A").y1, {a.x + 30, a.y}));
    const Xy b = label_corner(square_counter_clockwise_[1], 202.5f, 27, 10);
    EXPECT_TRUE(is_at(page_text("B").x1, page_text("B").y1, b));
}

// The vertex table holds ten vertices; more is a run-time error, raised before anything is
// drawn.
TEST_F(PolygonTest, MoreThanTenVerticesIsARunTimeError) {
    set_vertices(square_counter_clockwise_);
    fw::HABA = 11;
    try {
        fw::draw_polygon();
        ADD_FAILURE() << "no run-time error";
    } catch (const fw::RuntimeError& error) {
        EXPECT_EQ(error.code, fw::kTooManyItems);
    }
    EXPECT_TRUE(lines().empty()) << log_dump();
}

}  // namespace
