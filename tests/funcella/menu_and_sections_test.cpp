// funcella from start-up: the main menu's entries and which typed answers open which section,
// redraw the menu or end the program; each section's aim screen and sub-menu.
#include <gtest/gtest.h>

#include "framework/text/formula_text.h"
#include "framework/text/plain_text.h"
#include "tests/funcella/funcella_driver.h"
#include "tests/support/offscreen_fixture.h"
#include "tests/support/submenu_choices.h"

namespace {

using namespace funcella_testing;
using rt::DrawCall;
using rt::DrawKind;
using rt::DrawLog;

bool is_window_clear(const DrawCall& call) {
    return call.kind == DrawKind::FilledBox && call.x1 == 0 && call.y1 == 0 && call.x2 == 1760 &&
           call.y2 == 1800 && call.fill == 15;
}

const std::string* kSubmenus[] = {&kSubmenu1, &kSubmenu2, &kSubmenu3};

// The menu: its title and five entries at x 44, y 120 to 360, colours 13 and 15 alternating.
TEST(FuncellaMenu, DrawsTitleAndFiveEntries) {
    ProgramRun run({});
    const struct {
        int colour;
        float x, y;
        std::string text;
    } expected[] = {
        {15, 264, 30, "＜funcella　メニュー＞"}, {13, 44, 120, "1　小物入れ・関数定義"},
        {15, 44, 180, "2　表・グラフ・式"},      {13, 44, 240, "3　変域"},
        {15, 44, 300, "4　"},                    {13, 44, 360, "5　終了"},
    };
    std::size_t cursor = 0;
    for (const auto& text : expected) {
        const DrawLog calls = render_text(fw::draw_text, text.colour, text.x, text.y, text.text).calls;
        const std::size_t at = find_run(run.log, calls, cursor);
        ASSERT_NE(at, std::string::npos) << utf8(text.text) << "\n" << dump(run.log);
        cursor = at + calls.size();
    }
    EXPECT_NE(find_run(run.log, main_menu_prompt(), cursor), std::string::npos);
}

// What each typed answer does: the section it opens (by its sub-menu line), a redrawn menu, or
// the end of the program. The range test reads the value, the choice the text's leading number.
TEST(FuncellaMenu, TypedAnswersOpenRedrawOrEnd) {
    enum Outcome { Redraw, End };
    const struct {
        std::string typed;
        int section;  // 0: none
        Outcome otherwise;
    } cases[] = {
        {"1", 1, Redraw},     {"2", 2, Redraw},    {"3", 3, Redraw},    {"2/2", 2, Redraw},
        {"3.0", 3, Redraw},   {"4", 0, Redraw},    {"0", 0, Redraw},    {"6", 0, Redraw},
        {"", 0, Redraw},      {"-1", 0, Redraw},   {"8/2", 0, Redraw},  {"4.6", 0, Redraw},
        {"-4/-1", 0, Redraw}, {"1.6", 0, Redraw},  {"0/0", 0, Redraw},  {"1/0", 0, Redraw},
        {"2.5", 0, Redraw},   {"5", 0, End},       {"10/2", 0, End},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("typed \"" + c.typed + "\"");
        ProgramRun run(choose(c.typed));
        for (int s = 1; s <= 3; ++s) {
            EXPECT_EQ(occurrences(run.log, submenu_line(*kSubmenus[s - 1])), s == c.section ? 1 : 0)
                << "section " << s;
        }
        if (c.section > 0) continue;
        if (c.otherwise == End) {
            EXPECT_EQ(occurrences(run.log, main_menu_prompt()), 1);
            EXPECT_EQ(run.runtime.keys_left(), 0u);
        } else {
            EXPECT_EQ(occurrences(run.log, main_menu_prompt()), 2) << "the menu drawn again";
        }
    }
}

// 5 ends the program at once: nothing typed after it is read.
TEST(FuncellaMenu, FiveEndsAtOnce) {
    ProgramRun run(choose("5") + choose("1"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.runtime.keys_left(), 2u);
}

// Entry 4 clears the window white and draws the whole menu again.
TEST(FuncellaMenu, FourClearsAndRedrawsTheMenu) {
    ProgramRun run(choose("4"));
    const std::size_t second = find_run(run.log, main_menu_prompt(), find_run(run.log, main_menu_prompt()) + 1);
    ASSERT_NE(second, std::string::npos);
    int clears = 0;
    for (std::size_t k = find_run(run.log, main_menu_prompt()); k < second; ++k) clears += is_window_clear(run.log[k]);
    EXPECT_EQ(clears, 2) << "the clear before the dispatch and the menu's own";
}

struct AimText {
    int colour;
    float x, y;
    std::string text;
};

// Each section's aim screen, drawn on a cleared window, then its sub-menu without a pause.
TEST(FuncellaSections, AimScreenThenSubmenu) {
    const std::vector<std::vector<AimText>> aims = {
        {{3, 44, 240, "<めあて>"}, {0, 44, 305, "変数と関数の意味を理解しよう。"}},
        {{3, 44, 240, "<めあて>"},
         {0, 44, 305, "1 表やグラフで関数のようすを調べよう。"},
         {0, 44, 370, "2 xとyの関係を式に表そう。"}},
        {{3, 44, 240, "<めあて>"}, {0, 44, 305, "変域の表し方を知り、不等号を使って変域を表そう。"}},
    };
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE("section " + std::to_string(s));
        ProgramRun run(choose(std::to_string(s)));
        std::size_t cursor = 0;
        for (std::size_t k = 0; k < run.log.size(); ++k) {
            if (is_window_clear(run.log[k])) cursor = k + 1;
        }
        for (const AimText& text : aims[static_cast<std::size_t>(s - 1)]) {
            const DrawLog calls = render_text(fw::draw_text, text.colour, text.x, text.y, text.text).calls;
            const std::size_t at = find_run(run.log, calls, cursor);
            ASSERT_NE(at, std::string::npos) << utf8(text.text) << "\n" << dump(run.log, cursor);
            cursor = at + calls.size();
        }
        EXPECT_NE(find_run(run.log, submenu_line(*kSubmenus[s - 1]), cursor), std::string::npos);
        for (std::size_t k = cursor; k < run.log.size(); ++k) EXPECT_FALSE(is_key_pause_box(run.log[k]));
    }
}

// A choice outside the sub-menu (one past its end, 0, negative, empty, half past its end) asks
// again without clearing; its last entry brings the menu back, and the section's aim shows
// again when it is entered anew.
TEST(FuncellaSections, SubmenuAsksAgainAndLastEntryReturns) {
    const int last_entry[] = {5, 5, 4};
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE("section " + std::to_string(s));
        const std::string last = std::to_string(last_entry[s - 1]);
        ProgramRun run(choose(std::to_string(s)) + choose(std::to_string(last_entry[s - 1] + 1)) + choose("0") +
                       choose("-2") + choose("") + choose(last + ".5") + choose(last) + choose(std::to_string(s)));
        const DrawLog prompt = submenu_line(*kSubmenus[s - 1]);
        EXPECT_EQ(occurrences(run.log, prompt), 7);
        const std::size_t first = find_run(run.log, prompt);
        const std::size_t menu_again = find_run(run.log, main_menu_prompt(), first);
        ASSERT_NE(menu_again, std::string::npos);
        int clears = 0;
        for (std::size_t k = first; k < menu_again; ++k) clears += is_window_clear(run.log[k]);
        EXPECT_EQ(clears, 1) << "only the menu's own clear";
        EXPECT_EQ(occurrences(run.log, render_text(fw::draw_text, 3, 44, 240, "<めあて>").calls), 2);
    }
}

// A typed value from 1 up to a sub-menu's last entry opens the entry of its whole part; any
// other value asks again.
TEST(FuncellaSections, SubmenuOpensTheWholePartOfATypedValue) {
    expect_submenu_choices(run_funcella, {
                                             {"1", "1.5", 1},
                                             {"1", "5/2", 2},
                                             {"1", "4.5", 4},
                                             {"1", "5.5", 0},
                                             {"1", "0/0", 0},
                                             {"1", "1/0", 0},
                                             {"1", "", 0},
                                             {"3", "2.5", 2},
                                             {"3", "3.99", 3},
                                             {"3", "4.5", 0},
                                         });
}

}  // namespace
