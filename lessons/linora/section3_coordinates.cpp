// Section 3 of the proportion lesson: the coordinate plane, its terms on the point P(3,6), a
// drill on random points, and the answers of the textbook's questions on points.
#include <array>

#include "framework/figures/figure_globals.h"
#include "framework/runtime/runtime.h"
#include "framework/shell/key_waits.h"
#include "framework/shell/program.h"
#include "framework/text/number_texts.h"
#include "lessons/linora/graph_page_parts.h"
#include "lessons/linora/graph_section_globals.h"
#include "lessons/linora/linora_globals.h"
#include "lessons/linora/sections.h"

namespace linora {
using namespace fw;

namespace {

// The aim clears the whole window and writes its sentence under "<めあて>" without indent.
void show_aim_coordinates() {
    clear_whole_page();
    B1 = 44;
    B2 = 240;
    put_text(3, B1, B2, "<めあて>");
    put_text(0, B1, B2 + 65, "点の位置を、xとyの値の組で表そう。");
}

// --- The terms page ------------------------------------------------------------------------

// Axes of the terms page, 40 px a unit from y 50; each call draws over the last one and keeps
// the origin at (840, 330).
void terms_axes(Num left, Num x_from, Num y_from) { draw_page_axes(left, 50, x_from, 7, y_from, 7, 40, 1, 0); }

// Figure anchor i: a pixel position that a connector line or the arrow starts from.
void set_anchor(Num i, Num x, Num y) {
    GY5(i) = x;
    t0014(i) = y;
}

// A row of the form "点Pの" + term + "…" + value, `gap` below the last row.
void point_term_row(Num gap, const Text& owner, const Text& term, const Text& value) {
    new_row(3, gap, owner);
    same_row(5, term);
    same_row(0, "…");
    same_row(5, value);
}

void name_axes_and_origin() {
    new_row(5, 80, "x軸");
    same_row(0, "…横の直線");
    put_label(5, TATE + CCC2, t0001 - 50, "x軸");
    set_anchor(1, DSM1, t0001 - 50 + 25);
    wait_key();
    new_row(5, 50, "y軸");
    same_row(0, "…縦の直線");
    put_label(5, TATE, t0001 - 4 * CCC2, "y軸");
    set_anchor(2, DSM1, t0001 - 4 * CCC2 + 25);
    wait_key();
    new_row(5, 50, "座標軸");
    same_row(0, "…x軸とy軸");
    set_anchor(3, TATE + 4 * CCC2, t0001 - 125 + 25);
    put_label(5, GY5(3), t0014(3) - 25, "座標軸");
    rt::runtime().line(GY5(3), t0014(3), GY5(1), t0014(1), 3);
    rt::runtime().line(GY5(3), t0014(3), GY5(2), t0014(2), 3);
    wait_key();
    new_row(5, 50, "原点");
    same_row(0, "…座標軸の交点");
    same_row(5, "O(オー)");
    set_anchor(1, TATE + CCC2, t0001 + 50 + 25);
    put_label(5, GY5(1), t0014(1) - 25, "原点");
    draw_arrow(GY5(1), t0014(1), TATE, t0001, 3);
    wait_key();
}

void name_coordinates_of_p() {
    draw_point(3, 6, 8, 3, "P", 30);
    set_anchor(1, FY, YG);
    wait_key();
    new_row(3, 70, "点Pの");
    same_row(5, "x座標");
    same_row(0, "…3");
    rt::runtime().line(GY5(1), t0014(1), GY5(1), t0001, 7);
    put_label(7, GY5(1) - 14, t0001 + 4, "3");
    wait_key();
    new_row(3, 50, "点Pの");
    same_row(5, "y座標");
    same_row(0, "…6");
    rt::runtime().line(GY5(1), t0014(1), TATE, t0014(1), 7);
    put_label(7, TATE - 30, t0014(1) - 24, "6");
    wait_key();
    point_term_row(50, "点Pの", "座標", "(3,6)");
    draw_point(3, 6, 8, 3, "P(3,6)", 30);
    wait_key();
    point_term_row(50, "原点Oの", "座標", "(0,0)");
}

// Terms: the axes grow from the first quadrant to the whole plane around P(3,6), then the
// names of the axes, the origin and the coordinates of P.
void coordinate_terms_page() {
    start_page(1600, 1800);
    put_text(0, B1, B2, "x=3 のときy=6");
    terms_axes(840, 0, 0);
    wait_key();
    draw_point(3, 6, 8, 3);
    wait_key();
    terms_axes(560, -7, 0);
    wait_key();
    terms_axes(560, -7, -7);
    wait_key();
    name_axes_and_origin();
    name_coordinates_of_p();
}

// --- The point quiz --------------------------------------------------------------------------

// A random point with coordinates of size 1 to 5 in a random quadrant. A quadrant drawn again
// right after itself shows the first quadrant instead and stays recorded, so a quadrant other
// than the first never comes twice in a row.
void make_random_point() {
    NAGASA = int_part(rt::runtime().rnd() * 5 + 1);
    N3 = int_part(rt::runtime().rnd() * 5 + 1);
    T(1) = NAGASA;
    T(2) = -NAGASA;
    F(1) = N3;
    F(2) = -N3;
    numbers_to_texts();
    Num quadrant = int_part(rt::runtime().rnd() * 4 + 1);
    if (quadrant == AAAY) {
        quadrant = 1;
    } else {
        AAAY = quadrant;
    }
    // The x and y entries (1: positive, 2: negative) of each quadrant.
    struct Signs {
        Num x, y;
    };
    static constexpr std::array<Signs, 4> kQuadrants{{{1, 1}, {2, 1}, {2, 2}, {1, 2}}};
    // Quadrants 1 to 3 are tested in turn; any other value takes the fourth.
    const std::size_t row = quadrant == 1 ? 0 : quadrant == 2 ? 1 : quadrant == 3 ? 2 : 3;
    const Signs signs = kQuadrants[row];
    GY5(1) = T(signs.x);
    t0014(1) = F(signs.y);
    BB2_s = "(" + A1_s(signs.x) + "," + TITLE_s(signs.y) + ")";
}

// A new random point, and a cleared window with the question at (44, 30).
void pose_point_question(const Text& question) {
    make_random_point();
    clear_whole_page();
    B1 = 88;
    B2 = 30;
    put_text(0, B1 - 44, B2, question);
}

// The axes of both drills: 44 px a unit, origin at (704, 364).
void quiz_axes() { draw_square_axes(440, 100, 6, 44, 1); }

// Which of the four mirror images A to D is the point with the given coordinates.
void which_point_example() {
    pose_point_question("次の点はどれでしょう。");
    put_text(3, B1, B2 + 80, BB2_s);
    quiz_axes();
    draw_point(T(1), F(1), 12, 3, "A", 8, -20);
    draw_point(-T(1), F(1), 12, 3, "B", 8, -20);
    draw_point(-T(1), -F(1), 12, 3, "C", 8, -20);
    draw_point(T(1), -F(1), 12, 3, "D", 8, -20);
    wait_key();
    draw_point(GY5(1), t0014(1), 15, 5);
    ask_next_step();
}

// The coordinates of a point drawn on the plane.
void coordinates_example() {
    pose_point_question("次の点の座標をいいなさい。");
    quiz_axes();
    draw_point(GY5(1), t0014(1), 15, 3);
    wait_key();
    put_text(5, B1, B2 + 80, BB2_s);
    ask_next_step();
}

// Example 1: both drills run until the next-step prompt is answered with 1.
void point_quiz_page() {
    repeat_until_next_step(which_point_example);
    repeat_until_next_step(coordinates_example);
    wait_key();
    put_label(3, 38, 550, "教科書P123 ");
    put_label(3, 38, 600, "問1,問2 をしなさい。");
}

// --- The answers of questions 1 and 2 ------------------------------------------------------

// The points A to J of the two questions, plotted with their letters.
void plot_lettered_points(Num first, Num last, Num colour) {
    for (Num i = first; i <= last; ++i) draw_point(T(i), F(i), 8, colour, A1_s(i), 0, -10);
}

void point_answers_page() {
    white_box(0, 0, 1320, 1300);
    B1 = 38;
    B2 = 30;
    put_text(3, B1, B2, "問1 解答");
    draw_square_axes(680, 50, 7, 30, 1);
    static constexpr std::array<const char*, 10> kLetters{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    static constexpr std::array<Num, 10> kX{6, -2, -1, 3, -3, 4, 5, 6, 0, -6};
    static constexpr std::array<Num, 10> kY{3, -4, 3, -6, 4, 6, 0, -2, -3, 0};
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        A1_s(static_cast<Num>(i + 1)) = kLetters[i];
        T(static_cast<Num>(i + 1)) = kX[i];
        F(static_cast<Num>(i + 1)) = kY[i];
    }
    new_row(0, 50, "A(6,3) B(-2,-4) C(-1,3)");
    new_row(0, 50, "D(3,-6) E(-3,4)");
    wait_key();
    plot_lettered_points(1, 5, 5);
    wait_key();
    new_row(3, 80, "問2 解答");
    plot_lettered_points(6, 10, 3);
    wait_key();
    new_row(5, 50, "F(4,6) G(5,0) H(6,-2)");
    new_row(5, 50, "I(0,-3) J(-6,0)");
}

}  // namespace

void coordinates_section() {
    show_aim_coordinates();
    static constexpr Routine pages[] = {coordinate_terms_page, point_quiz_page, point_answers_page};
    section_submenu_loop("①用語　②例１　③問1,2　④終了", pages);
}

}  // namespace linora
