// The check that the tests of finished pages rely on: a painted page agrees with its draw log,
// and a page that was left blank, missed a drawing or kept ink where it was erased does not.
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>

#include "framework/runtime/offscreen_runtime.h"
#include "tests/support/painted_page.h"

namespace {

// A small page drawn through the runtime: a heading, a slanting line, a ring, a coloured box
// with an outline drawn on it, a filled triangle, a right angle marked by an arc between its
// arms (so that the arc's ends lie on ink of its colour), and a text that a white box then
// erases.
struct SamplePage {
    SamplePage() {
        runtime.attach_log(&log);
        runtime.set_draw_width(3);
        runtime.filled_box(0, 0, 1440, 900, 15, 15);
        runtime.text(100, 100, "関数", 3, 3, 0);
        runtime.line(100, 300, 500, 420, 1);
        runtime.circle(700, 300, 40, 5, 1, false);
        runtime.filled_box(900, 200, 1100, 300, 0, 4);
        runtime.box(940, 220, 1060, 280, 7);
        runtime.polyline({{200, 820}, {400, 820}, {300, 660}}, 3, rt::PolyForm::Filled, 14);
        runtime.line(700, 700, 900, 700, 0);
        runtime.line(700, 700, 700, 500, 0);
        runtime.arc(700, 700, 60, 0, 0, std::numbers::pi_v<float> / 2, 1);
        runtime.text(100, 500, "消える", 2, 2, 0);
        runtime.filled_box(90, 490, 400, 600, 15, 15);
    }

    rt::OffscreenRuntime runtime{true};
    rt::DrawLog log;
};

constexpr std::size_t kLine = 2, kFilledBox = 4, kOutlineOnFill = 5, kTriangle = 6, kArms[] = {7, 8}, kArc = 9,
                      kErasedText = 10;

// The call painted again with a change.
void paint_changed(rt::Page& page, rt::DrawCall call, const std::function<void(rt::DrawCall&)>& change) {
    change(call);
    rt::paint(page, call);
}

TEST(PaintedPage, PageAsDrawnShowsItsLog) {
    SamplePage sample;
    EXPECT_TRUE(testing_support::page_shows_log(sample.runtime, sample.log));
}

TEST(PaintedPage, DamagedPagesDoNotShowTheirLog) {
    struct Case {
        const char* damage;
        std::function<void(rt::Page&, const rt::DrawLog&)> apply;
        const char* reported;
    };
    const Case cases[] = {
        {"blank page", [](rt::Page& page, const rt::DrawLog&) { page.clear(rt::kWhite); }, "no #"},
        {"line never painted",
         [](rt::Page& page, const rt::DrawLog& log) {
             paint_changed(page, log[kLine], [](rt::DrawCall& line) { line.colour = rt::kWhite; });
         },
         "no #"},
        {"ink left where the box erased",
         [](rt::Page& page, const rt::DrawLog& log) { rt::paint(page, log[kErasedText]); },
         "where it painted #FFFFFF"},
        {"outline on a coloured fill 4 px off",
         [](rt::Page& page, const rt::DrawLog& log) {
             const int fill = log[kFilledBox].fill;
             paint_changed(page, log[kOutlineOnFill], [fill](rt::DrawCall& box) { box.colour = fill; });
             paint_changed(page, log[kOutlineOnFill], [](rt::DrawCall& box) {
                 box.x1 += 4, box.x2 += 4, box.y1 += 4, box.y2 += 4;
             });
         },
         "no #5C5C70"},
        {"triangle left unfilled",
         [](rt::Page& page, const rt::DrawLog& log) {
             paint_changed(page, log[kTriangle], [](rt::DrawCall& triangle) { triangle.fill = rt::kWhite; });
         },
         "where it painted #E1B505"},
        {"arc painted half-way, its ends on its arms",
         [](rt::Page& page, const rt::DrawLog& log) {
             paint_changed(page, log[kArc], [](rt::DrawCall& arc) { arc.colour = rt::kWhite; });
             for (const std::size_t arm : kArms) rt::paint(page, log[arm]);
             paint_changed(page, log[kArc], [](rt::DrawCall& arc) { arc.b = (arc.a + arc.b) / 2; });
         },
         "no #000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        SamplePage sample;
        c.apply(*sample.runtime.page(), sample.log);
        const testing::AssertionResult result = testing_support::page_shows_log(sample.runtime, sample.log);
        EXPECT_FALSE(result);
        EXPECT_NE(std::string(result.message()).find(c.reported), std::string::npos) << result.message();
    }
}

// A page erased to the end leaves nothing to compare: the check fails rather than pass empty.
TEST(PaintedPage, PageWithNothingLeftFails) {
    SamplePage sample;
    sample.runtime.filled_box(0, 0, 1440, 900, 15, 15);
    EXPECT_FALSE(testing_support::page_shows_log(sample.runtime, sample.log));
}

}  // namespace
