// Section 6 of the inverse-proportion program, proportion and inverse proportion compared,
// driven from start-up with scripted keys: the two tables and the worked questions, and the
// graphs on one set of axes, each checked on the draw log against the page's layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "tests/recipra/page_model.h"

namespace {

using namespace recipra_testing;

const std::string kAnyKey = "z";  // ends a key pause; ignored by the answer field

class Section6Test : public SectionPageTest {
protected:
    Section6Test() : SectionPageTest(6) {}
};

// A table of 44-wide cells from x = 44: "x", "…", 0 to 3, "…" at `top`, and the y row below.
void add_comparison_table(PageModel& model, float top, const std::vector<std::string>& y_texts) {
    const std::vector<std::string> x_texts = {"0", "1", "2", "3"};
    for (const auto& [row, header, texts] : {std::tuple{top, "x", x_texts}, std::tuple{top + 50, "y", y_texts}}) {
        std::vector<std::string> cells = {header, "…"};
        cells.insert(cells.end(), texts.begin(), texts.end());
        cells.push_back("…");
        for (std::size_t k = 0; k < cells.size(); ++k) {
            model.cell(44 + 44 * static_cast<float>(k), row, 44, 3, cells[k]);
        }
    }
}

TEST_F(Section6Test, TablesAndFormulasCompared) {
    const PageVisit visit = visit_page(1, repeat(kAnyKey, 15), "1_tables_and_formulas");
    PageModel model;
    model.B1 = 44;
    model.at(7, 44, 30, "課1 ");
    model.label(0, 44, 100, "①比例");
    add_comparison_table(model, 150, {"0", "2", "4", "6"});
    model.at(0, 44, 270, "②反比例");
    add_comparison_table(model, 320, {"*", "6", "3", "2"});
    ASSERT_EQ(model.cells.size(), 28u) << "both tables before the first key";
    model.B1 = 396;
    model.at(0, 396, 30, "(1)関数の式は？ ");
    const float answer_x = model.YI1 + 44;
    model.key();
    model.row(0, 90, "①y=ax にx=1,y=2を代入して");
    model.key();
    model.row(0, 60, "　2=a*1");
    model.key();
    model.same(0, "　a=2");
    model.key();
    model.same(3, "　y=2x");
    model.key();
    model.row(0, 90, "②y=ﾀa/xﾀ にx=1,y=6を代入して");
    model.key();
    model.row(0, 110, "　6=ﾀa/1ﾀ");
    EXPECT_EQ(model.B2, 380);
    model.key();
    model.same(0, "　a=6");
    model.key();
    model.same(3, "　y=ﾀ6/xﾀ");
    model.key();
    model.at(0, answer_x, 30, "①");
    model.same(3, "y=2x");
    model.same(0, " ②");
    model.same(3, "y=ﾀ6/xﾀ");
    model.key();
    const int wipe_step = model.step;
    model.row(0, 70, "(2)xが1ずつ増加するとyは？");
    model.at(0, 440, 150, "①");
    model.key();
    model.same(3, "2ずつ増加する ");
    model.at(0, 440, 200, "②");
    model.key();
    model.same(3, "減少のしかたが一定ではない");
    model.key();
    model.row(0, 70, "(3)xが２倍、３倍…となると、yは？");
    model.at(0, 440, 320, "①");
    model.key();
    model.same(3, "２倍、３倍…となる");
    model.at(0, 440, 400, "②");
    model.key();
    model.same(3, "ﾀ1/2ﾀ倍、ﾀ1/3ﾀ倍…となる");

    ASSERT_EQ(model.ends, std::string(15, 'W'));
    expect_page(visit, model);
    expect_submenu_over_finished_page(visit);
    // The wipe of the right-hand column below question (1): the tables, which end at 352, stay.
    const std::vector<DrawCall> wipe = visit.step(wipe_step);
    EXPECT_TRUE(std::any_of(wipe.begin(), wipe.end(), [](const DrawCall& call) {
        return is_box(call, 396, 90, 396 + 1760, 90 + 1800, 15, 15);
    })) << dump_calls(wipe);
    for (int step = 1; step <= model.step; ++step) {
        for (const DrawCall& call : visit.step(step)) {
            EXPECT_FALSE(call.kind == DrawKind::FilledBox && call.fill == 15 && call.x1 < 352 && call.y1 > 0 &&
                         call.y1 < 630 && call.colour == 15)
                << "the tables stay: " << rt::describe(call);
        }
    }
}

const Axes kFigureAxes = {928, 280, 30, 6};

TEST_F(Section6Test, GraphsCompared) {
    const PageVisit visit = visit_page(2, repeat(kAnyKey, 6), "2_graphs");
    PageModel model;
    model.B1 = 44;
    model.at(7, 44, 30, "課2 ");
    model.label(0, model.YI1, 30, "①y=2x ②y=ﾀ6/xﾀ ");
    model.axes_texts(kFigureAxes);
    add_graph(model, visit, kFigureAxes, 3, [](double x) { return 6 / x; }, "ア", 0, -40);
    add_graph(model, visit, kFigureAxes, 0, [](double x) { return x + 1; }, "イ");
    add_graph(model, visit, kFigureAxes, 7, [](double x) { return 2 * x; }, "ウ", 0, -30);
    model.row(0, 80, "(1)①,②の関数のグラフは？");
    model.at(0, 88, 160, " ①");
    model.key();
    model.same(3, "ウ ");
    model.same(0, " ②");
    model.key();
    model.same(3, "ア");
    model.key();
    model.row(0, 70, "(2)グラフの特徴は？");
    model.at(0, 88, 280, "①");
    model.key();
    model.same(3, "原点を通る直線");
    model.at(0, 132, 330, "a>0のとき右上がり");
    model.key();
    model.at(0, 132, 380, "a<0のとき右下がり");
    add_graph(model, visit, kFigureAxes, 7, [](double x) { return -3 * x; }, "y=-3x", -88, 0);
    model.at(0, 88, 430, "②");
    model.key();
    model.same(3, "双曲線 ");
    model.same(0, "a<0のときは図の位置");
    add_graph(model, visit, kFigureAxes, 3, [](double x) { return -6 / x; }, "y=-ﾀ6/xﾀ", -88, 30);

    ASSERT_EQ(model.ends, std::string(6, 'W'));
    expect_page(visit, model);
    expect_submenu_over_finished_page(visit);
    expect_axes_lines(visit.step(1), kFigureAxes);
    // The labels land where the page means them: ア 40 above the right end of y=6/x, イ and ウ
    // where their lines leave the top of the frame, y=-3x and y=-6/x 88 left of their ends.
    for (const auto& [step, colour, x, y] : {std::tuple{1, 3, 1108.0f, 210.0f}, std::tuple{1, 0, 1078.0f, 100.0f},
                                             std::tuple{1, 7, 1018.0f, 70.0f}, std::tuple{6, 7, 900.0f, 460.0f},
                                             std::tuple{7, 3, 1020.0f, 340.0f}}) {
        const auto label = std::find_if(model.fragments.begin(), model.fragments.end(), [&](const Fragment& f) {
            return f.step == step && f.colour == colour && f.x > 850 && !f.one_call;
        });
        ASSERT_NE(label, model.fragments.end());
        EXPECT_NEAR(label->x, x, 1.5f) << utf8(label->text);
        EXPECT_NEAR(label->y, y, 1.5f) << utf8(label->text);
    }
}

}  // namespace
