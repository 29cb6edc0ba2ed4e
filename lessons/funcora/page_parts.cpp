/*
 * Shared page helpers for the funcora sections. open_page blanks a region with 15 and resets the
 * text cursor B1, B2 and the draw width. The answer headings place a title cell and, beside it, an
 * exercise-number cell. draw_lines runs a list of placed or continued text lines. The graph
 * helpers set the axis steps R1B_axes and RTASKAI2 and the sample count GGY before calling the
 * framework's axis, graph and point routines; the step globals stay set after each call.
 */
#include "lessons/funcora/page_parts.h"

#include "framework/figures/figure_globals.h"
#include "framework/figures/page_figures.h"
#include "framework/figures/figures.h"
#include "framework/runtime/runtime.h"
#include "framework/shell/page_rows.h"
#include "lessons/funcora/funcora_globals.h"

namespace funcora {

using namespace fw;

void open_page(Num width, Num height, Num margin, Num first_row, Num draw_width) {
    rt::Runtime& runtime = rt::runtime();
    runtime.filled_box(0, 0, width, height, 15, 15);
    B1 = margin;
    B2 = first_row;
    runtime.set_draw_width(draw_width);
}

void erase_box(Num x1, Num y1, Num x2, Num y2) { rt::runtime().filled_box(x1, y1, x2, y2, 15, 15); }

void number_cell(Num x, Num y, const Text& number) { table_cell(x, y, 38, 4, 3, 13, number, 44); }

void title_cell(Num x, Num y, const Text& title) { table_cell(x, y, 360, 3, 13, 0, title, 46); }

namespace {

// The heading cell at (x, y) holding `title`, and beside it, `gap` right of its right edge, the
// exercise-number cell holding `number`.
void answer_heading(Num x, Num y, const Text& title, Num gap, const Text& number) {
    title_cell(x, y, title);
    // DSM1 is read after title_cell returns, as the right edge it leaves, so the number cell
    // follows the title cell at any title width.
    number_cell(DSM1 + gap, y, number);
}

}  // namespace

void check_heading(const Text& number) { answer_heading(40, 30, "学びをたしかめよう", 40, number); }

void master_heading(Num x, Num y, const Text& number) { answer_heading(x, y, "学びを身につけよう", 30, number); }

void draw_lines(std::initializer_list<PageLine> lines) {
    for (const PageLine& line : lines) {
        // A continued line ignores y: it goes through same_row on the current row, with x passed
        // as same_row's third argument.
        if (line.continued) {
            same_row(line.colour, line.text, line.x);
        } else {
            put_text(line.colour, line.x, line.y, line.text);
        }
    }
}

void open_master_page(Num x, Num y, const Text& number) {
    open_page(1760, 1800, x, y, 3);
    master_heading(x, y, number);
}

void draw_graph_axes(Num left, Num top, Num x_from, Num x_to, Num y_from, Num y_to, Num x_step, Num y_step,
                     Num cell, Num grid, Num numbers) {
    R1B_axes = x_step;
    RTASKAI2 = y_step;
    draw_page_axes(left, top, x_from, x_to, y_from, y_to, cell, grid, numbers);
}

void draw_distance_axes(Num left, Num minutes, Num metres) {
    // numbers = -1 is passed here; the steps are then set again so that draw_axis_numbers labels
    // the y axis in kMetresPerStep units.
    draw_graph_axes(left, 125, -3, minutes, -400, metres, 1, kMetresPerStep, 25, 10, -1);
    R1B_axes = 1;
    RTASKAI2 = kMetresPerStep;
    draw_axis_numbers();
}

void line_graph(Num slope, Num y_step, Num colour, Num samples, const Text& label) {
    R1B_axes = 1;
    RTASKAI2 = y_step;
    // GGY is the sample count draw_function_graph reads and then sets back to 0, so `samples`
    // applies to this one graph only.
    GGY = samples;
    draw_graph(3, slope, 0, colour, label);
}

void mark_point(Num x, Num y, Num y_step) {
    R1B_axes = 1;
    RTASKAI2 = y_step;
    draw_point(x, y, 6, 5);
}

void keep_point(Num i) {
    // FY and YG hold the pixel position from the last mark_point, so this must run after the
    // mark_point whose point it should keep.
    GY5(i) = FY;
    t0014(i) = YG;
}

}  // namespace funcora
