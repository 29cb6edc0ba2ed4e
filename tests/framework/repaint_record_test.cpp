// What the runtime keeps for drawing the page again at a new size: what the page shows, not how
// long the program has stood idle, and circles painted together as one entry.
#include <gtest/gtest.h>

#include <functional>

#include "framework/globals.h"
#include "framework/runtime/offscreen_runtime.h"
#include "framework/runtime/repaint_record.h"
#include "framework/shell/answer_entry.h"
#include "framework/shell/program.h"
#include "tests/support/page_ink.h"
#include "tests/support/program_driver.h"

namespace {

// Ten hours of a window's empty key polls (about two a second) and one second's worth.
constexpr int kTenHoursOfPolls = 68400;
constexpr int kOneSecondOfPolls = 2;

void no_section() {}

// A program's main menu waiting for its number.
void wait_at_the_main_menu() {
    static const fw::ProgramSetup setup{.title = "menu", .menu_entries = {"1　Section", "2　終了"}, .sections = {no_section}};
    testing_support::run_program(setup, nullptr, dynamic_cast<rt::OffscreenRuntime&>(rt::runtime()), {"k"});
}

// The answer field of a page, answered with 1 and Enter.
void answer_a_field() {
    fw::Y5 = 1056;
    fw::Y6 = 648;
    fw::read_answer();
}

// The record after the wait has polled `idle` times in vain before each of its keys.
rt::DrawLog record_after(const std::function<void()>& wait, const testing_support::Keys& keys, int idle) {
    rt::OffscreenRuntime runtime(true);
    runtime.add_keys(keys);
    runtime.set_idle_polls(idle);
    rt::install_runtime(&runtime);
    try {
        wait();
    } catch (const fw::ProgramEnd&) {
    }
    rt::install_runtime(nullptr);
    return runtime.repaint_record();
}

// The cursor blinks at every empty poll, drawn and hidden in place: after ten hours the record
// holds the same calls as after a second, so a resize costs what it did.
TEST(RepaintRecord, TenHoursOfIdlePollsKeepTheRecordOfOneSecond) {
    const struct {
        const char* where;
        std::function<void()> wait;
        testing_support::Keys keys;
    } waits[] = {
        {"main menu", wait_at_the_main_menu, {"k"}},
        {"answer field", answer_a_field, {"1", rt::kEnterKey}},
    };
    for (const auto& wait : waits) {
        SCOPED_TRACE(wait.where);
        const rt::DrawLog second = record_after(wait.wait, wait.keys, kOneSecondOfPolls);
        const rt::DrawLog hours = record_after(wait.wait, wait.keys, kTenHoursOfPolls);
        ASSERT_EQ(hours.size(), second.size());
        for (std::size_t k = 0; k < hours.size(); ++k) {
            EXPECT_TRUE(testing_support::same_drawing(hours[k], second[k]))
                << rt::describe(hours[k]) << " / " << rt::describe(second[k]);
        }
    }
}

// A run of circles of one kind, as a curve draws its dots, is one entry; a call of another
// kind ends the run.
TEST(RepaintRecord, CirclesOfOneKindInARowAreOneEntry) {
    rt::OffscreenRuntime runtime(true);
    runtime.set_draw_width(3);
    for (int k = 0; k < 500; ++k) runtime.circle(100 + 0.5f * k, 300, 1, 5, 1, false);
    runtime.line(0, 0, 10, 10, 0);
    runtime.circle(400, 400, 1, 5, 1, false);
    runtime.circle(410, 400, 1, 6, 1, false);
    runtime.circle(420, 400, 8, 7, 1, true, 13);
    const rt::DrawLog& record = runtime.repaint_record();
    ASSERT_EQ(record.size(), 5u) << testing_support::dump(record);
    EXPECT_EQ(record[0].kind, rt::DrawKind::Circles);
    EXPECT_EQ(record[0].points.size(), 500u);
    EXPECT_EQ(record[1].kind, rt::DrawKind::Line);
    EXPECT_EQ(record[2].kind, rt::DrawKind::Circle) << "another colour is another run";
    EXPECT_EQ(record[3].kind, rt::DrawKind::Circle);
    EXPECT_EQ(record[4].fill, 13) << "a circle filled in another colour is painted alone";
}

// A filled box hides what lies wholly inside it and every earlier box of its shape; what reaches
// out of it stays.
TEST(RepaintRecord, AFilledBoxDropsWhatItHides) {
    rt::OffscreenRuntime runtime(true);
    runtime.text(100, 100, "A", 1, 1, 0);           // inside the erase
    runtime.line(50, 300, 400, 300, 1);             // reaches out of it
    runtime.filled_box(600, 600, 700, 700, 3, 13);  // a cell, filled again below
    runtime.text(900, 100, "B", 1, 1, 0);
    runtime.filled_box(80, 80, 300, 500, 15, 15);   // the erase
    runtime.filled_box(600, 600, 700, 700, 3, 13);
    const rt::DrawLog& record = runtime.repaint_record();
    ASSERT_EQ(record.size(), 4u) << testing_support::dump(record);
    EXPECT_EQ(record[0].kind, rt::DrawKind::Line);
    EXPECT_EQ(record[1].text, "B");
    EXPECT_EQ(record[2].x1, 80);
    EXPECT_EQ(record[3].x1, 600);
}

// A white erase of the whole page starts the record again and is not kept: a page drawn again
// starts white. An erase in another colour is kept.
TEST(RepaintRecord, AWhitePageWideEraseStartsItEmpty) {
    rt::OffscreenRuntime runtime(true);
    runtime.line(0, 0, 10, 10, 0);
    runtime.filled_box(0, 0, 1760, 1800, 15, 15);
    EXPECT_TRUE(runtime.repaint_record().empty());
    runtime.filled_box(0, 0, 1440, 900, 15, 10);
    ASSERT_EQ(runtime.repaint_record().size(), 1u);
    EXPECT_EQ(runtime.repaint_record()[0].fill, 10);
}

// The record's bound is 200,000 calls that neither hide nor repeat one another: one more and it
// gives them all up, and it stays given up, whatever is erased, until an erase of the whole page.
TEST(RepaintRecord, PastItsBoundItIsIncompleteUntilAPageWideErase) {
    const auto dash = [](int k) {
        const float x = static_cast<float>(100 + k % 1000), y = static_cast<float>(100 + k / 1000 * 3);
        return rt::DrawCall{.kind = rt::DrawKind::Line, .x1 = x, .y1 = y, .x2 = x + 1, .y2 = y};
    };
    const auto erase = [](float x1, float y1, float x2, float y2) {
        return rt::DrawCall{.kind = rt::DrawKind::FilledBox, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2,
                            .colour = 15, .fill = 15, .filled = true};
    };
    rt::RepaintRecord record;
    for (int k = 0; k < 200000; ++k) record.keep(dash(k));
    EXPECT_TRUE(record.complete());
    EXPECT_EQ(record.calls().size(), 200000u);
    record.keep(dash(200000));
    EXPECT_FALSE(record.complete());
    EXPECT_TRUE(record.calls().empty()) << "its memory given back";
    record.keep(erase(50, 50, 1200, 800));
    EXPECT_FALSE(record.complete()) << "an erase of part of the page";
    record.keep(erase(0, 0, rt::kPageWidth, rt::kPageHeight));
    EXPECT_TRUE(record.complete());
    record.keep(dash(0));
    EXPECT_EQ(record.calls().size(), 1u);
}

// Lines drawn with a thick pen along each edge of a coloured box, `inset` pixels inside it, and
// then the box with a thin one. The box's left and top edges lie between the device pixels of a
// window a tenth of the page's size.
void lines_inside_a_box(rt::Runtime& runtime, float inset) {
    const float left = 404, top = 304, right = 704, bottom = 604;
    runtime.set_draw_width(3);
    runtime.line(left + inset, top + 40, left + inset, bottom - 40, 0);
    runtime.line(right - inset, top + 40, right - inset, bottom - 40, 0);
    runtime.line(left + 40, top + inset, right - 40, top + inset, 0);
    runtime.line(left + 40, bottom - inset, right - 40, bottom - inset, 0);
    runtime.set_draw_width(1);
    runtime.filled_box(left, top, right, bottom, 3, 13);
}

// A page drawn again from its record at a window's scale is the page drawn there fresh, to the
// last bit: a call that a filled box hides at the page's own scale may still reach a pixel that
// the box leaves at a small window's, and a text drawn over another one does not take its place.
TEST(RepaintRecord, APageDrawnAgainIsThePageDrawnFresh) {
    const struct {
        const char* picture;
        std::function<void(rt::Runtime&)> draw;
    } pictures[] = {
        {"lines 1 px inside a box", [](rt::Runtime& r) { lines_inside_a_box(r, 1); }},
        {"lines 4 px inside a box", [](rt::Runtime& r) { lines_inside_a_box(r, 4); }},
        {"lines 8 px inside a box", [](rt::Runtime& r) { lines_inside_a_box(r, 8); }},
        {"another text at the same place",
         [](rt::Runtime& r) {
             r.text(100, 100, "AB", 1, 1, 0);
             r.text(100, 100, "xy", 1, 1, 4);
         }},
    };
    for (const auto& picture : pictures) {
        for (const int percent : {100, 10}) {
            SCOPED_TRACE(testing::Message() << picture.picture << " at " << percent << "% of the page's size");
            const double scale = percent / 100.0;
            rt::OffscreenRuntime runtime(true);
            rt::DrawLog log;
            runtime.attach_log(&log);
            picture.draw(runtime);
            runtime.rescale_page(scale);
            const testing_support::PageDifference difference =
                testing_support::page_difference(*runtime.page(), *testing_support::painted_page(log, scale));
            EXPECT_EQ(difference.largest, 0) << difference;
        }
    }
}

}  // namespace
