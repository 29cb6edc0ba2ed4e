// The box figures: the net's sheet, cut squares, base outline, "16cm" mark and label, and the
// folded box's corners and faces, for the cut sides the pages use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "framework/figures/figure_globals.h"
#include "framework/runtime/runtime.h"
#include "framework/text/formula_text.h"
#include "lessons/funcella/box_figures.h"
#include "lessons/funcella/funcella_globals.h"
#include "lessons/funcella/funcella_program.h"
#include "tests/support/offscreen_fixture.h"
#include "tests/support/page_visits.h"

namespace {

using namespace testing_support;
using rt::DrawCall;
using rt::DrawKind;

class BoxFigures : public OffscreenTest {
protected:
    BoxFigures() {
        fw::reset_figure_globals();
        funcella::reset_funcella_globals();
        fw::program_startup(funcella::program_setup());
        log_.clear();
    }

    void net_at(float x, float y, float k, const std::string& label, void (*net)()) {
        funcella::LT2(1) = x;
        fw::GY3(1) = y;
        funcella::KIRITORI = k;
        funcella::CCC2_s = label;
        net();
    }

    bool drawn(const DrawCall& expected) const {
        return std::any_of(log_.begin(), log_.end(), [&](const DrawCall& c) { return same_drawing(c, expected); });
    }

    std::vector<DrawCall> dots() const {
        std::vector<DrawCall> found;
        for (const DrawCall& c : calls(DrawKind::Circle)) {
            if (c.x2 == 0.5f && c.colour == 3) found.push_back(c);
        }
        return found;
    }

    // The calls of draw_text for the text at (x, y) in colour, found in order in the log.
    bool text_drawn(int colour, float x, float y, const std::string& text) const {
        const rt::DrawLog own = log_;
        const RenderedText expected = render_text(fw::draw_text, colour, x, y, text);
        rt::install_runtime(const_cast<rt::OffscreenRuntime*>(&runtime_));
        return find_run(own, expected.calls) != std::string::npos;
    }
};

// Cut side 3 at (40, 250): the sheet, the four 60 px squares, the base outline, the label
// "3cm" 60 px above the sheet, and the "16cm" mark of 37 dots bulging 20 px into the sheet.
TEST_F(BoxFigures, LargeNetOfCutSideThree) {
    net_at(40, 250, 3, "3", funcella::draw_box_net_large);
    EXPECT_TRUE(drawn(filled_box_call(40, 250, 1800, 2050, 15, 15))) << "erases right of and below the corner";
    EXPECT_TRUE(drawn(filled_box_call(40, 310, 360, 630, 0, 13))) << log_dump();
    EXPECT_TRUE(drawn(filled_box_call(40, 310, 100, 370, 0, 14)));
    EXPECT_TRUE(drawn(filled_box_call(40, 630, 100, 570, 0, 14)));
    EXPECT_TRUE(drawn(filled_box_call(360, 630, 300, 570, 0, 14)));
    EXPECT_TRUE(drawn(filled_box_call(360, 310, 300, 370, 0, 14)));
    EXPECT_TRUE(drawn(box_call(100, 370, 300, 570, 7)));
    EXPECT_TRUE(text_drawn(3, 100, 250, "3cm"));
    const auto marks = dots();
    ASSERT_EQ(marks.size(), 37u);
    EXPECT_NEAR(marks.front().x1, 360, 0.01);
    EXPECT_NEAR(marks.front().y1, 310, 0.01);
    EXPECT_NEAR(marks.back().y1, 630, 0.01);
    EXPECT_NEAR(marks[18].x1, 340, 0.01) << "the middle dot 20 px inside the sheet";
    EXPECT_EQ(funcella::TEIHEN, 10);
    EXPECT_FLOAT_EQ(funcella::OKUYUKI, 6);
    EXPECT_EQ(runtime_.draw_width(), 4) << "the width is left set";
    EXPECT_EQ(fw::YMOTO, 3);
}

// The folded box of cut side 3: rim 11 to 14 and bottom 120 px lower, its two faces filled.
TEST_F(BoxFigures, FoldedBoxOfCutSideThree) {
    net_at(40, 250, 3, "3", funcella::draw_box_net_large);
    log_.clear();
    funcella::draw_folded_box();
    const struct {
        int point;
        float x, y;
    } corners[] = {{11, 400, 490}, {12, 800, 510.93f}, {13, 920, 303.08f}, {14, 537.66f, 293.39f}};
    for (const auto& c : corners) {
        EXPECT_NEAR(fw::GY5(c.point), c.x, 0.05) << c.point;
        EXPECT_NEAR(fw::t0014(c.point), c.y, 0.05) << c.point;
        EXPECT_NEAR(fw::t0014(c.point + 4), c.y + 120, 0.05) << c.point + 4;
    }
    const auto polylines = calls(DrawKind::Polyline);
    ASSERT_EQ(polylines.size(), 3u);
    EXPECT_EQ(polylines[0].form, rt::PolyForm::Closed);
    EXPECT_EQ(polylines[0].points.size(), 4u);
    for (int face = 1; face <= 2; ++face) {
        EXPECT_EQ(polylines[face].form, rt::PolyForm::Filled);
        EXPECT_EQ(polylines[face].colour, 0);
        EXPECT_EQ(polylines[face].fill, 13);
    }
    EXPECT_EQ(polylines[1].points[1].y, fw::t0014(15));
    EXPECT_EQ(calls(DrawKind::Line).size(), 3u) << "the inner edges from 18";
    EXPECT_TRUE(calls(DrawKind::FilledBox).empty()) << "the box erases nothing";
}

// Cut sides 0 and 8 have no base outline; the squares of 8 cover the sheet.
TEST_F(BoxFigures, NoBaseOutlineAtZeroAndEight) {
    for (const float k : {0.0f, 8.0f}) {
        log_.clear();
        net_at(40, 250, k, "", funcella::draw_box_net_large);
        EXPECT_TRUE(calls(DrawKind::Box).empty()) << k;
        EXPECT_EQ(funcella::TEIHEN, 16 - 2 * k);
    }
    EXPECT_TRUE(drawn(filled_box_call(40, 310, 200, 470, 0, 14)));
    EXPECT_TRUE(text_drawn(3, 100, 250, "cm")) << "an empty label still gets its unit";
}

// The small net erases only its 320 x 400 frame after its grid, marks "16cm" outside the
// sheet and writes its label as given.
TEST_F(BoxFigures, NetErasesOnlyItsFrame) {
    net_at(800, 200, 2, "x=2", funcella::draw_box_net);
    const auto boxes = calls(DrawKind::FilledBox);
    ASSERT_FALSE(boxes.empty());
    EXPECT_TRUE(same_drawing(boxes[0], filled_box_call(800, 200, 1120, 600, 15, 15))) << log_dump();
    EXPECT_FALSE(calls(DrawKind::Line).empty()) << "the grid comes before the erase";
    EXPECT_TRUE(drawn(box_call(840, 300, 1080, 540, 7)));
    const auto marks = dots();
    ASSERT_EQ(marks.size(), 37u);
    EXPECT_NEAR(marks[18].x1, 1140, 0.01) << "the middle dot 20 px outside the sheet";
    EXPECT_TRUE(text_drawn(3, 860, 200, "x=2"));
    EXPECT_EQ(fw::TKAI2, 14);
}

}  // namespace
