// Memory that runs out while a lesson draws: the page goes on showing what is drawn, and what
// cannot go on ends with its message, never with a crash.
#include <cairo.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <functional>

#include "framework/globals.h"
#include "framework/runtime/offscreen_runtime.h"
#include "framework/runtime/page.h"
#include "framework/shell/program.h"
#include "tests/memory/refused_allocations.h"
#include "tests/support/page_ink.h"

using testing_support::painted_page;
using testing_support::RefusedAllocations;
using testing_support::smoothed_difference;

// Fontconfig with no memory left for a request: while patterns are refused, every pattern asked
// of it comes back null, as FcPatternCreate answers when its allocation fails.
struct _FcPattern;
namespace {
bool patterns_refused = false;
}
extern "C" _FcPattern* FcPatternCreate() {
    if (patterns_refused) return nullptr;
    static const auto real = reinterpret_cast<_FcPattern* (*)()>(dlsym(RTLD_NEXT, "FcPatternCreate"));
    return real();
}

namespace {

// The smoothed pages differ by less than this where the same strokes and dots lie on both.
constexpr int kReach = 2;
constexpr int kTolerance = 80;
// Requests this large fail: the record's growth past a few calls, the gathering of more than a
// hundred dots; a text's conversion and a call's own copy stay smaller.
constexpr std::size_t kSmallestRefused = 1024;

// Whether the outermost rows and columns of device pixels are white, as on every page here.
bool white_edges(rt::Page& page) {
    const unsigned char* pixels = page.pixels();
    const auto white = [&](int x, int y) {
        const auto* pixel = reinterpret_cast<const std::uint32_t*>(pixels + y * page.stride() + x * 4);
        return (*pixel & 0xFFFFFF) == 0xFFFFFF;
    };
    const int right = page.device_width() - 1, bottom = page.device_height() - 1;
    for (int x = 0; x <= right; ++x) {
        if (!white(x, 0) || !white(x, bottom)) return false;
    }
    for (int y = 0; y <= bottom; ++y) {
        if (!white(0, y) || !white(right, y)) return false;
    }
    return true;
}

// A record that cannot get the memory to grow gives up its calls, as at its bound: the drawing
// goes on, the page shows all that is drawn, a new size scales the page as it stands, and the
// next page-wide erase starts a whole record again.
TEST(MemoryShort, ARecordThatCannotGrowGivesUpAndTheDrawingGoesOn) {
    const struct {
        const char* drawing;
        std::function<void(rt::Runtime&)> draw;
    } drawings[] = {
        {"rows of dashes",
         [](rt::Runtime& r) {
             for (int k = 0; k < 200; ++k) {
                 const float x = static_cast<float>(100 + k % 40 * 30), y = static_cast<float>(100 + k / 40 * 40);
                 r.line(x, y, x + 20, y + 10, k % 8);
             }
         }},
        {"dots of one kind, gathered to be painted together",
         [](rt::Runtime& r) {
             for (int k = 0; k < 1000; ++k) {
                 r.circle(static_cast<float>(100 + k % 200 * 6), static_cast<float>(300 + k / 200 * 40), 2, 3, 1, true);
             }
         }},
    };
    for (const auto& drawing : drawings) {
        SCOPED_TRACE(drawing.drawing);
        rt::OffscreenRuntime runtime(true);
        rt::DrawLog log;
        log.reserve(2000);  // the test's own log, not the runtime's memory, must not run short
        runtime.attach_log(&log);
        runtime.text(100, 50, "x", 1, 1, 0);  // the font is loaded as at any program's start
        // The test's own checks wait until memory is served again.
        bool thrown = false;
        int refusals = 0;
        {
            const RefusedAllocations refused(kSmallestRefused);
            try {
                drawing.draw(runtime);
                runtime.page();
            } catch (...) {
                thrown = true;
            }
            refusals = refused.refused();
        }
        EXPECT_FALSE(thrown);
        EXPECT_GT(refusals, 0) << "the drawing did ask for more memory";
        EXPECT_TRUE(runtime.repaint_record().empty()) << "the record gave its calls up";
        EXPECT_LE(smoothed_difference(*runtime.page(), *painted_page(log, 1), kReach).largest, kTolerance)
            << "the page shows all that was drawn";
        runtime.rescale_page(2);
        EXPECT_LE(smoothed_difference(*runtime.page(), *painted_page(log, 2), kReach).largest, kTolerance)
            << "the page at a new size is the page as it stood, scaled";
        EXPECT_TRUE(white_edges(*runtime.page())) << "no dark seam where the scaled picture ends";

        runtime.filled_box(0, 0, rt::kPageWidth, rt::kPageHeight, 15, 15);
        runtime.line(10, 10, 90, 10, 4);
        EXPECT_EQ(runtime.repaint_record().size(), 1u) << "a page-wide erase starts a whole record";
    }
}

// A text whose glyphs cannot be had for want of memory is left off the page, and the lesson goes
// on; its record keeps it, so the page drawn again at a new size shows it.
TEST(MemoryShort, ATextThatCannotBeConvertedIsDrawnWhenThePageIsDrawnAgain) {
    rt::OffscreenRuntime runtime(true);
    runtime.text(100, 50, "x", 1, 1, 0);  // the font is loaded as at any program's start
    std::string long_text;
    for (int k = 0; k < 40; ++k) long_text += "関数のグラフ";  // 480 bytes, 720 as UTF-8
    bool thrown = false;
    int refusals = 0;
    {
        const RefusedAllocations refused(1000);
        try {
            runtime.text(100, 300, long_text, 1, 1, 0);
        } catch (...) {
            thrown = true;
        }
        refusals = refused.refused();
    }
    EXPECT_FALSE(thrown);
    EXPECT_GT(refusals, 0) << "the conversion did ask for more memory";
    const auto inked_in_the_text_row = [&runtime] {
        const testing_support::Ink ink(*runtime.page());
        int inked = 0;
        for (int y = 290; y < 340; ++y) {
            for (int x = 90; x < rt::kPageWidth; ++x) inked += ink.at(x, y) ? 1 : 0;
        }
        return inked;
    };
    EXPECT_EQ(inked_in_the_text_row(), 0) << "left off the page";
    runtime.rescale_page(1);
    EXPECT_GT(inked_in_the_text_row(), 1000) << "drawn again";
}

cairo_surface_t* last_image = nullptr;

cairo_surface_t* remembered_image(int width, int height) {
    last_image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    return last_image;
}

// Whether the page shows ink at a point of the page, at whatever scale it is drawn.
bool inked_at(rt::Page& page, double x, double y) {
    const auto* pixel = page.pixels() + static_cast<int>(y * page.scale()) * page.stride() + static_cast<int>(x * page.scale()) * 4;
    return std::min({pixel[0], pixel[1], pixel[2]}) < 128;
}

// A drawing that Cairo cannot finish leaves the page's image and context refusing every later
// call. The page takes a new context over a copy of its picture, at its scale: what was drawn
// before stays, what is drawn after shows where it belongs, the picture no longer depends on the
// failed image's memory, and the call that failed comes back when the page is drawn again.
TEST(MemoryShort, APageWhoseDrawingFailedGoesOnDrawing) {
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << "a page at scale " << scale);
        rt::set_image_allocator(remembered_image);
        rt::OffscreenRuntime runtime(true);
        runtime.rescale_page(scale);
        runtime.filled_box(10, 10, 20, 20, 0, 0);
        // The image fails as one does when Cairo finds no memory for a drawing on it; the test
        // keeps it, to see whether the page still draws in its memory.
        cairo_surface_t* failed = cairo_surface_reference(last_image);
        cairo_surface_set_fallback_resolution(failed, 0, 0);
        ASSERT_NE(cairo_surface_status(failed), CAIRO_STATUS_SUCCESS);
        runtime.filled_box(30, 10, 40, 20, 0, 0);
        runtime.filled_box(50, 10, 60, 20, 0, 0);
        rt::set_image_allocator(nullptr);
        // The failed image's memory, given back and used for something else.
        std::memset(cairo_image_surface_get_data(failed), 0xFF,
                    static_cast<std::size_t>(cairo_image_surface_get_stride(failed)) * cairo_image_surface_get_height(failed));
        cairo_surface_destroy(failed);
        ASSERT_NE(runtime.page(), nullptr);
        rt::Page& page = *runtime.page();
        EXPECT_EQ(page.scale(), scale);
        EXPECT_TRUE(inked_at(page, 15, 15)) << "drawn before";
        EXPECT_FALSE(inked_at(page, 100, 100)) << "the white page kept";
        EXPECT_TRUE(inked_at(page, 55, 15)) << "drawn after";
        EXPECT_FALSE(inked_at(page, 55 / 2.0, 15 / 2.0)) << "drawn after, not at the logical scale";
        runtime.rescale_page(1);
        EXPECT_TRUE(inked_at(*runtime.page(), 35, 15)) << "the call that failed, drawn again";
    }
}

void no_section() {}

// A program whose font cannot be looked up: its menu's first text fails, and so does the error
// page's own text. The report goes to the terminal and the program ends with status 1.
TEST(MemoryShort, AFontLookupWithoutMemoryEndsWithItsMessageOnTheTerminal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run_with_no_font = [] {
        rt::OffscreenRuntime runtime(true);
        rt::install_runtime(&runtime);
        fw::reset_shell_globals();
        patterns_refused = true;
        const fw::ProgramSetup setup{.title = "recipra", .menu_entries = {"1　Section", "2　終了"}, .sections = {no_section}};
        std::exit(fw::run_lesson(setup));
    };
    EXPECT_EXIT(run_with_no_font(), testing::ExitedWithCode(1),
                "not enough memory to look up the font BIZ UDGothic \\[0.*\\(the page cannot show this report: not "
                "enough memory to look up the font BIZ UDGothic\\)");
}

}  // namespace
