// recipra from start-up to every section: each menu choice draws that section's aim and its
// sub-menu line; the sub-menu's last entry goes back to the main menu, entries outside the list
// ask again, and 7 ends the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/text/formula_text.h"
#include "framework/text/plain_text.h"
#include "tests/recipra/recipra_driver.h"
#include "tests/support/offscreen_fixture.h"
#include "tests/support/page_visits.h"
#include "tests/support/submenu_choices.h"

namespace {

using namespace recipra_testing;
using rt::DrawCall;
using rt::DrawKind;
using rt::DrawLog;
using testing_support::utf8;

struct AimText {
    int colour;
    float x, y;
    std::string text;
};

struct Section {
    int number;
    std::vector<AimText> aim;
    std::string submenu;
    int pages;  // entries before the last one
};

const AimText kAimHeading = {3, 44, 240, "<めあて>"};

const std::vector<Section>& sections() {
    static const std::vector<Section> all = {
        {1,
         {kAimHeading,
          {0, 76, 305, "1 面積が一定な長方形の縦と横の関係から、反比例の関係を調べよう。"},
          {0, 76, 370, "2 反比例の関係を式に表そう。"}},
         " ①P128　②性質　③Q１　④Q2　⑤問1　⑥終了",
         5},
        {2,
         {kAimHeading,
          {0, 44, 305, "1 y=ﾀa/xﾀ について、"},
          {0, 98, 365, "xの変域やaが負の数の場合を調べよう。"},
          {0, 44, 430, "2 yがxに反比例するとき、"},
          {0, 98, 480, "1組のx,yの値から、yをxの式で表そう。"}},
         "①例１　②問2　③まとめ　④説明しよう　⑤例題１　⑥問３　⑦練習問題　⑧終了",
         7},
        {3,
         {kAimHeading, {0, 76, 305, "反比例のグラフをかき、特徴を調べよう。"}},
         "①P132　②問１　③P133グラフ　④問２　⑤話しあおう　⑥a<0　⑦問3　⑧まとめ　⑨終了",
         8},
        {4,
         {kAimHeading,
          {0, 76, 305, "①　反比例を表す表・式・グラフのどこに比例定数があらわれるか考えよう。"},
          {0, 76, 370, "②　反比例のグラフから式を求めよう。"}},
         "①表から式　②表式グラフ　③グラフから式　④終了",
         3},
        {5, {}, "P136 練習問題 ①1　②2　③終了", 2},
        {6,
         {kAimHeading, {0, 76, 305, "比例の関係と反比例の関係の特徴を比べよう。"}},
         " ①表式,変化の様子　②グラフ　③終了",
         2},
    };
    return all;
}

using ProgramRun = ScriptedRun<run_recipra>;

// Each section: its aim texts in order at their places and colours, then its sub-menu line at
// (16, 666) in colour 0, with no key pause between.
TEST(RecipraSections, EachChoiceDrawsItsAimAndSubmenu) {
    for (const Section& section : sections()) {
        SCOPED_TRACE("section " + std::to_string(section.number));
        ProgramRun run(choose(std::to_string(section.number)));
        std::size_t cursor = 0;
        for (std::size_t k = 0; k < run.log.size(); ++k) {
            if (is_window_clear(run.log[k])) cursor = k + 1;
        }
        for (const AimText& text : section.aim) {
            const DrawLog expected = render_text(fw::draw_text, text.colour, text.x, text.y, text.text).calls;
            const std::size_t at = find_run(run.log, expected, cursor);
            ASSERT_NE(at, std::string::npos) << "\"" << utf8(text.text) << "\" at (" << text.x << ","
                                             << text.y << ") after the last clear\n"
                                             << dump(run.log, cursor);
            cursor = at + expected.size();
        }
        if (section.aim.empty()) {
            EXPECT_EQ(occurrences(run.log, render_text(fw::draw_text, 3, 44, 240, "<めあて>").calls), 0);
        }
        const std::size_t prompt = find_run(run.log, submenu_line(section.submenu), cursor);
        ASSERT_NE(prompt, std::string::npos) << dump(run.log, cursor);
        for (std::size_t k = cursor; k < run.log.size(); ++k) {
            EXPECT_FALSE(is_window_clear(run.log[k]))
                << "cleared after the aim: " << rt::describe(run.log[k]);
            EXPECT_FALSE(run.log[k].kind == DrawKind::FilledBox && run.log[k].x1 == 96 &&
                         run.log[k].y1 == 657)
                << "a key pause under the aim";
        }
    }
}

// The sub-menu's last entry redraws the main menu; entries outside the list (last + 1, 0, a
// negative number, an empty entry) ask again without touching the page.
TEST(RecipraSections, SubmenuRefusesOutOfRangeAndLastEntryReturns) {
    for (const Section& section : sections()) {
        SCOPED_TRACE("section " + std::to_string(section.number));
        const std::string last = std::to_string(section.pages + 1);
        ProgramRun run(choose(std::to_string(section.number)) + choose(std::to_string(section.pages + 2)) +
                       choose("0") + choose("-2") + choose("") + choose(last));
        EXPECT_EQ(occurrences(run.log, submenu_line(section.submenu)), 5);
        const std::size_t first_prompt = find_run(run.log, submenu_line(section.submenu));
        ASSERT_NE(first_prompt, std::string::npos);
        EXPECT_EQ(occurrences(run.log, main_menu_prompt()), 2) << "the menu at start-up and once more";
        EXPECT_EQ(occurrences(run.log, main_menu_prompt(), first_prompt), 1)
            << "the menu again after the last entry";
        std::size_t clears = 0;
        for (std::size_t k = first_prompt; k < run.log.size(); ++k) clears += is_window_clear(run.log[k]);
        EXPECT_EQ(clears, 1u) << "only the main menu clears the page again";
    }
}

// A typed value from 1 up to a sub-menu's last entry opens the entry of its whole part; any
// other value asks again.
TEST(RecipraSections, SubmenuOpensTheWholePartOfATypedValue) {
    expect_submenu_choices(run_recipra, {
                                            {"3", "2.5", 2},
                                            {"3", "8.5", 8},
                                            {"3", "9.5", 0},
                                            {"4", "1.5", 1},
                                            {"4", "5/2", 2},
                                            {"4", "3.99", 3},
                                            {"4", "4.5", 0},
                                            {"4", "0.5", 0},
                                            {"4", "0/0", 0},
                                            {"4", "1/0", 0},
                                            {"4", "", 0},
                                        });
}

// The main menu opens only the entries typed as whole numbers: a value inside its range that
// names no entry draws the menu again.
TEST(RecipraMenu, ValueThatNamesNoEntryDrawsTheMenuAgain) {
    for (const char* typed : {"2.5", "5/2"}) {
        SCOPED_TRACE(typed);
        ProgramRun run(choose(typed));
        EXPECT_EQ(occurrences(run.log, main_menu_prompt()), 2);
        for (const Section& section : sections()) EXPECT_EQ(occurrences(run.log, submenu_line(section.submenu)), 0);
    }
}

// Entry 7 ends the program at once: the keys typed after it are never read.
TEST(RecipraSections, SevenEndsTheProgram) {
    ProgramRun run(choose("7") + choose("1"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.runtime.keys_left(), 2u);
    EXPECT_EQ(occurrences(run.log, main_menu_prompt()), 1);
}

// Every section in turn, each left by its last entry, in one run.
TEST(RecipraSections, AllSectionsInOneRun) {
    Keys keys;
    for (const Section& section : sections()) {
        keys = keys + choose(std::to_string(section.number)) + choose(std::to_string(section.pages + 1));
    }
    ProgramRun run(keys + choose("7"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.runtime.keys_left(), 0u);
    EXPECT_EQ(occurrences(run.log, main_menu_prompt()), 7);
    for (const Section& section : sections()) EXPECT_EQ(occurrences(run.log, submenu_line(section.submenu)), 1);
}

}  // namespace
