#pragma once
// Figure parts of the coordinate, graph, table-formula-graph and exercise pages: each sets the
// framework's parameters of one figure routine and calls it.
#include "framework/figures/page_figures.h"
#include "framework/globals.h"

namespace linora {

using fw::Num;
using fw::Text;

// The axes, their points and arrows are the framework's.
using fw::draw_arrow;
using fw::draw_page_axes;
using fw::draw_point;
using fw::draw_square_axes;

// A white box from (x, y), width by height, that erases what was there.
void white_box(Num x, Num y, Num width, Num height);

// A cell of the value tables at (x, y): 50 high, border 3, white, its text in `colour`.
void value_cell(Num x, Num y, Num width, Num colour, const Text& text);

// The straight line y = slope·x on the axes last drawn (fw::draw_graph of kind 3), labelled at
// its last dot inside the frame, shifted by (label_dx, label_dy).
void show_line(Num slope, Num colour, const Text& label = {}, Num label_dx = 0, Num label_dy = 0);

// The step figure of a line y = C·x + YOKO (the constants of the line last drawn): an arrow
// along x from the line's point at x1 to the corner below or above its point at x2, and an
// arrow along y from that corner to the line.
struct StepFigure {
    Num start_x, start_y;  // the line's point at x1, px
    Num corner_x;          // x of the corner and of the line's point at x2, px
    Num end_y;             // y of the line's point at x2, px

    static StepFigure on_line(Num x1, Num x2);
    void draw_run(Num colour) const;
    void draw_rise(Num colour) const;
    // The number of the run, centred on it: below the arrow when the line rises, 50 px above
    // it when it falls, so that it stays outside the step triangle.
    void label_run(Num colour, const Text& text) const;
    // The number of the rise, right of the vertical arrow by `dx`, level with its middle.
    void label_rise(Num colour, const Text& text, Num dx = 0) const;
};

// The dotted arcs between neighbouring value columns of a table whose column centres are in
// GY5(first) to GY5(last + 1): for each pair an arc over the x row (top 140) labelled "1" in
// `top_label_colour`, a key, and an arc under the y row (bottom 240) labelled "-3" in colour 5.
void step_arcs(Num first, Num last, Num top_label_colour);

}  // namespace linora
