// The draw width around the figure routines, at a width other than the default 3: each routine
// strokes at the width it is meant to draw at (its own, or the caller's) and gives the caller's
// back.
#include <functional>
#include <set>

#include "tests/framework/figures_fixture.h"

namespace {

using figures_test::FiguresTest;

constexpr float kCallerWidth = 7;

// Gives draw_grid and draw_axes a frame at (100, 100) with 20 px cells; the other cases place
// their figures through their own globals.
void set_frame() {
    fw::A41 = 100;
    fw::I_axes = 100;
    fw::CCC2 = 20;
    fw::NO = 1;
}

struct Case {
    const char* routine;
    std::function<void()> draw;
    // A set, so only which widths occur is checked, not how often or in what order.
    std::set<float> stroke_widths;  // the pen widths of every call but texts
};

const Case kCases[] = {
    {"draw_grid", [] { set_frame(); fw::AAA = 6; fw::X8 = 6; fw::draw_grid(); }, {1, 3}},
    {"draw_axes", [] {
         set_frame();
         fw::JJ = -6; fw::YI2 = 6; fw::B4 = -6; fw::X_axes = 6;
         fw::draw_axes();
     }, {1, 3, 4}},
    {"draw_polygon", [] {
         // R1A(1, k) and R1A(2, k) hold the x and y of corner k, giving the triangle (100, 100),
         // (200, 100), (150, 20).
         fw::HABA = 3;
         fw::R1A(1, 1) = 100; fw::R1A(2, 1) = 100;
         fw::R1A(1, 2) = 200; fw::R1A(2, 2) = 100;
         fw::R1A(1, 3) = 150; fw::R1A(2, 3) = 20;
         fw::XW = 5; fw::NO = 0; fw::ZX1_s = fw::Text("A"); fw::SIZE1 = 10;
         fw::draw_polygon();
     }, {5}},
    {"draw_dotted_arc", [] {
         fw::P2 = 100; fw::IB8 = 200; fw::ZY0 = 300; fw::A21 = 200;
         fw::Y_arc = 20; fw::LEM = 1; fw::TANI = 10; fw::NO = 3; fw::ZX1_s = fw::Text("A");
         fw::draw_dotted_arc();
     }, {kCallerWidth}},
    {"draw_angle_wedge", [] {
         fw::P2 = 100; fw::IB8 = 100; fw::ZY0 = 200; fw::A21 = 100; fw::FMAESU = 100; fw::t0000 = 0;
         fw::SIZE1 = 20; fw::NO = 5;
         fw::draw_angle_wedge();
     }, {kCallerWidth}},
    {"draw_dimension_arrow", [] {
         fw::P2 = 100; fw::IB8 = 200; fw::LT1 = 300; fw::IJ = 200;
         fw::TXM = 2; fw::NO = 5; fw::SIZE1 = 16;
         fw::draw_dimension_arrow();
     }, {kCallerWidth}},
    {"draw_function_graph curve", [] {
         fw::TATE = 300; fw::t0001 = 300; fw::CCC2 = 20; fw::XI0 = 100; fw::XI1 = 500;
         fw::JJ = -5; fw::YI2 = 5; fw::Y_graph = 3; fw::C = 1; fw::YOKO = 0; fw::TKAI2 = 3;
         fw::draw_function_graph();
     }, {kCallerWidth}},
    {"draw_function_graph vertical line", [] {
         fw::TATE = 300; fw::t0001 = 300; fw::CCC2 = 20; fw::B4 = -5; fw::X_axes = 5;
         // Unlike the curve case above, this one draws a vertical line, which strokes at its own
         // width 5 instead of the caller's.
         fw::Y_graph = 4; fw::C = 2; fw::YOKO = 0; fw::BAIX = 6; fw::TKAI2 = 3;
         fw::draw_function_graph();
     }, {5}},
    {"draw_table_cell", [] {
         fw::DSM1 = 100; fw::DSM2 = 100; fw::TANI = 70; fw::X8 = 50; fw::NO = 3; fw::TKAI2 = 15;
         fw::A_s = "12";
         fw::draw_table_cell();
     }, {kCallerWidth}},
};

class DrawWidth : public FiguresTest {};

TEST_F(DrawWidth, EachRoutineStrokesAtItsWidthAndGivesTheCallersBack) {
    for (const Case& c : kCases) {
        // Clearing the log and the figure globals keeps one case's calls and settings out of the
        // next, and the caller's width is set again before each routine.
        log_.clear();
        fw::reset_figure_globals();
        runtime_.set_draw_width(kCallerWidth);
        c.draw();
        std::set<float> widths;
        for (const rt::DrawCall& call : log_) {
            // Texts are left out, and so is anything at y 1000 or further down, where measuring
            // draws.
            if (call.kind != rt::DrawKind::Text && call.y1 < 1000) widths.insert(call.pen.width);
        }
        EXPECT_EQ(widths, c.stroke_widths) << c.routine << "\n" << log_dump();
        // After each routine the width must be the caller's again, whatever width the routine
        // stroked at.
        EXPECT_EQ(runtime_.draw_width(), kCallerWidth) << c.routine;
    }
}

}  // namespace
