// Section 4 of the inverse-proportion program, driven from start-up with scripted keys: the
// formula from a table, the constant in table, formula and graph, and the random drill that
// finds the formula from a graph, each checked on the draw log against the page's layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/runtime/offscreen_runtime.h"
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

// ---- Page 3: the formula from a graph, a random drill ---------------------------------------

// One example of the drill: point A = (x, y) of the graph and the constant a = xy.
struct Example {
    int x, y;
    int a() const { return x * y; }
};

// The examples the drill shows for a run seeded with `seed`, drawn as the page draws them:
// y = INT(rnd·4+2), negated when INT(rnd·2) is 0, x = INT(rnd·6+2), all three again while
// |a| <= 10 or a equals the last constant shown.
std::vector<Example> drill_examples(int seed, int count) {
    rt::OffscreenRuntime twin;
    twin.randomize(seed);
    std::vector<Example> examples;
    int last = 0;
    while (static_cast<int>(examples.size()) < count) {
        Example example{};
        do {
            example.y = static_cast<int>(std::floor(twin.rnd() * 4 + 2));
            if (std::floor(twin.rnd() * 2) == 0) example.y = -example.y;
            example.x = static_cast<int>(std::floor(twin.rnd() * 6 + 2));
        } while (example.a() == last || std::abs(example.a()) <= 10);
        last = example.a();
        examples.push_back(example);
    }
    return examples;
}

const Axes kDrillAxes = {974, 340, 25, 10, true};

void add_drill_example(PageModel& model, const Example& example) {
    const std::string x = std::to_string(example.x), y = std::to_string(example.y), a = std::to_string(example.a());
    const std::string size_of_a = std::to_string(std::abs(example.a()));
    model.B1 = 50;
    model.axes_texts(kDrillAxes);
    model.key();
    model.at(0, 50, 110, "求める式を");
    model.same(3, "y=ﾀa/xﾀ ", 10);
    model.same(0, "とすると");
    model.key();
    model.row(0, 60, "グラフは");
    model.same(3, "点A(" + x + "," + y + ")");
    model.same(0, "を通るから");
    model.label(5, kDrillAxes.x_px(static_cast<float>(example.x)) - 10,
                kDrillAxes.y_px(static_cast<float>(example.y)) - 70, "A");
    model.key();
    model.row(0, 60, "y=ﾀa/xﾀに");
    model.same(3, "x=" + x + ",y=" + y);
    model.same(0, "を代入して");
    model.key();
    model.row(0, 70, y + "=ﾀa/" + x + "ﾀ");
    model.key();
    model.same(0, "ﾀa/" + x + "ﾀ=" + y, 80);
    model.key();
    model.row(3, 70, "a=" + y + "*" + x + "=" + a);
    EXPECT_EQ(model.B2, 370);
    model.same(5, (example.a() > 0 ? "答　y=ﾀ" : "答　y=-ﾀ") + size_of_a + "/xﾀ", 40);
    model.next_step_prompt();
}

PageModel drill_model(const std::vector<Example>& examples) {
    PageModel model;
    model.at(0, 40, 30, "Q 図の反比例のグラフで、yをxの式で表しなさい。");
    for (const Example& example : examples) add_drill_example(model, example);
    model.key();
    model.at(3, 40, 460, "①");
    model.same(0, "求める式を");
    model.same(5, "y=ﾀa/xﾀ");
    model.same(0, "とする。");
    model.at(3, 40, 530, "②");
    model.same(0, "x,yが");
    model.same(5, "整数");
    model.same(0, "になる点をさがし、");
    model.same(5, "代入");
    model.same(0, "する。");
    return model;
}

// The keys of one visit: six pauses and an answer per example, and the pause before the summary.
Keys drill_keys(const std::vector<std::string>& answers) {
    Keys keys;
    for (const std::string& answer : answers) keys = keys + repeat(kAnyKey, 6) + choose(answer);
    return keys + repeat(kAnyKey, 1);
}

bool is_example_erase(const DrawCall& call) { return is_box(call, 40, 90, 2040, 1890, 15, 15); }

// Each example of a visit: from the erase of the example area to the next one.
std::vector<std::vector<DrawCall>> drill_examples_drawn(const PageVisit& visit) {
    std::vector<std::vector<DrawCall>> examples;
    for (const DrawCall& call : visit.calls) {
        if (is_example_erase(call)) examples.emplace_back();
        if (!examples.empty()) examples.back().push_back(call);
    }
    return examples;
}

// Any answer but 1 (0, 2, -1, an empty Enter, and 1/0 and 0/0, which have no value) shows a
// new example; 1, 1.0 and 2/2 end the drill. The examples follow the generator seeded from the
// clock (12:00:00 gives 12), and the last constant is remembered from one visit to the next.
TEST_F(Section4Test, GraphToFormulaDrill) {
    const std::vector<std::string> first_answers = {"0", "2", "-1", "", "1/0", "0/0", "1"};
    run(choose("4") + choose("3") + drill_keys(first_answers) + choose("3") + drill_keys({"2/2"}) +
        choose("3") + drill_keys({"1.0"}));
    capture("recipra_section4_3_graph_to_formula_drill");

    const std::vector<Example> examples = drill_examples(12, 9);
    const PageVisit visit = page_after_prompt(log_, 0);
    expect_page(visit, drill_model({examples.begin(), examples.begin() + 7}));
    expect_submenu_over_finished_page(visit);
    expect_page(page_after_prompt(log_, 1), drill_model({examples[7]}));
    expect_page(page_after_prompt(log_, 2), drill_model({examples[8]}));

    const std::vector<std::vector<DrawCall>> drawn = drill_examples_drawn(visit);
    ASSERT_EQ(drawn.size(), 7u);
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        SCOPED_TRACE("example " + std::to_string(k));
        expect_axes_lines(drawn[k], kDrillAxes);
        const double a = examples[k].a();
        expect_curve(drawn[k], kDrillAxes, 3, [a](double x) { return a / x; });
    }
}

// Over many examples from another start-up time: A is a lattice point right of the y axis with
// x 3..7 and |y| 2..5, the curve passes through it, |a| > 10 and a differs from the constant
// before it; each example erases the last one and draws a new graph. Read back from the
// drawing: A from its mark, the constant from the curve's dots.
TEST_F(Section4Test, DrillInvariantsOverManyExamples) {
    const int count = 60;
    runtime_.set_clock(9, 41, 7);
    run(choose("4") + choose("3") + drill_keys(std::vector<std::string>(count - 1, "0")) + repeat(kAnyKey, 6) +
        choose("1") + repeat(kAnyKey, 1));
    const PageVisit visit = page_after_prompt(log_, 0);
    const std::vector<std::vector<DrawCall>> drawn = drill_examples_drawn(visit);
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(count));
    const std::vector<Example> expected = drill_examples(9 + 41 + 7, count);

    const std::vector<int> allowed = {12, 14, 15, 16, 18, 20, 21, 24, 25, 28, 30, 35};
    int last_a = 0, negative = 0;
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        SCOPED_TRACE("example " + std::to_string(k));
        const auto mark = std::find_if(drawn[k].begin(), drawn[k].end(), [](const DrawCall& call) {
            return call.kind == DrawKind::Circle && call.colour == 5 && call.x2 == 8;
        });
        ASSERT_NE(mark, drawn[k].end()) << "point A";
        const float ax = (mark->x1 - kDrillAxes.origin_x) / kDrillAxes.unit;
        const float ay = (kDrillAxes.origin_y - mark->y1) / kDrillAxes.unit;
        ASSERT_EQ(ax, std::round(ax));
        ASSERT_EQ(ay, std::round(ay));
        const int x = static_cast<int>(ax), y = static_cast<int>(ay), a = x * y;
        EXPECT_TRUE(x >= 3 && x <= 7 && std::abs(y) >= 2 && std::abs(y) <= 5) << x << "," << y;
        EXPECT_GT(std::abs(a), 10);
        EXPECT_NE(a, last_a);
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), std::abs(a)), allowed.end()) << a;
        expect_curve(drawn[k], kDrillAxes, 3, [a](double u) { return a / u; });
        EXPECT_EQ(x, expected[k].x);
        EXPECT_EQ(y, expected[k].y);
        negative += a < 0;
        last_a = a;
    }
    EXPECT_TRUE(negative > 0 && negative < count) << "both signs come up";
}

}  // namespace
