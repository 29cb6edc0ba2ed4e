/*
 * Draws the section 2 water tank and its signed value table at pixel positions the page leaves in
 * the shared arrays. The accessors below name those entries, so each routine reads and writes the
 * page's own values. draw_tank_time_marker sets the level Lv from T(1), then fills the tank
 * through draw_tank_water. draw_tank_water leaves its top colour in XG, which draw_tank_stream
 * reuses, so the stream must be drawn after the water.
 */
#include "lessons/linora/water_tank_figure.h"

#include <vector>

#include "framework/figures/figure_globals.h"
#include "framework/figures/page_figures.h"
#include "framework/runtime/runtime.h"
#include "framework/shell/key_waits.h"
#include "framework/text/number_texts.h"
#include "lessons/linora/linora_globals.h"

namespace linora {
using namespace fw;

namespace {

// Each accessor returns a reference into GY5 or t0014, so assigning through it changes the shared
// entry itself.
Num& L() { return GY5(31); }
Num& R() { return GY5(32); }
Num& F() { return GY5(34); }
Num& Lx() { return GY5(35); }
Num& Bt() { return t0014(31); }
Num& Tp() { return t0014(32); }
Num& Pt() { return t0014(33); }
Num& Ref() { return t0014(34); }
Num& Lv() { return t0014(30); }

// The points of a path that starts at `start` and goes on by the relative steps.
std::vector<rt::Point> path_from_steps(rt::Point start, std::initializer_list<rt::Point> steps) {
    // The path holds the start plus one point per step, each being the previous point moved by
    // that step: start (R, Pt) with step (-72, 0) gives (R-72, Pt).
    std::vector<rt::Point> points{start};
    for (const rt::Point& step : steps) points.push_back({points.back().x + step.x, points.back().y + step.y});
    return points;
}

// One row of the signed table: its header and "…", the cells for x = -4 to 4 (90 wide up to
// x = -2), "…" again; `cell_text` gives each value cell's text.
template <class CellText>
void signed_row(Num top, const Text& header, CellText cell_text) {
    table_cell(GY5(11), top, 60, 0, 15, 0, header);
    table_cell(DSM1, top, 60, 0, 15, 0, "…");
    GX3(1) = DSM1;
    // cell_text(x) is evaluated as an argument before table_cell_at runs, so it sees in GX3(1) the
    // x this cell is drawn at.
    for (int x = -4; x <= 4; ++x) table_cell_at(GX3(1), top, x <= -2 ? 90 : 60, 0, cell_text(x));
    table_cell(GX3(1), top, 60, 0, 15, 0, "…");
}

}  // namespace

void draw_tank_faucet() {
    rt::Runtime& page = rt::runtime();
    const std::vector<rt::Point> pipe = path_from_steps({R(), Pt()}, {{-72, 0}, {0, 16}, {8, 0}, {0, -8}, {64, 0}});
    page.polyline(pipe, 0, rt::PolyForm::Filled, 3);
    page.filled_box(F() - 40, Pt(), F() - 48, Pt() - 8, 0, 14);
    page.filled_box(F() - 32, Pt() - 8, F() - 56, Pt() - 12, 0, 14);
}

void draw_tank_stream() {
    // While Lv is greater than Ref, the stream falls to 4 px above the bottom; otherwise it stops
    // 8 px above the reference line.
    const Num bottom = Lv() > Ref() ? Bt() - 4 : Ref() - 8;
    const int colour = whole_number(XG);
    rt::runtime().polyline(
        {{R() - 96, bottom}, {R() - 32, bottom}, {R() - 64, Tp()}, {R() - 72, Tp()}, {R() - 96, bottom}}, colour,
        rt::PolyForm::Filled, colour);
}

void draw_tank_water() {
    rt::Runtime& page = rt::runtime();
    XG = Lv() < Ref() ? 11 : 3;
    const int colour = whole_number(XG);
    // Above the reference, colour 11 is first filled down to the bottom, then the part below Ref
    // is painted over in colour 3, so the lower layer keeps colour 3.
    page.filled_box(L(), Bt(), R(), Lv(), colour, colour);
    if (Lv() < Ref()) page.filled_box(L(), Bt(), R(), Ref(), 3, 3);
    page.box(L(), Bt(), R(), Tp(), 0);
}

void draw_reference_label() {
    put_label(5, Lx(), Ref() - 22, "0");
    put_label(0, Lx() + 27, Ref() - 22, "分");
}

void draw_tank_time_marker() {
    rt::Runtime& page = rt::runtime();
    // The erase starts 120 px left of the left wall, so it also covers the minute labels at Lx.
    page.filled_box(L() - 120, Bt(), R(), Tp(), 15, 15);
    page.box(L(), Bt(), R(), Tp(), 0);
    // Each minute is 50 px. T(1) = 2 puts the level 100 px above Ref and the height label reads 4;
    // T(1) = -1 puts it 50 px below Ref.
    Lv() = Ref() - 50 * T(1);
    draw_tank_water();
    draw_reference_label();
    page.line(L(), Ref(), R(), Ref(), 3);
    A1_s(0) = printable_number(T(1));
    if (A1_s(1).empty()) A1_s(1) = A1_s(0);
    put_label(5, T(1) < 0 ? Lx() - 27 : Lx(), Lv() - 22, A1_s(1));
    put_label(0, DSM1, Lv() - 22, "分");
    T(3) = 2 * T(1);
    A1_s(3) = printable_number(T(3));
    A1_s(4) = "cm";
    if (A1_s(2).empty() && T(1) == 0) {
        A1_s(4).clear();
    } else if (A1_s(2).empty()) {
        A1_s(2) = A1_s(3);
    }
    wait_key();
    // Below the reference the label stands above the surface, so it stays inside the water.
    const Num label_top = T(1) < 0 ? Lv() - 50 : Lv();
    put_label(5, L() + 40, label_top, A1_s(2));
    put_label(0, DSM1, label_top, A1_s(4));
    A1_s(1).clear();
    A1_s(2).clear();
}

void draw_signed_xy_table() {
    GY5(11) = B1;
    t0014(11) = B2 + 60;
    t0014(12) = t0014(11) + 50;
    signed_row(t0014(11), "x", [](int x) { return printable_number(static_cast<Num>(x)); });
    signed_row(t0014(12), "y", [](int x) {
        // With x from -4 to 4, the y cells' corners land in entries 11 to 19; every y cell gets
        // empty text.
        GX3(15 + x) = GX3(1);
        GY3(15 + x) = t0014(12);
        return Text();
    });
}

}  // namespace linora
