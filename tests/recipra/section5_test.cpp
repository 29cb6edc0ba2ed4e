// Section 5 of the inverse-proportion program, the practice answers, driven from start-up with
// scripted keys: the title cells, the axes, the curves with their labels and lattice points,
// and the matching answers, each checked on the draw log against the page's layout.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/recipra/page_model.h"

namespace {

using namespace recipra_testing;

const std::string kAnyKey = "z";  // ends a key pause; ignored by the answer field
const Axes kPracticeAxes = {760, 310, 40, 7, true};

class Section5Test : public SectionPageTest {
protected:
    Section5Test() : SectionPageTest(5) {}
};

// The title cell and the page's number beside it, and the axes.
void add_title_and_axes(PageModel& model, const std::string& number) {
    model.cell(40, 30, 360, 0, "P136 練習問題", {3, 13, 48});
    model.cell(420, 30, 38, 13, number, {4, 3, 44});
    model.axes_texts(kPracticeAxes);
}

// Every curve dot of the step is drawn at `width`.
void expect_dots_drawn_at(const std::vector<DrawCall>& calls, float width) {
    for (const DrawCall& call : calls) {
        if (call.kind != DrawKind::Circle || call.x2 != 1) continue;
        ASSERT_EQ(call.pen.width, width) << rt::describe(call);
    }
}

// The lattice points of the step, in the order drawn: circles of radius 6 in colour 5.
std::vector<std::pair<float, float>> lattice_points(const std::vector<DrawCall>& calls) {
    std::vector<std::pair<float, float>> points;
    for (const DrawCall& call : calls) {
        if (call.kind == DrawKind::Circle && call.colour == 5 && call.x2 == 6 && call.pen.width == 5) {
            points.emplace_back((call.x1 - kPracticeAxes.origin_x) / kPracticeAxes.unit,
                                (kPracticeAxes.origin_y - call.y1) / kPracticeAxes.unit);
        }
    }
    return points;
}

TEST_F(Section5Test, GraphsWithLatticePoints) {
    const PageVisit visit = visit_page(1, repeat(kAnyKey, 1), "1_graphs");
    PageModel model;
    add_title_and_axes(model, "1");
    add_graph(model, visit, kPracticeAxes, 3, [](double x) { return 10 / x; }, "(1)y=ﾀ10/xﾀ", -100, -80);
    model.key();
    add_graph(model, visit, kPracticeAxes, 3, [](double x) { return -4 / x; }, "(2)y=-ﾀ4/xﾀ", -100, 40);

    expect_page(visit, model);
    expect_submenu_over_finished_page(visit);
    expect_axes_lines(visit.step(1), kPracticeAxes);
    expect_dots_drawn_at(visit.step(1), 5);
    expect_dots_drawn_at(visit.step(2), 5);
    using Points = std::vector<std::pair<float, float>>;
    EXPECT_EQ(lattice_points(visit.step(1)), (Points{{2, 5}, {5, 2}, {-2, -5}, {-5, -2}}));
    EXPECT_EQ(lattice_points(visit.step(2)), (Points{{1, -4}, {2, -2}, {4, -1}, {-1, 4}, {-2, 2}, {-4, 1}}));
}

TEST_F(Section5Test, WhichCurveIsWhichFormula) {
    const PageVisit visit = visit_page(2, repeat(kAnyKey, 1), "2_matching");
    PageModel model;
    add_title_and_axes(model, "2");
    add_graph(model, visit, kPracticeAxes, 0, [](double x) { return 2 / x; }, "①");
    add_graph(model, visit, kPracticeAxes, 3, [](double x) { return 5 / x; }, "②", 0, -50);
    add_graph(model, visit, kPracticeAxes, 7, [](double x) { return -18 / x; }, "③");
    add_graph(model, visit, kPracticeAxes, 9, [](double x) { return -9 / x; }, "④");
    model.key();
    model.row(0, 70, "(1) y=ﾀ5/xﾀ ");
    model.same(5, "②");
    model.row(0, 70, "(2) y=-ﾀ18/xﾀ ");
    model.same(5, "③");
    model.row(0, 70, "(3) y=ﾀ2/xﾀ ");
    model.same(5, "①");
    EXPECT_EQ(model.B2, 240);

    expect_page(visit, model);
    expect_submenu_over_finished_page(visit);
    expect_axes_lines(visit.step(1), kPracticeAxes);
    expect_dots_drawn_at(visit.step(1), 3);
}

}  // namespace
