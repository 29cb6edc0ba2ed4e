/*
 * Draws the figure parts of the linear-function pages: white erase boxes, value cells, lines y =
 * slope·x, step figures and dotted arcs between table columns. StepFigure turns a line's values
 * into pixels with the origin TATE, t0001 and the scale CCC2 left by the axes last drawn, so the
 * axes must be drawn first. column_arc passes all its inputs to draw_dotted_arc through shared
 * globals. step_arcs walks neighbouring columns through GY2 and waits for a key between the two
 * arcs of each pair.
 */
#include "lessons/linora/graph_page_parts.h"

#include "framework/figures/figure_globals.h"
#include "framework/figures/figures.h"
#include "framework/figures/page_figures.h"
#include "framework/runtime/runtime.h"
#include "framework/shell/key_waits.h"
#include "lessons/linora/linora_globals.h"

namespace linora {
using namespace fw;

void white_box(Num x, Num y, Num width, Num height) {
    // filled_box takes two corners, so the width and height are added to x and y; colour 15 is
    // both the border and the fill.
    rt::runtime().filled_box(x, y, x + width, y + height, 15, 15);
}

void value_cell(Num x, Num y, Num width, Num colour, const Text& text) {
    table_cell(x, y, width, 3, 15, colour, text);
}

void show_line(Num slope, Num colour, const Text& label, Num label_dx, Num label_dy) {
    draw_graph(3, slope, 0, colour, label, label_dx, label_dy);
}

StepFigure StepFigure::on_line(Num x1, Num x2) {
    // Pixel x is TATE + CCC2·x and pixel y is t0001 − CCC2·(C·x + YOKO), since pixel y grows
    // downward; e.g. C 2, YOKO 1, CCC2 20 and x 1 give a y pixel of t0001 − 60.
    return {TATE + CCC2 * x1, t0001 - CCC2 * (C * x1 + YOKO), TATE + CCC2 * x2,
            t0001 - CCC2 * (C * x2 + YOKO)};
}

void StepFigure::draw_run(Num colour) const { draw_arrow(start_x, start_y, corner_x, start_y, colour); }

void StepFigure::draw_rise(Num colour) const { draw_arrow(corner_x, start_y, corner_x, end_y, colour); }

void StepFigure::label_run(Num colour, const Text& text) const {
    // Values rise as pixel y falls, so end_y below start_y in pixels means the line rises.
    const bool rises = end_y < start_y;
    put_label(colour, (start_x + corner_x) / 2 - 14, rises ? start_y : start_y - 50, text);
}

void StepFigure::label_rise(Num colour, const Text& text, Num dx) const {
    put_label(colour, corner_x + dx, (start_y + end_y) / 2 - 16, text);
}

namespace {

// A half-ellipse of dots 15 px high from the centre of column ENZAN to that of column B at the
// height `y`, on the given side, its label in `label_colour`.
void column_arc(Num y, Num side, Num label_colour, const Text& label) {
    // draw_dotted_arc reads every input from these globals, so each one is set before the call.
    P2 = GY5(ENZAN);
    IB8 = y;
    ZY0 = GY5(B);
    A21 = y;
    LEM = side;
    TANI = 15;
    Y_arc = -15;
    NO = 0;
    YMOTO = label_colour;
    ZX1_s = label;
    draw_dotted_arc();
}

}  // namespace

void step_arcs(Num first, Num last, Num top_label_colour) {
    // GY2 runs from first to last, and each pass arcs column GY2 to column GY2 + 1.
    counted_loop(GY2, first, last, [&] {
        ENZAN = GY2;
        B = GY2 + 1;
        column_arc(t0014(11), -1, top_label_colour, "1");
        wait_key();
        column_arc(t0014(13), 1, 5, "-3");
    });
}

}  // namespace linora
