// funcora from start-up: its main menu, which typed entries open which section, end the program
// or redraw the menu; each section's aim screen and sub-menu, and the way back to the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/text/formula_text.h"
#include "framework/text/plain_text.h"
#include "tests/funcora/funcora_driver.h"
#include "tests/support/offscreen_fixture.h"
#include "tests/support/submenu_choices.h"

namespace {

using namespace funcora_testing;
using rt::DrawLog;
using testing_support::utf8;

std::size_t count_runs(const DrawLog& log, const DrawLog& run) {
    std::size_t count = 0;
    for (std::size_t at = find_run(log, run); at != std::string::npos; at = find_run(log, run, at + 1)) ++count;
    return count;
}

DrawLog menu_title() { return render_text(fw::draw_text, 15, 264, 30, "＜funcora　メニュー＞").calls; }

TEST(FuncoraMenu, TitleAndSixEntries) {
    FuncoraRun run({});
    EXPECT_EQ(count_runs(run.log, menu_title()), 1u) << dump(run.log);
    const char* entries[] = {"1　リサイクルすると",   "2　比例の利用",         "3　反比例の利用",
                             "4　学びをたしかめよう", "5　学びを身につけよう", "6　終了"};
    for (int k = 0; k < 6; ++k) {
        const DrawLog entry = render_text(fw::draw_text, k % 2 == 0 ? 13 : 15, 44, 120 + 60 * k, entries[k]).calls;
        EXPECT_EQ(count_runs(run.log, entry), 1u) << utf8(entries[k]);
    }
}

// What a typed entry does: end the program, redraw the menu, or open the section named by the
// typed text read as a number once its value has passed the range test.
TEST(FuncoraMenu, TypedEntries) {
    struct Case {
        std::string typed;
        int section;  // 0: the menu is drawn again; -1: the program ends
    };
    const std::vector<Case> cases = {
        {"6", -1},   {"12/2", -1}, {"", 0},    {"0", 0},    {"7", 0},    {"-1", 0},   {"2.5", 0},
        {"6/2", 0},  {"0/0", 0},   {"1/0", 0}, {"1", 1},    {"2", 2},    {"3", 3},    {"4", 4},
        {"5", 5},    {"4/2", 4},   {"03", 3},  {"3.0", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("typed \"" + c.typed + "\"");
        FuncoraRun run(choose(c.typed));
        if (c.section < 0) {
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(count_runs(run.log, menu_title()), 1u) << "nothing more is drawn";
            continue;
        }
        EXPECT_EQ(count_runs(run.log, menu_title()), c.section == 0 ? 2u : 1u);
        for (int s = 1; s <= 5; ++s) {
            EXPECT_EQ(submenu_prompts(run.log, submenu_text(s)).size(), s == c.section ? 1u : 0u) << "section " << s;
        }
    }
}

struct AimCase {
    int section;
    std::string sentence;  // empty: the section has no aim screen
    int entries;
};

const std::vector<AimCase> kSections = {
    {1, "比例や反比例の考えを使って問題を考えよう。", 5},
    {2, "身の回りの問題を、比例の関係を利用して解決しよう。", 3},
    {3, "身の回りの問題を、反比例の関係を利用して解決しよう。", 2},
    {4, "", 7},
    {5, "", 9},
};

// Sections 1 to 3 draw "<めあて>" and their aim on the cleared window before the sub-menu;
// sections 4 and 5 show only the sub-menu.
TEST(FuncoraSections, AimScreensAndSubmenus) {
    const DrawLog heading = render_text(fw::draw_text, 3, 44, 240, "<めあて>").calls;
    for (const AimCase& c : kSections) {
        SCOPED_TRACE("section " + std::to_string(c.section));
        FuncoraRun run(choose(std::to_string(c.section)));
        const std::vector<std::size_t> prompts = submenu_prompts(run.log, submenu_text(c.section));
        ASSERT_EQ(prompts.size(), 1u) << dump(run.log);
        const std::size_t aim = find_run(run.log, heading);
        if (c.sentence.empty()) {
            EXPECT_EQ(aim, std::string::npos);
            continue;
        }
        const std::size_t sentence = find_run(run.log, render_text(fw::draw_text, 0, 76, 305, c.sentence).calls);
        ASSERT_NE(sentence, std::string::npos) << dump(run.log);
        EXPECT_LT(aim, sentence);
        EXPECT_LT(sentence, prompts.front());
    }
}

// Entries outside a section's list (0, one past the last, nothing) draw the sub-menu again over
// the same screen; the last entry goes back to the main menu, which is drawn whole again.
TEST(FuncoraSections, OutOfRangeAsksAgainAndLastEntryLeaves) {
    for (const AimCase& c : kSections) {
        SCOPED_TRACE("section " + std::to_string(c.section));
        FuncoraRun run(choose(std::to_string(c.section)) + choose("0") + choose(std::to_string(c.entries + 1)) +
                       choose("") + choose(std::to_string(c.entries)));
        EXPECT_EQ(submenu_prompts(run.log, submenu_text(c.section)).size(), 4u);
        EXPECT_EQ(count_runs(run.log, menu_title()), 2u);
    }
}

// Back from a section, the main menu is drawn exactly as at start-up.
TEST(FuncoraSections, MenuAgainAsAtStartUp) {
    FuncoraRun run(choose("2") + choose("3"));
    const DrawLog prompt = render_text(fw::draw_plain_text, 0, 816, 648, "番号を入力して下さい。").calls;
    const std::size_t first_prompt = find_run(run.log, prompt);
    ASSERT_NE(first_prompt, std::string::npos);
    const DrawLog first_menu(run.log.begin(), run.log.begin() + static_cast<long>(first_prompt + prompt.size()));
    EXPECT_NE(find_run(run.log, first_menu, 1), std::string::npos) << dump(run.log);
}

// A sub-menu chooses by the value: 6/2 in section 1 opens entry 3, the question page.
TEST(FuncoraSections, FractionChoosesByItsValue) {
    FuncoraRun run(choose("1") + Keys{"6", "/", "2", rt::kEnterKey});
    EXPECT_NE(find_run(run.log, render_text(fw::draw_text, 7, 30, 20, "問1 ").calls), std::string::npos) << dump(run.log);
}

// A typed value from 1 up to a sub-menu's last entry opens the entry of its whole part; any
// other value asks again.
TEST(FuncoraSections, SubmenuOpensTheWholePartOfATypedValue) {
    expect_submenu_choices(run_funcora, {
                                            {"1", "2.5", 2},
                                            {"1", "5/2", 2},
                                            {"1", "3.99", 3},
                                            {"1", "5.5", 0},
                                            {"1", "0/0", 0},
                                            {"1", "1/0", 0},
                                            {"1", "", 0},
                                            {"3", "1.5", 1},
                                            {"3", "2.5", 0},
                                            {"5", "8.5", 8},
                                        });
}

}  // namespace
