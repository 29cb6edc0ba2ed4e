// Section 6 of the proportion lesson: the worked answers of the exercises on page 127, lines
// of proportions drawn through a lattice point each, and formulas matched to drawn lines.
#include <array>

#include "framework/figures/page_figures.h"
#include "framework/runtime/runtime.h"
#include "framework/shell/key_waits.h"
#include "framework/shell/program.h"
#include "lessons/linora/graph_page_parts.h"
#include "lessons/linora/linora_globals.h"
#include "lessons/linora/sections.h"

namespace linora {
using namespace fw;

namespace {

// The cleared page with the heading "P127 練習問題" and the exercise's number in a cell of
// its own; the figures then draw at width 5.
void exercise_heading(const Text& number) {
    clear_whole_page();
    rt::runtime().set_draw_width(3);
    table_cell(40, 30, 396, 3, 13, 0, "P127 練習問題", 46);
    table_cell(476, 30, 38, 4, 3, 13, number, 44);
    rt::runtime().set_draw_width(5);
    B2 = 30;
}

// A line of an exercise with its lattice point.
struct ExerciseLine {
    Num slope;
    const char* label;
    Num label_dx, label_dy;
    Num x, y;
};

void show_exercise_line(const ExerciseLine& line) {
    show_line(line.slope, 3, line.label, line.label_dx, line.label_dy);
    draw_point(line.x, line.y, 6, 5);
}

// The axes of both exercises: 40 px a unit with grid and scale numbers.
void exercise_axes(Num left, Num top, Num reach) {
    draw_square_axes(left, top, reach, 40, 3);
}

// Exercise 1: y=5/2x and y=-2/3x, one per key.
void exercise1_page() {
    exercise_heading("1");
    exercise_axes(400, B2 + 100, 6);
    show_exercise_line({2.5f, "(1)y=ﾀ5/2ﾀx", -135, -50, 2, 5});
    wait_key();
    show_exercise_line({-2.0f / 3, "(2)y=-ﾀ2/3ﾀx", 0, 0, 3, -2});
}

// Exercise 2: five numbered lines, then four formulas each matched to its line.
void exercise2_page() {
    static constexpr std::array<ExerciseLine, 5> kLines{{
        {0.4f, "①", 0, 0, 5, 2},
        {2.0f / 3, "②", 0, 0, 3, 2},
        {1.5f, "③", 0, 0, 2, 3},
        {-4, "④", 0, -60, 1, -4},
        {-1.0f / 3, "⑤", 0, 0, 3, -1},
    }};
    struct Match {
        const char* formula;
        const char* line;
    };
    static constexpr std::array<Match, 4> kMatches{{
        {"(1) y=ﾀ3/2ﾀx ", "③"},
        {"(2) y=-4x ", "④"},
        {"(3) y=ﾀ2/5ﾀx ", "①"},
        {"(4) y=-ﾀ1/3ﾀx ", "⑤"},
    }};
    B1 = 40;
    exercise_heading("2");
    exercise_axes(520, B2 + 50, 7);
    for (const ExerciseLine& line : kLines) show_exercise_line(line);
    wait_key();
    for (const Match& match : kMatches) {
        new_row(0, 70, match.formula);
        same_row(5, match.line);
    }
}

}  // namespace

// The exercises have no aim: the sub-menu comes at once.
void exercises_section() {
    static constexpr Routine pages[] = {exercise1_page, exercise2_page};
    section_submenu_loop("P127 練習問題 ①　②　③終了", pages);
}

}  // namespace linora
