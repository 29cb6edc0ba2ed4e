// The check that the tests of finished pages rely on: a painted page agrees with its draw log,
// and a page that was left blank, missed a drawing or kept ink where it was erased does not.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/runtime/offscreen_runtime.h"
#include "tests/support/painted_page.h"

namespace {

// A small page drawn through the runtime: a heading, a slanting line, a ring, a coloured box,
// and a text that a white box then erases.
struct SamplePage {
    SamplePage() {
        runtime.attach_log(&log);
        runtime.set_draw_width(3);
        runtime.filled_box(0, 0, 1440, 900, 15, 15);
        runtime.text(100, 100, "関数", 3, 3, 0);
        runtime.line(100, 300, 500, 420, 1);
        runtime.circle(700, 300, 40, 5, 1, false);
        runtime.filled_box(900, 200, 1100, 300, 0, 4);
        runtime.text(100, 500, "消える", 2, 2, 0);
        runtime.filled_box(90, 490, 400, 600, 15, 15);
    }

    rt::OffscreenRuntime runtime{true};
    rt::DrawLog log;
};

constexpr std::size_t kLine = 2, kErasedText = 5;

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
        {"blank page", [](rt::Page& page, const rt::DrawLog&) { page.clear(rt::kWhite); }, "no ink"},
        {"line never painted",
         [](rt::Page& page, const rt::DrawLog& log) {
             rt::DrawCall white = log[kLine];
             white.colour = rt::kWhite;
             rt::paint(page, white);
         },
         "no ink"},
        {"ink left where the box erased",
         [](rt::Page& page, const rt::DrawLog& log) { rt::paint(page, log[kErasedText]); },
         "where it painted white"},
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
