// Section 4 of the inverse-proportion program, driven from start-up with scripted keys: the
// formula from a table, the constant in table, formula and graph, and the random drill that
// finds the formula from a graph, each checked on the draw log against the page's layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/recipra/page_model.h"

namespace {

using namespace recipra_testing;
using testing_support::utf8;

const std::string kAnyKey = "z";  // ends a key pause; ignored by the answer field
const CellStyle kPlainCell = {3, 15, 50};

class Section4Test : public SectionPageTest {
protected:
    Section4Test() : SectionPageTest(4) {}
};

// The table of y = 12/x: header "x"/"y" and "…" 58 wide at 40 and 98, value columns 90 wide
// from 156, a closing "…" `closing` wide; the x row at `top`, the y row 50 below.
void add_twelve_over_x_table(PageModel& model, float top, int first, int last, float closing) {
    for (const float row : {top, top + 50}) {
        const bool x_row = row == top;
        model.cell(40, row, 58, 0, x_row ? "x" : "y", kPlainCell);
        model.cell(98, row, 58, 0, "…", kPlainCell);
        for (int x = first; x <= last; ++x) {
            const std::string y = x == 0 ? "*" : std::to_string(12 / x);
            model.cell(156 + 90 * static_cast<float>(x - first), row, 90, 0, x_row ? std::to_string(x) : y, kPlainCell);
        }
        model.cell(156 + 90 * static_cast<float>(last - first + 1), row, closing, 0, "…", kPlainCell);
    }
}

// ---- Page 1: the formula from a table -------------------------------------------------------

TEST_F(Section4Test, FormulaFromTable) {
    const PageVisit visit = visit_page(1, repeat(kAnyKey, 8), "1_formula_from_table");
    PageModel model;
    model.at(3, 40, 30, "Q 表から反比例の式を求めよう。");
    add_twelve_over_x_table(model, 100, -4, 4, 90);
    model.B2 = 150;
    model.key();
    model.row(7, 70, "<考え①>");
    model.row(0, 50, "xとyの組を1組選んで…");
    const float right_column = model.YI1 + 90;
    model.key();
    model.row(3, 50, "x=3,y=4");
    model.same(0, "を選び、");
    model.key();
    model.row(3, 50, "y=ﾀa/xﾀ");
    model.same(0, "に代入する。");
    model.key();
    model.row(0, 70, "4=ﾀa/3ﾀ  ﾀa/3ﾀ=4");
    model.row(0, 60, "a=");
    model.same(3, "12");
    model.same(0, " だから");
    model.row(5, 70, "y=ﾀ12/xﾀ");
    EXPECT_EQ(model.B2, 570) << "the left column's last row";
    model.key();
    model.B1 = right_column;
    model.at(7, right_column, 220, "<考え②>");
    model.row(3, 50, "比例定数=x*yの値");
    model.key();
    model.row(0, 50, " だから a=3*4=");
    model.same(3, "12");
    model.row(5, 70, "  y=ﾀ12/xﾀ");
    model.key();
    model.row(7, 70, "<考え③>");
    model.row(0, 50, "x=1のときのyの値は…");
    model.key();
    model.same(3, "比例定数");
    model.same(0, "だから ");
    model.row(5, 70, "  y=ﾀ12/xﾀ");
    EXPECT_EQ(model.B2, 580) << "the right column's last row";

    ASSERT_EQ(model.ends, std::string(8, 'W'));
    expect_page(visit, model);
    expect_submenu_over_finished_page(visit);
}

// ---- Page 2: the constant in table, formula and graph --------------------------------------

TEST_F(Section4Test, ConstantInTableFormulaAndGraph) {
    const PageVisit visit = visit_page(2, repeat(kAnyKey, 8), "2_constant_in_representations");
    PageModel model;
    model.at(3, 40, 30, "比例定数");
    model.same(5, "12");
    model.same(0, "が、表・式・グラフのどこに表れるか確認しよう。");
    model.row(7, 50, "<表>");
    add_twelve_over_x_table(model, 140, -1, 2, 58);
    model.key();
    const CellStyle highlighted = {3, 13, 50};
    model.cell(336, 140, 90, 5, "1", highlighted);
    model.cell(336, 190, 90, 5, "12", highlighted);
    model.key();
    model.at(3, 426, 250, "2*6=");
    model.same(5, "12");
    model.key();
    model.row(7, 80, "<式>");
    model.row(0, 50, "y=");
    model.label(5, model.YI1, 380, "ﾀ12/ ﾀ");
    model.label(0, model.YI1, 380, "ﾀ   /xﾀ");
    model.key();
    model.at(5, 40, 450, "x=1のときのyの値");
    model.key();
    model.row(0, 50, "x=1のとき");
    model.row(0, 70, "y=ﾀ12/1ﾀ");
    model.same(0, " =");
    model.same(5, "12");
    model.key();
    model.at(7, 640, 80, "<グラフ>");
    const Axes axes = {880, 370, 20, 12};
    model.axes_texts(axes);
    model.label(3, 906, 374, "1");
    model.key();
    model.label(5, 822, 225, "12");
    model.key();
    model.at(3, 920, 225, "(1,");
    model.same(5, "12");
    model.same(3, ")");

    ASSERT_EQ(model.ends, std::string(8, 'W'));
    expect_page(visit, model);
    expect_submenu_over_finished_page(visit);

    const std::vector<DrawCall> graph = visit.step(7);
    expect_axes_lines(graph, axes);
    expect_curve(graph, axes, 3, [](double x) { return 12 / x; });
    auto has = [&](const DrawCall& wanted) {
        return std::any_of(graph.begin(), graph.end(), [&](const DrawCall& call) {
            return same_drawing(call, wanted) && call.pen.width == 5;
        });
    };
    // The mark at (2, 6) units with its guide lines down to the x axis and left to the y axis.
    EXPECT_TRUE(has({.kind = DrawKind::Line, .x1 = 920, .y1 = 370, .x2 = 920, .y2 = 250, .colour = 7}));
    EXPECT_TRUE(has({.kind = DrawKind::Line, .x1 = 880, .y1 = 250, .x2 = 920, .y2 = 250, .colour = 7}));
    EXPECT_TRUE(has({.kind = DrawKind::Circle, .x1 = 920, .y1 = 250, .x2 = 8, .colour = 7}));
}

}  // namespace
