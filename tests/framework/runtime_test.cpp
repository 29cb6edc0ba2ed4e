// The drawing and input runtime: palette, keys, scripted input, the draw log and what it skips.
#include <SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "framework/core/errors.h"
#include "framework/runtime/window_runtime.h"
#include "tests/support/contrast.h"
#include "tests/support/offscreen_fixture.h"
#include "tests/support/page_ink.h"

namespace {

using testing_support::OffscreenTest;
using testing_support::outgrow_the_repaint_record;

// Every pair the pages draw is judged in tests/tour/palette_test.cpp; here the measure's ends.
TEST(Palette, BlackAndWhiteSpanTheContrastRange) {
    EXPECT_EQ(rt::palette()[15].r + rt::palette()[15].g + rt::palette()[15].b, 3.0) << "15 is white";
    EXPECT_NEAR(testing_support::contrast_ratio(0, 15), 21, 1e-9);
    EXPECT_NEAR(testing_support::contrast_ratio(15, 0), 21, 1e-9) << "either order";
    EXPECT_NEAR(testing_support::contrast_ratio(7, 7), 1, 1e-9);
}

TEST(KeyMapping, SpecialKeysGiveTheirCodes) {
    const struct {
        SDL_Keycode key;
        std::string code;
    } cases[] = {
        {SDLK_RETURN, "\x0d"}, {SDLK_KP_ENTER, "\x0d"}, {SDLK_BACKSPACE, "\x08"},
        {SDLK_DELETE, "\x0c"}, {SDLK_ESCAPE, "\x0c"},   {SDLK_RIGHT, "\x1c"},
        {SDLK_LEFT, "\x1d"},   {SDLK_UP, "\x1e"},       {SDLK_DOWN, "\x1f"},
        // Keys that type nothing else end a wait for any key; modifiers alone give nothing, and
        // keys that type text are reported by their text.
        {SDLK_PAGEDOWN, rt::kOtherKey}, {SDLK_PAGEUP, rt::kOtherKey}, {SDLK_F5, rt::kOtherKey},
        {SDLK_F1, rt::kOtherKey},       {SDLK_HOME, rt::kOtherKey},   {SDLK_INSERT, rt::kOtherKey},
        {SDLK_LSHIFT, ""},     {SDLK_RCTRL, ""},      {SDLK_LALT, ""},  {SDLK_CAPSLOCK, ""},
        {SDLK_KP_1, ""},       {SDLK_a, ""},          {SDLK_1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::key_for(c.key), c.code) << SDL_GetKeyName(c.key);
}

class ScriptedRuntime : public OffscreenTest {};

TEST_F(ScriptedRuntime, KeysComeInOrderThenTheRunEnds) {
    runtime_.type("1/");
    runtime_.add_keys({rt::kEnterKey});
    runtime_.set_idle_polls(1);
    std::vector<std::string> polled;
    try {
        for (;;) polled.push_back(runtime_.poll_key());
    } catch (const fw::ProgramEnd& end) {
        EXPECT_EQ(end.status, 0);
    }
    EXPECT_EQ(polled, (std::vector<std::string>{"", "1", "", "/", "", "\x0d"}));
}

TEST_F(ScriptedRuntime, PausesAdvanceTheVirtualClock) {
    runtime_.set_clock(9, 59, 59);
    runtime_.pause(150);
    EXPECT_EQ(runtime_.clock_text(), "10:00:00");
    ASSERT_EQ(calls(rt::DrawKind::Pause).size(), 1u);
    EXPECT_EQ(calls(rt::DrawKind::Pause)[0].x1, 150);
}

// One step of a run on the virtual clock: a pause of some units, some drawing calls that cost a
// tenth of a second each, or a key poll.
struct Step {
    enum { Pause, Draw, Poll } what;
    int amount = 0;
};

void take(rt::OffscreenRuntime& runtime, const Step& step) {
    switch (step.what) {
        case Step::Pause: runtime.pause(step.amount); break;
        case Step::Draw:
            for (int k = 0; k < step.amount; ++k) runtime.line(0, 0, 10, 10, 0);
            break;
        case Step::Poll: runtime.poll_key(); break;
    }
}

// The pauses of an animation keep one timetable: each frame is due a whole pause after the one
// before, however long drawing it took, unless the timetable has fallen more than its slack
// behind or a key has been read since; then it starts again from now. A pause is at most an hour.
TEST(PauseTimetable, FramesAreDueAPauseAfterThePreviousOneUnlessItStartsAgain) {
    static_assert(rt::Runtime::kTimetableSlack == 0.5, "the draws below are 0.4 s and 0.6 s");
    const struct {
        const char* run;
        std::vector<Step> steps;
        double seconds;  // from the start to the end of the last pause
    } runs[] = {
        {"a frame drawn within the slack is due a pause after the one before",
         {{Step::Pause, 10}, {Step::Draw, 4}, {Step::Pause, 100}}, 0.1 + 1},
        {"a frame drawn past the slack starts the timetable again",
         {{Step::Pause, 10}, {Step::Draw, 6}, {Step::Pause, 100}}, 0.1 + 0.6 + 1},
        {"the first pause after a key poll waits its whole length",
         {{Step::Pause, 10}, {Step::Draw, 4}, {Step::Poll}, {Step::Pause, 100}}, 0.1 + 0.4 + 1},
        {"a huge pause waits an hour", {{Step::Pause, std::numeric_limits<int>::max()}}, 3600},
        {"a negative pause waits nothing and owes nothing", {{Step::Pause, -30}, {Step::Pause, 10}}, 0.1},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.run);
        rt::OffscreenRuntime runtime;
        runtime.add_keys({"x"});
        runtime.set_work_seconds(0.1);
        const double start = runtime.clock_seconds();
        for (const Step& step : run.steps) take(runtime, step);
        EXPECT_NEAR(runtime.clock_seconds() - start, run.seconds, 1e-6);
    }
}

TEST_F(ScriptedRuntime, LogsEveryCallWithItsPenState) {
    runtime_.set_draw_width(4);
    runtime_.set_font_size(20.8f);
    runtime_.line(1, 2, 3, 4, 7);
    runtime_.filled_box(0, 657, 992, 720, 15, 15);
    runtime_.text(10, 20, "ｙ", 3, 3, 5);
    ASSERT_EQ(log_.size(), 3u);
    EXPECT_EQ(log_[0].kind, rt::DrawKind::Line);
    EXPECT_EQ(log_[0].pen.width, 4);
    EXPECT_EQ(log_[1].fill, 15);
    EXPECT_FLOAT_EQ(log_[2].pen.font_size, 20.8f);
    EXPECT_EQ(log_[2].h, 3);
}

// A run of calls that are all skipped still lets the user close the window in the middle of it.
TEST_F(ScriptedRuntime, SkippedCallsStillLetTheWindowClose) {
    runtime_.close_window_after(100);
    int calls = 0;
    try {
        for (; calls < 1000; ++calls) runtime_.line(0, 0, std::numeric_limits<float>::infinity(), 0, 0);
    } catch (const fw::ProgramEnd& end) {
        EXPECT_EQ(end.status, 0);
    }
    EXPECT_EQ(calls, 100);
    EXPECT_TRUE(log_.empty());
}

TEST_F(ScriptedRuntime, SkipsCoordinatesThatCannotBeDrawn) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    runtime_.line(0, 0, inf, 0, 0);
    runtime_.circle(nan, 10, 5, 0, 1, false);
    runtime_.text(1e30f, 0, "x", 1, 1, 0);
    runtime_.polyline({{0, 0}, {5e9f, 1}}, 0, rt::PolyForm::Open);
    runtime_.line(0, 0, 10, 10, 0);
    EXPECT_EQ(log_.size(), 1u) << log_dump();
}

// Reads one logical pixel of the page as a palette colour's RGB (0 to 255 each).
std::array<int, 3> rgb_at(rt::Page& page, int x, int y) {
    const unsigned char* p = page.pixels() + y * page.stride() + x * 4;
    return {p[2], p[1], p[0]};
}

std::array<int, 3> palette_rgb(int colour) {
    const rt::Rgb c = rt::palette()[colour];
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

// Whether every pixel of the page is still white.
bool all_white(rt::Page& page) {
    const unsigned char* pixels = page.pixels();
    for (int y = 0; y < page.device_height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + y * page.stride());
        for (int x = 0; x < page.device_width(); ++x) {
            if ((row[x] & 0xFFFFFF) != 0xFFFFFF) return false;
        }
    }
    return true;
}

// Calls whose coordinates cannot be drawn are skipped, and figures far off the page paint
// nothing on it, whatever they would cross if they were drawn.
TEST(PageCanvas, HugeCoordinatesNeitherCrashNorPaint) {
    const float inf = std::numeric_limits<float>::infinity();
    rt::OffscreenRuntime runtime(true);
    runtime.set_draw_width(5);
    runtime.line(-1e30f, 450, 1e30f, 450, 0);
    runtime.line(720, 450, inf, 450, 0);
    runtime.box(-5e9f, -5e9f, 5e9f, 5e9f, 0);
    runtime.circle(720, 450, 1e7f, 0, 1, true);
    runtime.polyline({{0, 0}, {1440, 900}, {-1e12f, 3}}, 0, rt::PolyForm::Filled, 4);
    runtime.text(720, -1e20f, "x", 1, 1, 0);
    runtime.line(-9e5f, -9e5f, 9e5f, -8e5f, 0);        // drawable, wholly above the page
    runtime.arc(720, 450, 9e5f, 0, 0, 3.14f, 1);        // drawable, far round the page
    runtime.circle(-9e5f, 450, 8e5f, 0, 1, false);      // drawable, ends left of the page
    EXPECT_TRUE(all_white(*runtime.page()));
    // The same page paints what does reach it: a line from far off through its middle.
    runtime.line(-9e5f, 450, 9e5f, 450, 0);
    EXPECT_FALSE(all_white(*runtime.page()));
}

// Page images: the bound on their size and the fallback when one cannot be allocated.
std::vector<std::array<int, 2>> requested_images;
int failing_above = 0;  // images wider than this fail to allocate

cairo_surface_t* allocate_up_to_limit(int width, int height) {
    requested_images.push_back({width, height});
    if (width > failing_above) return cairo_image_surface_create(CAIRO_FORMAT_RGB24, -1, -1);
    return cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
}

class PageImage : public ::testing::Test {
protected:
    PageImage() {
        requested_images.clear();
        rt::set_image_allocator(allocate_up_to_limit);
    }
    ~PageImage() override { rt::set_image_allocator(nullptr); }

    // Takes the runtime's page away, as a rescale that gets no memory for any page does.
    static void lose_the_page(rt::Runtime& runtime) {
        const int failing_before = failing_above;
        failing_above = 0;
        EXPECT_THROW(runtime.rescale_page(2.0), rt::PageAllocationError);
        EXPECT_EQ(runtime.page(), nullptr);
        failing_above = failing_before;
    }
};

TEST_F(PageImage, AWindowTooBigForItsImageGetsThePageAtItsLogicalSize) {
    failing_above = rt::kPageWidth;
    rt::Page page(33000.0 / rt::kPageWidth);
    ASSERT_EQ(requested_images.size(), 2u);
    EXPECT_EQ(requested_images[0], (std::array<int, 2>{8192, 5120})) << "never above the bound";
    EXPECT_EQ(requested_images[1], (std::array<int, 2>{1440, 900}));
    EXPECT_EQ(page.scale(), 1);
    EXPECT_EQ(page.device_width(), 1440);
    page.filled_box(10, 10, 20, 20, 4, 4, rt::PenState{});
    EXPECT_EQ(rgb_at(page, 15, 15), palette_rgb(4)) << "the fallback page paints";
}

TEST_F(PageImage, NoImageAtAllIsAnErrorThatSaysSo) {
    failing_above = 0;
    try {
        rt::Page page(2.0);
        FAIL() << "a page without an image";
    } catch (const rt::PageAllocationError& failure) {
        EXPECT_NE(std::string(failure.what()).find("1440 x 900"), std::string::npos) << failure.what();
    }
}

TEST_F(PageImage, ARescaleWithoutMemoryKeepsThePicture) {
    failing_above = rt::kPageWidth * 2;
    rt::Page page(2.0);
    page.filled_box(10, 10, 20, 20, 4, 4, rt::PenState{});
    page.rescale(3.0);
    EXPECT_EQ(page.scale(), 1) << "too big: the logical size";
    EXPECT_EQ(rgb_at(page, 15, 15), palette_rgb(4));
    failing_above = 0;
    page.rescale(2.0);
    EXPECT_EQ(page.scale(), 1) << "nothing to be had: the page stays";
    EXPECT_EQ(rgb_at(page, 15, 15), palette_rgb(4));
}

// A rescale that gets no memory at all leaves the page as it was, at a scale other than the
// logical size's too: its scale, its device size and its picture.
TEST_F(PageImage, ARescaleWithNoMemoryAtAllLeavesThePageAsItWas) {
    for (const double scale : {2.0, 0.5}) {
        SCOPED_TRACE(testing::Message() << "a page at scale " << scale);
        failing_above = rt::kPageWidth * 2;
        rt::Page page(scale);
        page.filled_box(10, 10, 20, 20, 4, 4, rt::PenState{});
        const std::unique_ptr<rt::Page> before = testing_support::copy_of(page);
        failing_above = 0;
        page.rescale(1.5);
        EXPECT_EQ(page.scale(), scale);
        const bool same_size = page.device_width() == before->device_width() &&
                               page.device_height() == before->device_height();
        EXPECT_TRUE(same_size) << page.device_width() << "x" << page.device_height() << " device pixels";
        if (same_size) {
            EXPECT_EQ(testing_support::page_difference(page, *before).largest, 0) << "the picture as it was";
        }
    }
}

// Pixels that cannot be drawn in (rows closer together than the page is wide) are an error, not
// a page that stays blank.
TEST_F(PageImage, PixelsThatCannotBeDrawnInAreAnError) {
    std::vector<unsigned char> pixels(4 * rt::kPageWidth * rt::kPageHeight);
    EXPECT_THROW(rt::Page(1.0, rt::ForeignPixels{pixels.data(), 3}), rt::PageAllocationError);
    EXPECT_THROW(rt::Page(1.0, rt::ForeignPixels{pixels.data(), 4 * rt::kPageWidth - 4}), rt::PageAllocationError);
    rt::Page page(1.0, rt::ForeignPixels{pixels.data(), 4 * rt::kPageWidth});
    page.filled_box(10, 10, 20, 20, 4, 4, rt::PenState{});
    EXPECT_EQ(rgb_at(page, 15, 15), palette_rgb(4));
}

// A runtime whose page could not be made again for want of memory goes on without one, keeping
// what is drawn; the next page it gets shows all of it.
TEST_F(PageImage, APageLostForWantOfMemoryComesBackWithAllThatWasDrawn) {
    failing_above = rt::kPageWidth * 2;
    rt::OffscreenRuntime runtime(true);
    runtime.filled_box(10, 10, 20, 20, 4, 4);
    lose_the_page(runtime);
    runtime.filled_box(30, 10, 40, 20, 5, 5);
    runtime.circle(60, 15, 5, 6, 1, true);
    runtime.rescale_page(2.0);
    ASSERT_NE(runtime.page(), nullptr);
    EXPECT_EQ(rgb_at(*runtime.page(), 2 * 15, 2 * 15), palette_rgb(4));
    EXPECT_EQ(rgb_at(*runtime.page(), 2 * 35, 2 * 15), palette_rgb(5)) << "drawn while there was no page";
    EXPECT_EQ(rgb_at(*runtime.page(), 2 * 60, 2 * 15), palette_rgb(6)) << "a dot drawn while there was no page";
}

// A page lost for want of memory while its record has outgrown its bound cannot be drawn again:
// the next page comes back white, and the next page-wide erase makes its record whole again.
TEST_F(PageImage, APageLostWithAnIncompleteRecordComesBackWhite) {
    failing_above = rt::kPageWidth * 2;
    rt::OffscreenRuntime runtime(true);
    lose_the_page(runtime);
    outgrow_the_repaint_record(runtime);
    runtime.rescale_page(2.0);
    ASSERT_NE(runtime.page(), nullptr);
    EXPECT_EQ(runtime.page()->scale(), 2);
    EXPECT_TRUE(all_white(*runtime.page()));

    runtime.filled_box(0, 0, rt::kPageWidth, rt::kPageHeight, 15, 15);
    runtime.filled_box(30, 10, 40, 20, 5, 5);
    EXPECT_EQ(runtime.repaint_record().size(), 1u) << "the erase made the record whole again";
    runtime.rescale_page(1.0);
    EXPECT_EQ(rgb_at(*runtime.page(), 35, 15), palette_rgb(5)) << "drawn again from the record";
}


TEST(PageCanvas, FilledCircleTakesItsOwnFillColour) {
    rt::OffscreenRuntime runtime(true);
    runtime.set_draw_width(3);
    runtime.circle(200, 200, 105, 0, 2.0f / 3, true, 13);
    runtime.circle(500, 200, 20, 4, 1, true);
    EXPECT_EQ(rgb_at(*runtime.page(), 200, 200), palette_rgb(13)) << "interior in the fill colour";
    EXPECT_EQ(rgb_at(*runtime.page(), 200, 200 - 70), palette_rgb(0)) << "outline at the top";
    EXPECT_EQ(rgb_at(*runtime.page(), 200, 200 - 80), palette_rgb(15)) << "ry is 105 * 2/3";
    EXPECT_EQ(rgb_at(*runtime.page(), 500, 200), palette_rgb(4)) << "no fill colour: outline's";
}


// A page with a call of every drawing kind.
void draw_sample_page(rt::Runtime& runtime) {
    runtime.set_draw_width(3);
    runtime.filled_box(40, 40, 400, 200, 3, 13);
    runtime.text(60, 60, "y=12", 3, 3, 0);
    runtime.set_font_name("Times New Roman");
    runtime.set_font_italic(true);
    runtime.text(200, 40, "x", 10, 7, 5);
    runtime.set_font_name("ｺﾞｼｯｸ");
    runtime.set_font_italic(false);
    runtime.text(60, 150, "何かキーを押して下さい。", 1, 1, 0);
    runtime.line(500, 60, 900, 300, 1);
    runtime.box(520, 320, 700, 420, 4);
    runtime.circle(800, 450, 60, 2, 1.5f, true, 14);
    runtime.arc(1000, 200, 80, 6, 0, 2, 1);
    runtime.sector(1200, 200, 80, 7, 1, 3, 0.5f);
    runtime.polyline({{100, 500}, {300, 700}, {50, 800}}, 0, rt::PolyForm::Filled, 11);
    runtime.set_flat_line_ends(true);
    runtime.line(1300, 880, 1439, 880, 0);  // reaches the page's right and bottom edges
    runtime.set_flat_line_ends(false);
}

// The sample page drawn fresh at a scale.
std::unique_ptr<rt::Page> sample_page_at(double scale) {
    rt::OffscreenRuntime fresh(true);
    fresh.rescale_page(scale);
    draw_sample_page(fresh);
    return testing_support::copy_of(*fresh.page());
}

TEST(PageCanvas, ResizedPageIsTheSamePageDrawnAtTheNewSize) {
    rt::OffscreenRuntime resized(true);
    resized.clear_window();
    resized.filled_box(0, 0, 1440, 900, 15, 15);  // a page-wide erase: what came before is gone
    draw_sample_page(resized);
    for (const double scale : {0.5, 0.3, 1.25}) resized.rescale_page(scale);

    const std::unique_ptr<rt::Page> fresh = sample_page_at(1.25);
    rt::Page& a = *resized.page();
    rt::Page& b = *fresh;
    ASSERT_EQ(a.device_width(), b.device_width());
    ASSERT_EQ(a.device_height(), b.device_height());
    const testing_support::PageDifference difference = testing_support::page_difference(a, b);
    EXPECT_LE(difference.largest, 2) << difference;
    EXPECT_EQ(rgb_at(a, 1800 - 1, 10), palette_rgb(15)) << "no grey edge at the right";
}

// A page that is never cleared (a figure moved about for a whole lesson) keeps a bounded
// record: past the bound a resize scales the pixels, even when what was drawn has since been
// erased, and the next page-wide erase starts a record again, so that later resizes are sharp
// once more.
TEST(PageCanvas, RecordOfAPageNeverClearedStaysBounded) {
    rt::OffscreenRuntime runtime(true);
    outgrow_the_repaint_record(runtime);
    runtime.filled_box(50, 50, 1200, 800, 15, 15);
    draw_sample_page(runtime);
    const std::unique_ptr<rt::Page> scaled = testing_support::copy_of(*runtime.page());
    scaled->rescale(1.25);
    runtime.rescale_page(1.25);
    EXPECT_TRUE(runtime.repaint_record().empty());
    EXPECT_EQ(testing_support::page_difference(*runtime.page(), *scaled).largest, 0)
        << "the page as it was, scaled";

    runtime.filled_box(0, 0, 1440, 900, 15, 15);
    draw_sample_page(runtime);
    runtime.rescale_page(0.5);
    const testing_support::PageDifference difference =
        testing_support::page_difference(*runtime.page(), *sample_page_at(0.5));
    EXPECT_EQ(difference.largest, 0) << "drawn again, sharp: " << difference;
}

// Round outlines of one colour drawn one after another, as a curve draws its dots.
void draw_dots(rt::Runtime& runtime, const std::vector<rt::Point>& centres, float r, int colour) {
    for (const rt::Point& c : centres) runtime.circle(c.x, c.y, r, colour, 1, false);
}

// Dots painted together ink each disc as one circle would, joined only where they touch, and
// the log keeps one circle per dot; centres that cannot be drawn are skipped.
TEST(PageCanvas, DotsPaintEachDiscAndLogEachCircle) {
    rt::OffscreenRuntime runtime(true);
    rt::DrawLog log;
    runtime.attach_log(&log);
    runtime.set_draw_width(5);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    draw_dots(runtime, {{100, 100}, {100.1f, 100}, {100.6f, 100.5f}, {140, 100}, {nan, 5}, {180, 120}}, 1, 5);
    ASSERT_EQ(log.size(), 5u);
    for (const rt::DrawCall& call : log) {
        EXPECT_EQ(call.kind, rt::DrawKind::Circle);
        EXPECT_EQ(call.x2, 1);
        EXPECT_EQ(call.colour, 5);
        EXPECT_FALSE(call.filled);
    }
    EXPECT_EQ(log[3].x1, 140);
    for (const auto& [x, y] : {std::pair{100, 100}, {103, 100}, {140, 100}, {137, 100}, {180, 120}, {180, 122}})
        EXPECT_EQ(rgb_at(*runtime.page(), x, y), palette_rgb(5)) << x << "," << y << ": disc of radius 3.5";
    for (const auto& [x, y] : {std::pair{120, 100}, {160, 110}, {100, 105}})
        EXPECT_EQ(rgb_at(*runtime.page(), x, y), palette_rgb(15)) << x << "," << y << ": no join between far dots";
}

// With a thin pen a dot is a ring: its centre stays white.
TEST(PageCanvas, DotsWiderThanThePenAreRings) {
    rt::OffscreenRuntime runtime(true);
    runtime.set_draw_width(2);
    draw_dots(runtime, {{100, 100}, {200, 100}}, 6, 0);
    EXPECT_EQ(rgb_at(*runtime.page(), 100, 100), palette_rgb(15));
    EXPECT_EQ(rgb_at(*runtime.page(), 205, 100), palette_rgb(0));
}

// Drawing a shape again in white erases it to its last smoothed pixel, at the page's own scale
// and at a window's: the white pen reaches further than the smoothed edge of the ink under it.
TEST(PageCanvas, WhiteDrawnOverAShapeErasesItsSmoothedEdge) {
    const struct {
        const char* shape;
        std::function<void(rt::Runtime&, int colour)> draw;
    } shapes[] = {
        {"slanting line", [](rt::Runtime& r, int c) { r.line(100.3f, 100.6f, 700.2f, 483.1f, c); }},
        {"thick slanting line",
         [](rt::Runtime& r, int c) {
             r.set_draw_width(3);
             r.line(900.4f, 800.2f, 1300.7f, 120.9f, c);
         }},
        {"ring", [](rt::Runtime& r, int c) { r.circle(400.4f, 600.7f, 60.2f, c, 1, false); }},
        {"ellipse", [](rt::Runtime& r, int c) { r.circle(700.6f, 300.3f, 90.1f, c, 1.7f, false); }},
        {"dots of a curve",
         [](rt::Runtime& r, int c) {
             for (int k = 0; k < 300; ++k) r.circle(200 + 0.7f * k, 800 - 0.0021f * k * k, 1, c, 1, false);
         }},
        {"arc", [](rt::Runtime& r, int c) { r.arc(1100.2f, 500.5f, 120.3f, c, 0.3f, 2.9f, 1); }},
        {"filled triangle",
         [](rt::Runtime& r, int c) { r.polyline({{50.5f, 850.2f}, {350.1f, 700.7f}, {120.8f, 620.4f}}, c, rt::PolyForm::Filled, c); }},
    };
    for (const auto& shape : shapes) {
        for (const double scale : {1.0, 2.4, 0.5}) {
            SCOPED_TRACE(testing::Message() << shape.shape << " at scale " << scale);
            rt::OffscreenRuntime runtime(true);
            runtime.rescale_page(scale);
            shape.draw(runtime, 0);
            shape.draw(runtime, rt::kWhite);
            rt::Page white(scale);
            const testing_support::PageDifference left = testing_support::page_difference(*runtime.page(), white);
            EXPECT_LE(left.largest, 1) << "left of the black: " << left;
        }
    }
}

// The long paints of a page (its first fill, a page-wide erase, a rescaled picture) go in bands
// of rows with a look at the events before each, so that a page for a size the window has left
// stops within a band. Here bands of 100 rows, 18 of them on a page at scale 2.
constexpr int kBandRows = 100;
constexpr int kBandedWidth = 2880, kBandedHeight = 1800;

class PageBands : public ::testing::Test {
protected:
    PageBands() { rt::set_band_pixels(kBandRows * kBandedWidth); }
    ~PageBands() override { rt::set_band_pixels(0); }
};

// How many rows of pixels, from the top, are wholly of one colour (0xRRGGBB).
int top_rows_of(const unsigned char* pixels, int stride, int width, int height, std::uint32_t colour) {
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + y * stride);
        for (int x = 0; x < width; ++x) {
            if ((row[x] & 0xFFFFFF) != colour) return y;
        }
    }
    return height;
}

int top_rows_of(rt::Page& page, std::uint32_t colour) {
    return top_rows_of(page.pixels(), page.stride(), page.device_width(), page.device_height(), colour);
}

// Rows painted between looks, from the rows done at each look and at the end: none more than a band.
void expect_a_look_before_each_band(const std::vector<int>& done_at_looks, int done_at_end) {
    ASSERT_FALSE(done_at_looks.empty()) << "no look at the events";
    int before = 0;
    for (const int done : done_at_looks) {
        EXPECT_LE(done - before, kBandRows) << "painted between two looks, down to row " << done;
        before = done;
    }
    EXPECT_LE(done_at_end - before, kBandRows) << "painted after the last look";
}

// A page drawn in pixels that the test reads while they are painted: the first fill (white) and
// an erase (black), whole with a look before each band, and stopped at the third look with two
// bands painted.
TEST_F(PageBands, AFillAndAnEraseLookAtTheEventsBeforeEachBand) {
    for (const int stop_at : {0, 3}) {
        SCOPED_TRACE(stop_at ? "stopped at the third look" : "never stopped");
        std::vector<std::uint32_t> pixels(kBandedWidth * kBandedHeight, 0x123456);
        auto* first = reinterpret_cast<unsigned char*>(pixels.data());
        std::uint32_t colour = 0xFFFFFF;
        std::vector<int> done_at_looks;
        const auto done = [&] { return top_rows_of(first, 4 * kBandedWidth, kBandedWidth, kBandedHeight, colour); };
        rt::Page page(2, rt::ForeignPixels{first, 4 * kBandedWidth}, [&] {
            done_at_looks.push_back(done());
            return static_cast<int>(done_at_looks.size()) == stop_at;
        });
        for (const char* paint : {"the first fill", "an erase"}) {
            SCOPED_TRACE(paint);
            if (colour == 0) page.clear(0);
            EXPECT_EQ(page.stopped(), stop_at != 0);
            EXPECT_EQ(done(), stop_at ? 2 * kBandRows : kBandedHeight);
            expect_a_look_before_each_band(done_at_looks, done());
            if (stop_at) break;  // a stopped page is given up
            colour = 0;
            done_at_looks.clear();
        }
    }
}

// A runtime whose window leaves the page's size at the look at the events where `leave` says so.
class LeavingWindow : public rt::OffscreenRuntime {
public:
    LeavingWindow() : OffscreenRuntime(true) {}
    std::function<bool()> leave;

protected:
    bool service_and_check_size_left() override { return leave && leave(); }
};

// A page drawn again from a record that starts with a page-wide erase: the erase looks at the
// events before each band, and the page, stopped in its first fill, between two calls or in the
// erase, is given up (none half drawn is kept), then drawn whole at the next rescale.
TEST_F(PageBands, APageDrawnAgainIsGivenUpWhereverTheWindowLeavesItsSize) {
    const auto draw = [](rt::Runtime& runtime) {
        runtime.clear_window();
        runtime.filled_box(100, 100, 300, 200, 2, 2);
    };
    rt::OffscreenRuntime fresh(true);
    fresh.rescale_page(2);
    draw(fresh);

    LeavingWindow runtime;
    draw(runtime);
    std::vector<int> erased_at_looks;
    runtime.leave = [&] {
        if (runtime.page()) erased_at_looks.push_back(top_rows_of(*runtime.page(), 0));
        return false;
    };
    runtime.rescale_page(2);
    ASSERT_NE(runtime.page(), nullptr);
    expect_a_look_before_each_band(erased_at_looks, kBandedHeight);

    const struct {
        const char* where;
        std::function<bool(rt::Page* page, int looks)> stops;
    } stops[] = {
        {"in the first fill", [](rt::Page* page, int looks) { return !page && looks == 3; }},
        {"between two calls", [](rt::Page* page, int) { return page && top_rows_of(*page, 0xFFFFFF) == kBandedHeight; }},
        {"in the erase", [](rt::Page* page, int) { return page && top_rows_of(*page, 0) == 2 * kBandRows; }},
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.where);
        int looks = 0;
        bool stopped = false;
        runtime.leave = [&] {
            const bool now = !stopped && stop.stops(runtime.page(), ++looks);
            stopped = stopped || now;
            return now;
        };
        runtime.rescale_page(2);
        EXPECT_TRUE(stopped) << "never came to that look";
        EXPECT_EQ(runtime.page(), nullptr) << "a page drawn part of the way kept";
        runtime.leave = nullptr;
        runtime.rescale_page(2);
        ASSERT_NE(runtime.page(), nullptr);
        EXPECT_EQ(testing_support::page_difference(*runtime.page(), *fresh.page()).largest, 0);
    }

    SCOPED_TRACE("a page with nothing drawn, in its first fill");
    LeavingWindow blank;
    int looks = 0;
    blank.leave = [&] { return ++looks == 3; };
    blank.rescale_page(2);
    EXPECT_EQ(blank.page(), nullptr) << "a page filled part of the way kept";
}

// Bands change no pixel of what a page keeps: a page drawn with erases, a copy of it, and the
// copy rescaled smoothly, with bands of one row, are as painted with the usual bands.
TEST(PageCanvas, BandsChangeNoPixelThatAPageKeeps) {
    const auto drawn_with_bands_of = [](int pixels) {
        rt::set_band_pixels(pixels);
        std::vector<std::unique_ptr<rt::Page>> pages;
        rt::OffscreenRuntime runtime(true);
        runtime.rescale_page(1.3);
        runtime.clear_window();
        draw_sample_page(runtime);
        pages.push_back(testing_support::copy_of(*runtime.page()));
        for (const double scale : {1.3, 2.1}) {
            pages.push_back(testing_support::copy_of(*pages.front()));
            pages.back()->rescale(scale);
        }
        rt::set_band_pixels(0);
        return pages;
    };
    const auto usual = drawn_with_bands_of(0);
    const auto rows = drawn_with_bands_of(1);
    for (std::size_t k = 0; k < usual.size(); ++k) {
        EXPECT_EQ(testing_support::page_difference(*usual[k], *rows[k]).largest, 0) << "page " << k;
    }
}

// Columns one pixel wide, black and white in turn, rescaled to half their size: smoothly they
// blend into grey; quickly each new pixel is the nearest old one, black or white.
TEST(PageCanvas, OnlyAQuickRescaleTakesTheNearestPixel) {
    for (const auto scaling : {rt::Page::Scaling::Smooth, rt::Page::Scaling::Quick}) {
        const bool quick = scaling == rt::Page::Scaling::Quick;
        SCOPED_TRACE(quick ? "quick" : "smooth");
        std::vector<std::uint32_t> pixels(rt::kPageWidth * rt::kPageHeight);
        rt::Page page(1, rt::ForeignPixels{reinterpret_cast<unsigned char*>(pixels.data()), 4 * rt::kPageWidth});
        for (int y = 100; y < 200; ++y) {
            for (int x = 100; x < 300; x += 2) pixels[y * rt::kPageWidth + x] = 0;
        }
        page.rescale(0.5, scaling);
        int grey = 0;
        for (int y = 60; y < 90; ++y) {
            for (int x = 60; x < 140; ++x) {
                const unsigned char level = page.pixels()[y * page.stride() + 4 * x];
                grey += level != 0 && level != 255;
            }
        }
        if (quick) {
            EXPECT_EQ(grey, 0);
        } else {
            EXPECT_GT(grey, 1000);
        }
    }
}

// A runtime that draws its page in pixels of the test's own, as a window's runtime draws it in
// the window's.
class PageInOtherPixels : public rt::OffscreenRuntime {
public:
    PageInOtherPixels() : OffscreenRuntime(true) {}
    using Runtime::detach_page;

protected:
    std::unique_ptr<rt::Page> make_page(double scale) override {
        const int width = static_cast<int>(std::lround(rt::kPageWidth * scale));
        pixels_.assign(static_cast<std::size_t>(width) * std::lround(rt::kPageHeight * scale), 0);
        return std::make_unique<rt::Page>(
            scale, rt::ForeignPixels{reinterpret_cast<unsigned char*>(pixels_.data()), 4 * width}, size_left_check());
    }

private:
    std::vector<std::uint32_t> pixels_;
};

// A page leaving pixels that are not its own, for a window at half the size: one that can be
// drawn again from its record keeps a quick picture at the new size, to show until then; one
// that cannot keeps its pixels as they are, to be scaled well.
TEST(PageCanvas, APageLeavingOtherPixelsKeepsAQuickPictureOnlyWhenItCanBeDrawnAgain) {
    for (const bool complete : {true, false}) {
        SCOPED_TRACE(complete ? "a complete record" : "an incomplete record");
        PageInOtherPixels runtime;
        runtime.rescale_page(1);
        if (!complete) outgrow_the_repaint_record(runtime);
        runtime.filled_box(10, 10, 20, 20, 4, 4);
        ASSERT_FALSE(runtime.page()->owns_pixels());
        const std::unique_ptr<rt::Page> before = testing_support::copy_of(*runtime.page());
        runtime.detach_page(0.5);
        ASSERT_NE(runtime.page(), nullptr);
        EXPECT_TRUE(runtime.page()->owns_pixels());
        EXPECT_EQ(runtime.page()->scale(), complete ? 0.5 : 1);
        if (!complete) {
            EXPECT_EQ(testing_support::page_difference(*runtime.page(), *before).largest, 0);
        }
    }
}

}  // namespace
