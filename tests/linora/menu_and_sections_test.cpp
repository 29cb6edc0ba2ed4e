// linora from start-up: its main menu, what start-up leaves for the pages, the dispatch on the
// typed choice, and each section's aim screen and sub-menu.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/figures/figure_globals.h"
#include "framework/globals.h"
#include "framework/text/formula_text.h"
#include "framework/text/plain_text.h"
#include "lessons/linora/linora_globals.h"
#include "tests/linora/linora_driver.h"
#include "tests/support/page_visits.h"
#include "tests/support/offscreen_fixture.h"
#include "tests/support/submenu_choices.h"

namespace {

using namespace linora_testing;
using rt::DrawCall;
using rt::DrawKind;
using rt::DrawLog;
using testing_support::utf8;

struct PlacedText {
    int colour;
    float x, y;
    std::string text;
};

// Checks that the texts stand in the log in this order from `from`; returns the index after
// the last one.
std::size_t expect_texts_in_order(const DrawLog& log, const std::vector<PlacedText>& texts, std::size_t from) {
    for (const PlacedText& text : texts) {
        const DrawLog expected = render_text(fw::draw_text, text.colour, text.x, text.y, text.text).calls;
        const std::size_t at = find_run(log, expected, from);
        EXPECT_NE(at, std::string::npos) << "\"" << utf8(text.text) << "\" in colour " << text.colour << " at ("
                                         << text.x << "," << text.y << ")\n"
                                         << dump(log, from);
        if (at == std::string::npos) return from;
        from = at + expected.size();
    }
    return from;
}

// The menu: both white boxes, the green panel outlined in white, the title and the seven
// entries alternating 13 and 15 at x 44 from y 120 in steps of 60, then the prompt.
TEST(LinoraMenu, StartUpDrawsTheMenu) {
    ProgramRun run({});
    const auto& log = run.log;
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(rt::describe(log[0]), rt::describe(DrawCall{.kind = DrawKind::FilledBox,
                                                          .x1 = 0,
                                                          .y1 = 54,
                                                          .x2 = 1440,
                                                          .y2 = 900,
                                                          .colour = 15,
                                                          .fill = 15,
                                                          .pen = log[0].pen}));
    EXPECT_TRUE(is_window_clear(log[1]));
    EXPECT_EQ(log[1].x2, 1760);
    EXPECT_EQ(log[1].y2, 1800);
    EXPECT_EQ(std::vector<float>({log[2].x1, log[2].y1, log[2].x2, log[2].y2}),
              std::vector<float>({22, 10, 1342, 610}));
    EXPECT_EQ(log[2].colour, 15);
    EXPECT_EQ(log[2].fill, 10);
    EXPECT_EQ(log[2].pen.width, 3);
    const std::vector<PlacedText> menu = {
        {15, 264, 30, "＜linora　メニュー＞"}, {13, 44, 120, "1　比例(定義・a>0)"},
        {15, 44, 180, "2　比例(a<0・a求め)"},  {13, 44, 240, "3　座標"},
        {15, 44, 300, "4　比例のグラフ"},      {13, 44, 360, "5　比例の表・式・グラフ"},
        {15, 44, 420, "6　練習問題"},          {13, 44, 480, "7　終了"},
    };
    const std::size_t after = expect_texts_in_order(log, menu, 3);
    EXPECT_NE(find_run(log, main_menu_prompt(), after), std::string::npos);
}

// What start-up leaves for the pages of every section.
TEST(LinoraMenu, StartUpState) {
    ProgramRun run({});
    EXPECT_EQ(fw::II1_s, "linora");
    EXPECT_EQ(fw::YMOTO, 0) << "the menu's prompt was the last text";
    EXPECT_EQ(fw::Y5, 1056);
    EXPECT_EQ(fw::Y6, 648);
    EXPECT_EQ(linora::GY4, 23);
    EXPECT_EQ(linora::ZY1, 0);
    EXPECT_EQ(fw::TITLE_s.upper(), 40);
    EXPECT_EQ(fw::F.upper(), 40);
    EXPECT_EQ(fw::A1_s.upper(), 80);
    EXPECT_EQ(fw::T.upper(), 80);
    EXPECT_EQ(fw::GY5.upper(), 50);
    EXPECT_EQ(fw::t0014.upper(), 50);
    EXPECT_EQ(fw::X_s.upper(), 40);
    EXPECT_EQ(fw::GX3.upper(), 40) << "the lesson's LT2()";
    EXPECT_EQ(fw::GY3.upper(), 40) << "the lesson's B2()";
    EXPECT_EQ(fw::U_s_arr.upper(), 20);
    EXPECT_EQ(fw::V_s.upper(), 20);
}

// The end test and the range test read the typed value: 7 and 14/2 end the program at once;
// 0, 8, a negative number, an empty entry, 16/2 and 0/0 draw the whole menu again, and so does
// 2.5, whose value passes the range test but names no entry.
TEST(LinoraMenu, EndAndRangeTests) {
    for (const char* end : {"7", "14/2", "7.0"}) {
        ProgramRun run(choose(end) + choose("1"));
        EXPECT_EQ(run.status, 0) << end;
        EXPECT_EQ(run.runtime.keys_left(), 2u) << end << ": nothing read after it";
    }
    ProgramRun run(choices({"0", "8", "-3", "", "16/2", "0/0", "2.5", "7"}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.runtime.keys_left(), 0u);
    EXPECT_EQ(occurrences(run.log, main_menu_prompt()), 8);
    EXPECT_EQ(occurrences(run.log, render_text(fw::draw_text, 15, 264, 30, "＜linora　メニュー＞").calls), 8);
}

struct Section {
    int number;
    bool clears_before_aim;
    std::vector<PlacedText> aim;
    std::string submenu;
    int pages;
};

const std::vector<Section>& sections() {
    static const std::vector<Section> all = {
        {1,
         false,
         {{3, 44, 240, "<めあて>"},
          {0, 76, 305, "1 線香の燃えた時間と長さから、比例の関係を調べよう。"},
          {0, 76, 370, "2 比例の関係を式に表そう。"}},
         " ①P117　②定義　③Q1　④Q2　⑤問１　⑥終了",
         5},
        {2,
         true,
         {{3, 44, 240, "<めあて>"},
          {0, 44, 305, "1 y=ax について、"},
          {0, 98, 355, "xの変域やaが負の数の場合を調べよう。"},
          {0, 44, 420, "2 yがxに比例するとき、"},
          {0, 98, 470, "1組のx,yの値から、yをxの式で表そう。"}},
         "①例1　②問2　③まとめ　④説明しよう　⑤例題１　⑥問３　⑦練習問題　⑧終了",
         7},
    };
    return all;
}

// A section entered from the menu: the whole window cleared, the aim texts (section 2 clears
// once more first), then at once the sub-menu line at (16, 666); the aim layout left behind.
TEST(LinoraSections, AimScreenAndSubmenu) {
    for (const Section& section : sections()) {
        SCOPED_TRACE("section " + std::to_string(section.number));
        ProgramRun run(choose(std::to_string(section.number)));
        std::size_t menu_end = find_run(run.log, main_menu_prompt());
        ASSERT_NE(menu_end, std::string::npos);
        std::size_t clears = 0;
        std::size_t cursor = menu_end;
        for (std::size_t k = menu_end; k < run.log.size(); ++k) {
            if (is_window_clear(run.log[k])) {
                ++clears;
                cursor = k + 1;
            }
        }
        EXPECT_EQ(clears, section.clears_before_aim ? 2u : 1u);
        cursor = expect_texts_in_order(run.log, section.aim, cursor);
        const DrawLog submenu = render_text(fw::draw_plain_text, 0, 16, 666, section.submenu).calls;
        EXPECT_NE(find_run(run.log, submenu, cursor), std::string::npos) << dump(run.log, cursor);
        EXPECT_EQ(fw::B1, 44);
        EXPECT_EQ(fw::B2, section.aim.back().y);
    }
}

// Out-of-range choices ask again (last + 1, 0, a negative number, an empty entry, 0/0, a
// fraction beyond the list); the last entry, also typed as a fraction, redraws the menu.
TEST(LinoraSections, SubmenuRangeAndReturn) {
    for (const Section& section : sections()) {
        SCOPED_TRACE("section " + std::to_string(section.number));
        const int last = section.pages + 1;
        const DrawLog submenu = render_text(fw::draw_plain_text, 0, 16, 666, section.submenu).calls;
        ProgramRun run(choose(std::to_string(section.number)) +
                       choices({std::to_string(last + 1), "0", "-2", "", "0/0", std::to_string(2 * last + 2) + "/2",
                                std::to_string(2 * last) + "/2"}));
        EXPECT_EQ(occurrences(run.log, submenu), 7);
        const std::size_t first = find_run(run.log, submenu);
        ASSERT_NE(first, std::string::npos);
        EXPECT_EQ(occurrences(run.log, main_menu_prompt(), first), 1) << "the menu again after the last entry";
        std::size_t clears = 0;
        for (std::size_t k = first; k < run.log.size(); ++k) clears += is_window_clear(run.log[k]);
        EXPECT_EQ(clears, 1u) << "only the main menu clears again";
    }
}

// A typed value from 1 up to a sub-menu's last entry opens the entry of its whole part; any
// other value asks again.
TEST(LinoraSections, SubmenuOpensTheWholePartOfATypedValue) {
    expect_submenu_choices(run_linora, {
                                           {"1", "2.5", 2},
                                           {"1", "5/2", 2},
                                           {"1", "5.5", 5},
                                           {"1", "6.5", 0},
                                           {"1", "0/0", 0},
                                           {"4", "3.99", 3},
                                           {"4", "8.5", 8},
                                           {"4", "9.5", 0},
                                           {"4", "1/0", 0},
                                           {"4", "", 0},
                                       });
}

// A sub-menu chooses by the typed value: 4/2 opens page 2 of either section.
TEST(LinoraSections, FractionChoosesByItsValue) {
    const std::vector<std::pair<std::string, PlacedText>> cases = {{"1", {7, 40, 30, "y=3x"}},
                                                                   {"2", {3, 40, 30, "問2 解答"}}};
    for (const auto& [section, heading] : cases) {
        SCOPED_TRACE("section " + section);
        ProgramRun run(choose(section) + choose("4/2"));
        const DrawLog drawn = render_text(fw::draw_text, heading.colour, heading.x, heading.y, heading.text).calls;
        EXPECT_NE(find_run(run.log, drawn), std::string::npos) << dump(run.log);
    }
}

// Both sections entered and left in one run, then 7 ends it.
TEST(LinoraSections, BothSectionsInOneRun) {
    ProgramRun run(choices({"1", "6", "2", "8", "7"}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.runtime.keys_left(), 0u);
}

}  // namespace
