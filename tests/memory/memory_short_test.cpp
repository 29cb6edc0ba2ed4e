// Memory that runs out while a lesson draws: the page goes on showing what is drawn, and what
// cannot go on ends with its message, never with a crash.
#include <cairo-ft.h>
#include <cairo.h>
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>

#include "framework/globals.h"
#include "framework/runtime/offscreen_runtime.h"
#include "framework/runtime/page.h"
#include "framework/runtime/text_encoding.h"
#include "framework/shell/program.h"
#include "tests/memory/refused_allocations.h"
#include "tests/support/page_ink.h"

using testing_support::painted_page;
using testing_support::RefusedAllocations;
using testing_support::smoothed_difference;

// Font lookups with no memory left: while a step of them is refused, fontconfig answers it as it
// does when its allocation fails (a null pattern, or false), and Cairo gives a font face that has
// failed.
namespace {
enum class FontStep { None, PatternCreate, NameParse, AddString, Substitute, Match, CairoFace, Every };
FontStep refused_step = FontStep::None;

bool refused(FontStep step) { return refused_step == step || refused_step == FontStep::Every; }

template <typename Function>
Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" FcPattern* FcPatternCreate() {
    static const auto create = real<FcPattern* (*)()>("FcPatternCreate");
    return refused(FontStep::PatternCreate) ? nullptr : create();
}

extern "C" FcPattern* FcNameParse(const FcChar8* name) {
    static const auto parse = real<FcPattern* (*)(const FcChar8*)>("FcNameParse");
    return refused(FontStep::NameParse) ? nullptr : parse(name);
}

extern "C" FcBool FcPatternAddString(FcPattern* pattern, const char* object, const FcChar8* text) {
    static const auto add = real<FcBool (*)(FcPattern*, const char*, const FcChar8*)>("FcPatternAddString");
    return refused(FontStep::AddString) ? FcFalse : add(pattern, object, text);
}

extern "C" FcBool FcConfigSubstitute(FcConfig* config, FcPattern* pattern, FcMatchKind kind) {
    static const auto substitute = real<FcBool (*)(FcConfig*, FcPattern*, FcMatchKind)>("FcConfigSubstitute");
    return refused(FontStep::Substitute) ? FcFalse : substitute(config, pattern, kind);
}

extern "C" FcPattern* FcFontMatch(FcConfig* config, FcPattern* pattern, FcResult* result) {
    static const auto match = real<FcPattern* (*)(FcConfig*, FcPattern*, FcResult*)>("FcFontMatch");
    return refused(FontStep::Match) ? nullptr : match(config, pattern, result);
}

extern "C" cairo_font_face_t* cairo_ft_font_face_create_for_ft_face(FT_Face face, int load_flags) {
    static const auto create = real<cairo_font_face_t* (*)(FT_Face, int)>("cairo_ft_font_face_create_for_ft_face");
    // A family that is no pointer gives a face that has failed, as one without memory has.
    return refused(FontStep::CairoFace) ? cairo_toy_font_face_create(nullptr, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL)
                                        : create(face, load_flags);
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

// From here on, in a process of its own, every request of operator new fails.
void refuse_everything() { static const RefusedAllocations refused(1); }

// Runs a program on a new offscreen runtime, the menu entry given chosen first, and ends this
// process with its status: for a death test, whose process of its own has opened no font yet.
[[noreturn]] void exit_with_run(const fw::ProgramSetup& setup, const std::string& entry = "") {
    rt::OffscreenRuntime runtime(true);
    rt::install_runtime(&runtime);
    fw::reset_shell_globals();
    if (!entry.empty()) {
        runtime.type(entry);
        runtime.add_keys({rt::kEnterKey});
    }
    std::exit(fw::run_lesson(setup));
}

const fw::ProgramSetup kOneSectionProgram{.title = "recipra", .menu_entries = {"1　Section", "2　終了"}, .sections = {no_section}};

// A program whose font cannot be looked up, or opened: the menu's first text fails, and so does the
// error page's own text. The report goes to the terminal and the program ends with status 1. Each
// runs in a process of its own, whose first text is the first to look up a font.
TEST(MemoryShort, AFontLookupWithoutMemoryEndsWithItsMessageOnTheTerminal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        FontStep step;
        const char* failure;
    } refusals[] = {
        {FontStep::PatternCreate, "not enough memory to look up the font BIZ UDGothic"},
        {FontStep::AddString, "not enough memory to look up the font BIZ UDGothic"},
        {FontStep::Substitute, "not enough memory to look up the font BIZ UDGothic"},
        {FontStep::CairoFace, "cannot use the font BIZ UDGothic: "},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.failure);
        const auto run_with_no_font = [&refusal] {
            refused_step = refusal.step;
            exit_with_run(kOneSectionProgram);
        };
        EXPECT_EXIT(run_with_no_font(), testing::ExitedWithCode(1),
                    std::string(refusal.failure) + ".* \\[0.*\\(the page cannot show this report: " + refusal.failure);
    }
}

// A start whose check of the fonts cannot look them up says so and ends with status 1, before it
// looks for a display.
TEST(MemoryShort, AStartThatCannotLookUpTheFontsEndsWithStatus1) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto start_with_no_font = [] {
        refused_step = FontStep::NameParse;
        std::exit(fw::run_program(kOneSectionProgram));
    };
    EXPECT_EXIT(start_with_no_font(), testing::ExitedWithCode(1),
                "^cannot start: not enough memory to look up the font BIZ UDGothic\n$");
}

// The error page, drawn in the pen of the moment something failed, needs no font lookup: with every
// lookup refused after the program's first text, it shows its report in a face that no text has
// used yet, and waits for the close.
TEST(MemoryShort, TheErrorPageDrawsWithEveryFontLookupRefused) {
    rt::OffscreenRuntime runtime(true);
    rt::install_runtime(&runtime);
    fw::reset_shell_globals();
    runtime.text(100, 50, "x", 1, 1, 0);  // the program's first text, at its start
    runtime.set_font_bold(true);
    refused_step = FontStep::Every;
    int status = -1;
    try {
        fw::error_handler(fw::RuntimeError{.line = 10, .code = fw::kDivisionByZero});
    } catch (const fw::ProgramEnd& end) {
        status = end.status;
    }
    refused_step = FontStep::None;
    rt::install_runtime(nullptr);
    EXPECT_EQ(status, 0) << "the page waited for the close";
    ASSERT_NE(runtime.page(), nullptr);
    rt::Page& page = *runtime.page();
    int lit = 0;  // pixels of the report's row lit by its colour 13, a light yellow on black
    for (int y = 432; y < 470; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(page.pixels() + y * page.stride());
        lit += static_cast<int>(std::count_if(row + 288, row + rt::kPageWidth,
                                              [](std::uint32_t pixel) { return (pixel >> 16 & 0xFF) > 0x80; }));
    }
    EXPECT_GT(lit, 1000) << "the report drawn at (288, 432)";
}

// An error page whose drawing meets no memory (here the test's own draw log, which cannot grow)
// leaves its report on the terminal and ends the program with status 1.
TEST(MemoryShort, AnErrorPageThatCannotDrawLeavesItsReportOnTheTerminal) {
    rt::OffscreenRuntime runtime(true);
    rt::install_runtime(&runtime);
    fw::reset_shell_globals();
    rt::DrawLog log(100);
    log.shrink_to_fit();  // full: the next call needs more than the 4 KB it holds
    runtime.attach_log(&log);
    int status = -1;
    testing::internal::CaptureStderr();
    {
        const RefusedAllocations refused(4096);
        try {
            fw::error_handler(fw::RuntimeError{.line = 10, .code = fw::kDivisionByZero});
        } catch (const fw::ProgramEnd& end) {
            status = end.status;
        }
    }
    const std::string said = testing::internal::GetCapturedStderr();
    rt::install_runtime(nullptr);
    EXPECT_EQ(status, 1);
    const std::string report = rt::cp932_to_utf8("エラーが発生しました。マウスで×をクリックして下さい。");
    EXPECT_NE(said.find(report + " (the page cannot show this report: std::bad_alloc)"), std::string::npos) << said;
}

// Memory that runs out before the error page can even put its report together: one line on the
// terminal, and status 1, never an exception that ends the program unannounced.
TEST(MemoryShort, AnErrorPageWithNoMemoryAtAllEndsWithStatus1) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* failure;
        fw::Routine section;
    } failures[] = {
        {"a run-time error", [] { refuse_everything(); fw::raise_error(fw::kDivisionByZero); }},
        {"memory running out in the lesson", [] { refuse_everything(); throw std::bad_alloc(); }},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.failure);
        const auto fail_with_no_memory = [&failure] {
            exit_with_run({.title = "recipra", .menu_entries = {"1　Section", "2　終了"}, .sections = {failure.section}}, "1");
        };
        EXPECT_EXIT(fail_with_no_memory(), testing::ExitedWithCode(1), "std::bad_alloc");
    }
}

}  // namespace
