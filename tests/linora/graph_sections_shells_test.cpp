// Sections 3 to 6 of linora entered from the main menu: each section's aim screen (section 3
// clears the window first, section 6 has none), its sub-menu line at once, entries outside the
// list asking again over the unchanged page, and the last entry going back to the main menu,
// from where the section shows its aim again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/text/formula_text.h"
#include "framework/text/plain_text.h"
#include "tests/linora/page_checks.h"
#include "tests/support/offscreen_fixture.h"

namespace {

using namespace linora_pages;

struct AimText {
    int colour;
    float x, y;
    std::string text;
};

struct Section {
    std::string number;
    std::vector<AimText> aim;
    std::string submenu;
    int pages;
    int window_clears;  // after the menu's own
};

const std::vector<Section>& sections() {
    static const std::vector<Section> all = {
        {"3",
         {{3, 44, 240, "<めあて>"}, {0, 44, 305, "点の位置を、xとyの値の組で表そう。"}},
         kCoordinatesMenu,
         3,
         1},
        {"4",
         {{3, 44, 240, "<めあて>"}, {0, 76, 305, "比例のグラフをかき、特徴を調べよう。"}},
         kGraphMenu,
         8,
         0},
        {"5",
         {{3, 44, 240, "<めあて>"},
          {0, 76, 305, "比例を表す表・式・グラフのどこに比例定数があらわれるか考えよう。"}},
         kTableFormulaGraphMenu,
         3,
         0},
        {"6", {}, kExercisesMenu, 2, 0},
    };
    return all;
}

bool is_window_clear(const DrawCall& call) {
    return same_drawing(call, filled_box_call(0, 0, 1760, 1800, 15, 15));
}

std::size_t menu_prompt_at(const DrawLog& log, std::size_t from = 0) {
    return find_run(log, render_text(fw::draw_plain_text, 0, 1056 - 240, 648, "番号を入力して下さい。").calls,
                    from);
}

TEST(GraphSectionShells, AimThenSubmenu) {
    for (const Section& section : sections()) {
        SCOPED_TRACE("section " + section.number);
        ProgramRun run(choose(section.number));
        const std::size_t menu = menu_prompt_at(run.log);
        ASSERT_NE(menu, std::string::npos);
        std::size_t cursor = menu;
        int clears = 0;
        for (std::size_t k = menu; k < run.log.size(); ++k) clears += is_window_clear(run.log[k]);
        EXPECT_EQ(clears, 1 + section.window_clears);
        for (const AimText& text : section.aim) {
            cursor = find_run(
                run.log, render_text(fw::draw_text, text.colour, text.x, text.y, text.text).calls, cursor);
            ASSERT_NE(cursor, std::string::npos) << testing_support::utf8(text.text) << "\n"
                                                 << dump(run.log, menu);
        }
        const std::vector<std::size_t> prompts = submenu_prompts(run.log, section.submenu);
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_GT(prompts.front(), cursor);
        for (std::size_t k = cursor; k < run.log.size(); ++k) EXPECT_FALSE(is_key_pause_box(run.log[k]));
    }
}

// Entries outside the list ask again with nothing drawn above the bottom strip; the last entry
// returns to the main menu, and entering again shows the aim again.
TEST(GraphSectionShells, OutOfRangeAsksAgainAndLastLeaves) {
    for (const Section& section : sections()) {
        SCOPED_TRACE("section " + section.number);
        const int last = section.pages + 1;
        ProgramRun run(choose(section.number) + choices({std::to_string(last + 1), "0", "-1", "", "0/0",
                                                         std::to_string(last), section.number}));
        const std::vector<std::size_t> prompts = submenu_prompts(run.log, section.submenu);
        ASSERT_EQ(prompts.size(), 7u);
        for (std::size_t k = prompts.front(); k < prompts[5]; ++k) {
            const DrawCall& call = run.log[k];
            const bool in_bottom_strip = call.y1 >= 639 || call.kind == DrawKind::Pause;
            ASSERT_TRUE(in_bottom_strip) << "drawn above the bottom strip: " << rt::describe(call);
        }
        EXPECT_NE(menu_prompt_at(run.log, prompts[5]), std::string::npos) << "the menu after the last entry";
        if (!section.aim.empty()) {
            const AimText& heading = section.aim.front();
            const DrawLog aim =
                render_text(fw::draw_text, heading.colour, heading.x, heading.y, heading.text).calls;
            EXPECT_NE(find_run(run.log, aim, prompts[5]), std::string::npos) << "the aim again on re-entry";
        }
    }
}

// All four sections and every page of them in one run, then 7 ends the program.
TEST(GraphSectionShells, EveryPageInOneRun) {
    const Keys keys = choose("3") + choose("1") + repeat(kAnyKey, 12) + choose("2") + Keys{kAnyKey} +
                      choose("1") + Keys{kAnyKey} + choose("1") + Keys{kAnyKey} + choose("3") +
                      repeat(kAnyKey, 3) + choose("4") + choose("4") + choose("8") + choose("9") +
                      choose("5") + choose("3") + repeat(kAnyKey, 6) + choose("1") + Keys{kAnyKey} +
                      choose("4") + choose("6") + choose("1") + Keys{kAnyKey} + choose("3") + choose("7");
    ProgramRun run(keys);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.runtime.keys_left(), 0u);
}

}  // namespace
