// One page with every kind of figure, painted offscreen and written to a PNG for review:
// value table cells with a fraction, a 6 x 6 grid, the axes of y = 6/x with the curve and a
// labelled point, guide arrows, a square ABCD with its letters, a right-angle mark and dotted
// arcs with their labels.
#include <filesystem>

#include "tests/framework/figures_fixture.h"
#include "tests/support/painted_page.h"

namespace {

using namespace std::string_literals;

using figures_test::FiguresTest;
using figures_test::Xy;

class GalleryTest : public FiguresTest {
protected:
    // Passes true for a page, so the figures are painted and capture can write them to a PNG.
    GalleryTest() : FiguresTest(true) {}

    // Every other setting of the cell comes from the globals the caller left; only the text
    // changes from cell to cell.
    static void cell(const std::string& text) {
        fw::A_s = text;
        fw::draw_table_cell();
    }

    // Two rows 50 px apart (DSM2 40, then 90), each a header cell at TANI 60 followed by six at
    // TANI 70: x = 1 to 6 in the first row and y = 6/x in the second.
    static void value_table() {
        fw::DSM1 = 40;
        fw::DSM2 = 40;
        fw::X8 = 50;
        fw::NO = 3;
        fw::YMOTO = 0;
        fw::TANI = 60;
        fw::TKAI2 = 15;
        cell("x");
        fw::TANI = 70;
        for (const char* x : {"1", "2", "3", "4", "5", "6"}) cell(x);
        fw::DSM1 = 40;
        fw::DSM2 = 90;
        fw::TANI = 60;
        fw::TKAI2 = 13;
        cell("y");
        fw::TANI = 70;
        fw::YMOTO = 5;
        for (const char* y : {"6", "3", "2", "ﾀ3/2ﾀ", "ﾀ6/5ﾀ", "1"}) cell(y);
    }

    // Six by six cells of 40 px from (60, 200), so the grid reaches x 300 and y 440.
    static void grid() {
        fw::A41 = 60;
        fw::I_axes = 200;
        fw::CCC2 = 40;
        fw::AAA = 6;
        fw::X8 = 6;
        fw::NO = 0;
        fw::draw_grid();
    }

    // Axes for x 0 to 10 and y 0 to 8 at 30 px a unit, with the origin at (880, 290); the curve's
    // label sits 100 px left of and above its last sample.
    static void inverse_proportion_graph() {
        fw::A41 = 880;
        fw::I_axes = 50;
        fw::JJ = 0;
        fw::YI2 = 10;
        fw::B4 = 0;
        fw::X_axes = 8;
        fw::CCC2 = 30;
        fw::NO = 1;
        fw::draw_axes();
        fw::Y_graph = 1;
        fw::C = 6;
        fw::TKAI2 = 3;
        fw::ZX1_s = "y=ﾀ6/xﾀ";
        fw::JYOU = -100;
        fw::AINP_label = -100;
        fw::draw_function_graph();

        // Plots P at (2, 3) on the curve, pixel (940, 200); plot_point leaves that position in FY
        // and YG, which the arrows read next.
        fw::KAKUDAI = 2;
        fw::N2 = 3;
        fw::GX1 = 6;
        fw::TKAI2 = 5;
        fw::ZX1_s = "P"s;
        fw::plot_point();
        const Xy point = {fw::FY, fw::YG};
        // One arrow runs from P straight down to the x axis row t0001, the other straight left to
        // the y axis column TATE.
        guide_arrow(point, {point.x, fw::t0001});
        guide_arrow(point, {fw::TATE, point.y});
    }

    static void guide_arrow(Xy from, Xy to) {
        fw::P2 = from.x;
        fw::IB8 = from.y;
        fw::LT1 = to.x;
        fw::IJ = to.y;
        fw::NO = 7;
        fw::SIZE1 = 16;
        fw::R1B1 = 0;
        fw::TXM = 0;
        fw::draw_dimension_arrow();
    }

    static void square_with_marks() {
        // A 200 px square; HABA gives draw_polygon the count of R1A corners to join.
        const std::vector<Xy> corners = {{480, 500}, {480, 700}, {680, 700}, {680, 500}};
        fw::HABA = 4;
        for (int i = 0; i < 4; ++i) {
            fw::R1A(1, static_cast<float>(i + 1)) = corners[i].x;
            fw::R1A(2, static_cast<float>(i + 1)) = corners[i].y;
        }
        fw::XW = 5;
        fw::NO = 0;
        fw::ZX1_s = "A"s;
        fw::SIZE1 = 10;
        fw::YMOTO = 0;
        fw::draw_polygon();

        // The right-angle mark at corner (480, 700), between its neighbours (680, 700) and (480,
        // 500).
        fw::P2 = 480;
        fw::IB8 = 700;
        fw::ZY0 = 680;
        fw::A21 = 700;
        fw::FMAESU = 480;
        fw::t0000 = 500;
        fw::SIZE1 = 30;
        fw::NO = 5;
        fw::draw_angle_wedge();

        dotted_arc({480, 700}, {680, 700}, 1, "4cm");
        dotted_arc({480, 500}, {480, 700}, 1, "ﾀ8/aﾀ");
    }

    static void dotted_arc(Xy first, Xy second, float side, const std::string& label) {
        fw::P2 = first.x;
        fw::IB8 = first.y;
        fw::ZY0 = second.x;
        fw::A21 = second.y;
        fw::Y_arc = 30;
        fw::LEM = side;
        fw::TANI = 5;
        fw::NO = 3;
        fw::YMOTO = 5;
        fw::ZX1_s = label;
        fw::draw_dotted_arc();
    }

    static void double_arrow() {
        fw::P2 = 800;
        fw::IB8 = 600;
        fw::LT1 = 1300;
        fw::IJ = 600;
        fw::NO = 0;
        fw::SIZE1 = 16;
        fw::R1B1 = 0;
        fw::TXM = 2;
        // The dimension arrow strokes at the caller's width, so it is drawn at 8 and the default 3
        // is restored for the final check.
        rt::runtime().set_draw_width(8);
        fw::draw_dimension_arrow();
        rt::runtime().set_draw_width(3);
    }
};

TEST_F(GalleryTest, EveryFigureOnOnePage) {
    // A filled box over the whole 1440 x 900 page paints the background before any figure.
    runtime_.filled_box(0, 0, 1440, 900, 15, 15);
    value_table();
    grid();
    inverse_proportion_graph();
    square_with_marks();
    double_arrow();
    const std::string path = capture("figures_gallery");
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_TRUE(testing_support::page_shows_log(runtime_, log_));
    EXPECT_EQ(runtime_.draw_width(), 3);
}

}  // namespace
