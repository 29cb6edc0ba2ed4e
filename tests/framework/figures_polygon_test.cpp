// Polygons through the vertex table, with letters or listed texts outside their corners.
#include <cmath>

#include "framework/core/errors.h"
#include "tests/framework/figures_fixture.h"

namespace {

using namespace std::string_literals;

using figures_test::FiguresTest;
using figures_test::Xy;

// Fixture for the polygon tests; set_vertices loads the vertex table, and the tests then call
// draw_polygon and read the drawn sides, labels and globals back.
class PolygonTest : public FiguresTest {
protected:
    // Writes the vertex count into HABA and the coordinates into R1A at 1-based columns: x in row
    // 1, y in row 2. Vertex i of the vector lands in column i+1, so the four corners of a square
    // fill columns 1 to 4.
    void set_vertices(const std::vector<Xy>& vertices) {
        fw::HABA = static_cast<float>(vertices.size());
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            fw::R1A(1, static_cast<float>(i + 1)) = vertices[i].x;
            fw::R1A(2, static_cast<float>(i + 1)) = vertices[i].y;
        }
        // Each test that draws sides expects every side at pen width 5 and colour 0, the values
        // set on these two lines.
        fw::XW = 5;
        fw::NO = 0;
    }

    // With y growing down the page, this order runs top-left, bottom-left, bottom-right,
    // top-right, which is counter-clockwise as seen.
    const std::vector<Xy> square_counter_clockwise_ = {{100, 100}, {100, 200}, {200, 200}, {200, 100}};
};

// A triangle drawn with no label mode gives three sides, the third closing from vertex 3 back to
// vertex 1, and no page text.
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
    // N3 ends equal to SIZE1's value before the call, here 7. Unlike the lettered case below,
    // SIZE1 and GGX are left as set when nothing is labelled.
    EXPECT_EQ(fw::N3, 7);
    EXPECT_EQ(fw::SIZE1, 7);
    EXPECT_EQ(fw::GGX, 4);
    EXPECT_TRUE(fw::ZX1_s.empty());
    // The sides are drawn at width 5, yet the runtime's draw width is back at 3 afterwards.
    EXPECT_EQ(runtime_.draw_width(), 3);
}

TEST_F(PolygonTest, LettersStandOutsideACounterClockwiseSquare) {
    set_vertices(square_counter_clockwise_);
    fw::ZX1_s = "A"s;
    fw::SIZE1 = 10;
    fw::YMOTO = 4;
    fw::draw_polygon();
    // The directions are 112.5, 202.5, 292.5 and 22.5 degrees; a letter's box is 27 wide and
    // 44 high, 10 px from its vertex: "A" above its corner, "B" left, "C" below, "D" right.
    struct Expected {
        std::string letter;
        Xy top_left;
    };
    const std::vector<Expected> expected = {
        {"A", {77.51f, 48.44f}}, {"B", {64.79f, 190.25f}}, {"C", {195.49f, 207.56f}}, {"D", {208.21f, 65.75f}}};
    for (const Expected& e : expected) {
        const rt::DrawCall label = page_text(e.letter);
        EXPECT_TRUE(is_at(label.x1, label.y1, e.top_left)) << e.letter;
        EXPECT_EQ(label.colour, 4);
    }
    // After labelling, the mode text is emptied and SIZE1 and GGX are zeroed, while N3 keeps
    // SIZE1's old 10.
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
    // Fills X_s slots 1 to 4 with "P", "Q", "R" and "S" ('O' plus 1 to 4), the texts that mode "1"
    // is expected to place.
    for (int i = 1; i <= 4; ++i) fw::X_s(static_cast<float>(i)) = std::string(1, static_cast<char>('O' + i));
    for (const Case& c : cases) {
        // draw_polygon empties ZX1_s (checked below), so each case clears the log and reloads the
        // table and the mode before it draws.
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
        // The label's centre is its top-left plus half of the 27-wide, 44-high label box.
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
    // EX = 30 moves only the first label: "A" sits 30 px right of its place in the plain square,
    // and "B" does not move.
    fw::EX = 30;
    fw::draw_polygon();
    EXPECT_TRUE(is_at(page_text("A").x1, page_text("A").y1, {77.51f + 30, 48.44f}));
    EXPECT_TRUE(is_at(page_text("B").x1, page_text("B").y1, {64.79f, 190.25f}));
}

// The table's full ten vertices, a regular decagon listed counter-clockwise as seen: ten sides,
// the last closing from vertex 10 to vertex 1, and the letters "A" to "J" each outside its
// corner (the labels of vertices 9 and 10 take their points across the wrap).
TEST_F(PolygonTest, TenVerticesFillTheTable) {
    std::vector<Xy> decagon;
    for (int i = 0; i < 10; ++i) {
        // Starts at pi/2 and steps 36 degrees. With y = 300 - 100 sin, vertex 1 is at (400, 200),
        // the top, and the order runs counter-clockwise on screen.
        const float angle = 3.14159265f / 2 + i * 2 * 3.14159265f / 10;
        decagon.push_back({400 + 100 * std::cos(angle), 300 - 100 * std::sin(angle)});
    }
    set_vertices(decagon);
    fw::ZX1_s = fw::Text("A");
    fw::SIZE1 = 10;
    fw::draw_polygon();
    const auto sides = lines();
    ASSERT_EQ(sides.size(), 10u) << log_dump();
    // The 0.01 tolerance allows for the float trigonometry in the vertex coordinates.
    EXPECT_TRUE(is_line(sides[9], decagon[9], decagon[0], 0.01f));
    const auto labels = page_texts();
    ASSERT_EQ(labels.size(), 10u) << log_dump();
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(labels[i].text, std::string(1, static_cast<char>('A' + i)));
        // The label's centre is measured from the decagon's centre (400, 300); a distance over
        // 100, the circumradius, puts it beyond its corner.
        const float centre_x = labels[i].x1 + 27.0f / 2 - 400;
        const float centre_y = labels[i].y1 + 22 - 300;
        EXPECT_GT(std::hypot(centre_x, centre_y), 100) << labels[i].text << " lies outside its corner";
    }
}

// The vertex table holds ten vertices; more is a run-time error, raised before anything is
// drawn.
TEST_F(PolygonTest, MoreThanTenVerticesIsARunTimeError) {
    set_vertices(square_counter_clockwise_);
    // The four vertices stay loaded; only the count is raised past the table's ten.
    fw::HABA = 11;
    try {
        fw::draw_polygon();
        // ADD_FAILURE records the failure without leaving the test, so the check that no line was
        // drawn still runs.
        ADD_FAILURE() << "no run-time error";
    } catch (const fw::RuntimeError& error) {
        EXPECT_EQ(error.code, fw::kTooManyItems);
    }
    EXPECT_TRUE(lines().empty()) << log_dump();
}

}  // namespace
