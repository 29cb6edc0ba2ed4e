// Section 2 of the inverse-proportion program, driven from start-up with scripted keys: the aim
// screen and sub-menu, and each page's texts, positions, colours, tables, figures and key steps
// as the draw log shows them, with the sub-menu drawn over the finished page.
//
// Expected positions come from the page layouts: fragments at the places the pages name, rows
// chained by the glyph renderer's advances (see page_model.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/runtime/offscreen_runtime.h"
#include "tests/recipra/page_model.h"
#include "tests/recipra/recipra_driver.h"
#include "tests/support/offscreen_fixture.h"

namespace {

using namespace recipra_testing;
using testing_support::utf8;

const std::string kAnyKey = "z";  // ends a key pause; ignored by the answer field

// ---- Runs ----------------------------------------------------------------------------------

const std::string kSubmenuAsDrawn = "①例１　②問２　③まとめ　④説明しよう　⑤例題１　⑥問３　⑦練習問題　⑧終了";

// Fixture that hands section number 2 to SectionPageTest; the tests below rely on the run, log_,
// capture, visit_page and runtime_ members it provides.
class Section2Test : public SectionPageTest {
protected:
    Section2Test() : SectionPageTest(2) {}
};

// ---- The section's aim screen and sub-menu -------------------------------------------------

TEST_F(Section2Test, AimScreenAndSubmenu) {
    // The script only picks section 2 from the main menu, so the run ends at the section's first
    // sub-menu prompt.
    run(choose("2"));
    capture("recipra_section2_aim");
    // Indices into log_ where a sub-menu prompt begins; with no page chosen yet there must be
    // exactly one.
    const std::vector<std::size_t> prompts = submenu_starts(log_);
    ASSERT_EQ(prompts.size(), 1u) << log_dump();
    // The aim screen clears the page itself (after the main menu's own clear), then draws.
    const auto aim_start = std::find_if(log_.rbegin(), log_.rend(), [](const DrawCall& c) {
        // A white fill of the whole 1760 by 1800 page; the last such fill before the prompt is the
        // aim screen's own clear.
        return is_box(c, 0, 0, 1760, 1800, 15, 15);
    }).base();
    // When no clear is found, the reverse search reaches rend() and base() gives begin(), so this
    // guards the slice below.
    ASSERT_NE(aim_start, log_.begin());
    PageVisit aim;
    // base() points one past the clear it found, so the aim's calls run from just after its clear
    // up to the prompt.
    aim.calls.assign(aim_start, log_.begin() + static_cast<long>(prompts[0]));
    // The aim screen has no key pauses, so it is a single step starting at call 0.
    aim.step_starts = {0};
    // This range ends one past the aim's clear, so the count includes that clear as well.
    const long clears = std::count_if(log_.begin(), aim_start, [](const DrawCall& c) {
        return is_box(c, 0, 0, 1760, 1800, 15, 15);
    });
    EXPECT_EQ(clears, 3) << "the menu's whole-page clear, its clear before the section, and the aim's own";
    PageModel model;
    model.B1 = 44;
    model.at(3, 44, 240, "<めあて>");
    model.at(0, 44, 305, "1 y=ﾀa/xﾀ について、");
    model.at(0, 98, 365, "xの変域やaが負の数の場合を調べよう。");
    model.at(0, 44, 430, "2 yがxに反比例するとき、");
    model.at(0, 98, 480, "1組のx,yの値から、yをxの式で表そう。");
    expect_page(aim, model);

    // The list in plain characters, one 16 px cell each, from (16, 666).
    const std::vector<std::string> listed = characters(kSubmenuAsDrawn);
    // Collects the prompt's glyphs on the 666 baseline in drawing order, stopping once there is
    // one glyph for each listed character.
    std::vector<DrawCall> prompt_glyphs;
    for (std::size_t i = prompts[0]; i < log_.size() && prompt_glyphs.size() < listed.size(); ++i) {
        if (log_[i].kind == DrawKind::Text && near(log_[i].y1, 666)) prompt_glyphs.push_back(log_[i]);
    }
    ASSERT_EQ(prompt_glyphs.size(), listed.size());
    for (std::size_t k = 0; k < listed.size(); ++k) {
        EXPECT_EQ(utf8(prompt_glyphs[k].text), utf8(listed[k])) << "character " << k;
        // Each character gets its own 16 px cell, so character 2 is expected at x = 16 + 16·2 =
        // 48.
        EXPECT_FLOAT_EQ(prompt_glyphs[k].x1, 16 + 16 * static_cast<float>(k)) << utf8(listed[k]);
        EXPECT_EQ(prompt_glyphs[k].colour, 0);
    }
}

// 9 lies past the eight entries, and 0, -1 and an empty Enter pick none, so each must bring the
// prompt back.
TEST_F(Section2Test, ChoicesOutsideTheListAskAgainOverTheSamePage) {
    for (const std::string typed : {"9", "0", "-1", ""}) {
        SCOPED_TRACE("typed \"" + typed + "\"");
        // Starting from an empty log means submenu_starts counts only this iteration's prompts.
        log_.clear();
        run(choose("2") + choose(typed));
        const std::vector<std::size_t> prompts = submenu_starts(log_);
        // Exactly two prompts: the first one and its redraw after the bad choice.
        ASSERT_EQ(prompts.size(), 2u) << "the prompt is drawn again";
        const std::vector<DrawCall> between(log_.begin() + static_cast<long>(prompts[0]),
                                            log_.begin() + static_cast<long>(prompts[1]));
        // Only the bottom strip that holds the prompt is erased before it is redrawn.
        EXPECT_TRUE(std::any_of(between.begin(), between.end(), is_bottom_strip_erase));
        EXPECT_FALSE(std::any_of(between.begin(), between.end(), [](const DrawCall& c) {
            // Any white fill starting above y 640 would erase part of the aim screen.
            return c.kind == DrawKind::FilledBox && c.colour == 15 && c.y1 < 640;
        })) << "the aim screen above the strip stays";
        // No page text may appear between the two prompts, so an invalid choice opens no page.
        EXPECT_FALSE(std::any_of(between.begin(), between.end(), is_page_text)) << dump_calls(between);
    }
}

// Entry 8 leads back to the main menu, and choosing 2 from there shows the aim screen again before
// the second prompt.
TEST_F(Section2Test, EntryEightLeavesForTheMainMenuAndReentryShowsTheAimAgain) {
    run(choose("2") + choose("8") + choose("2"));
    int aims = 0;
    // Each aim screen draws the "<" of "<めあて>" at (44, 240), so counting that glyph counts the aim
    // screens.
    for (const DrawCall& call : log_) {
        if (call.kind == DrawKind::Text && call.text == "<" && near(call.x1, 44) && near(call.y1, 240)) ++aims;
    }
    EXPECT_EQ(aims, 2);
    const std::vector<std::size_t> prompts = submenu_starts(log_);
    ASSERT_EQ(prompts.size(), 2u);
    // The main menu's clear of the 1440 by 900 area below y 54 must fall between the two prompts.
    const bool menu_cleared = std::any_of(log_.begin() + static_cast<long>(prompts[0]),
                                          log_.begin() + static_cast<long>(prompts[1]),
                                          [](const DrawCall& c) { return is_box(c, 0, 54, 1440, 900, 15, 15); });
    EXPECT_TRUE(menu_cleared) << "the main menu is drawn between the two visits";
}

// The answer field evaluates what is typed, so "4/2" gives 2 and opens exercise 2's answer; 21
// pauses is the number that page needs.
TEST_F(Section2Test, ChoiceIsTheValueOfWhatWasTyped) {
    run(choose("2") + choose("4/2") + repeat(kAnyKey, 21));
    const PageVisit visit = page_after_prompt(log_, 0);
    ASSERT_FALSE(visit.calls.empty());
    // The chosen page begins with its own whole-page white clear.
    EXPECT_TRUE(is_box(visit.calls.front(), 0, 0, 1760, 1800, 15, 15));
    // The expected first glyph of the heading, matched against the page's calls with same_mark.
    const DrawCall heading = first_mark(40, 30, "問2 解答 ");
    EXPECT_TRUE(std::any_of(visit.calls.begin(), visit.calls.end(),
                            [&](const DrawCall& c) { return same_mark(c, heading, 3); }))
        << "4/2 opens the answer of exercise 2";
}

// ---- The tables of y = 12/x and y = -6/x ---------------------------------------------------

// One table as a page lays it out: the x row filled, the y row empty.
struct TableColumns {
    // There is one width per column for x = -6 to 6, and each left is the previous left plus the
    // previous width: 148 + 60 = 208, then 208 + 90 = 298.
    std::vector<float> widths;  // x = -6 to 6
    std::vector<float> lefts;
    // Index 6 (x = 0) holds "*", and the zero-column test finds a × drawn in that column.
    std::vector<std::string> y_texts;
    // This is the last column's left plus its width: 949 + 60 = 1009 for 12/x and 970 + 60 = 1030
    // for -6/x.
    float closing_left;
};

// The x row at top 90 and the y row at top 140 use the same layout: a 54-wide label cell at 40, a
// "…" cell at 94 ending at 148 where the first column starts, the 13 columns, then a closing "…".
void add_negative_table(PageModel& model, const TableColumns& columns) {
    for (const float top : {90.0f, 140.0f}) {
        model.cell(40, top, 54, 0, top == 90 ? "x" : "y");
        model.cell(94, top, 54, 0, "…");
        // Column k of the x row shows k - 6, from "-6" at k = 0 to "6" at k = 12; the y row cells
        // stay empty.
        for (int k = 0; k < 13; ++k) model.cell(columns.lefts[k], top, columns.widths[k], 0, top == 90 ? std::to_string(k - 6) : "");
        model.cell(columns.closing_left, top, 54, 0, "…");
    }
}

// Reveals the y values from column `first` on, one per key, then one more key.
void add_revealed_values(PageModel& model, const TableColumns& columns, int first) {
    // Columns from `first` through 12 each get a key after them, so first = 3 gives 10 values and
    // 11 keys.
    for (int k = first; k < 13; ++k) {
        model.cell(columns.lefts[k], 140, columns.widths[k], 3, columns.y_texts[k]);
        model.key();
    }
    model.key();
}

// A worked value: after its formula, and into its column.
void add_worked_value(PageModel& model, const TableColumns& columns, int column) {
    // The value is drawn twice: first after the worked formula on its line, then into its table
    // column.
    model.same(3, columns.y_texts[column]);
    model.cell(columns.lefts[column], 140, columns.widths[column], 3, columns.y_texts[column]);
    model.key();
}

// Shared by both table pages: properties ① and ② with three key pauses inside; callers add any key
// that follows.
void add_two_properties(PageModel& model) {
    model.at(0, 40, 360, "① xの値が");
    model.same(3, "2倍、3倍…");
    model.same(0, "になると、yの値は");
    model.key();
    model.same(3, "ﾀ1/2ﾀ倍,ﾀ1/3ﾀ倍");
    model.same(0, "…になる。");
    model.key();
    model.at(0, 40, 420, "② ");
    model.same(3, "xy");
    model.same(0, "の値は");
    model.key();
    model.same(5, "一定で、比例定数");
    model.same(0, "になる。　");
    model.same(5, "xy=a");
}

// The y texts are 12/x for each column, so x = -5 gives 12/-5 = -2.4 and x = 3 gives 4.
const TableColumns kTwelveOverX = {
    {60, 90, 60, 60, 60, 90, 60, 60, 60, 60, 60, 81, 60},
    {148, 208, 298, 358, 418, 478, 568, 628, 688, 748, 808, 868, 949},
    {"-2", "-2.4", "-3", "-4", "-6", "-12", "*", "12", "6", "4", "3", "2.4", "2"},
    1009};
const TableColumns kMinusSixOverX = {
    {60, 81, 81, 60, 60, 60, 60, 60, 60, 60, 90, 90, 60},
    {148, 208, 289, 370, 430, 490, 550, 610, 670, 730, 790, 880, 970},
    {"1", "1.2", "1.5", "2", "3", "6", "*", "-6", "-3", "-2", "-1.5", "-1.2", "-1"},
    1030};

// 23 keys: one after the table, three for x = -6, two each for x = -5 and x = -4, eleven for the
// revealed values, three in the properties and one before the textbook line.
TEST_F(Section2Test, NegativeTableExample) {
    const PageVisit visit = visit_page(1, repeat(kAnyKey, 23), "1_table_of_12_over_x");
    PageModel model;
    model.at(3, 40, 30, "例1");
    model.same(3, "y=ﾀ12/xﾀ", 30);
    model.same(0, "で、表のyの値を求めよう。", 30);
    add_negative_table(model, kTwelveOverX);
    model.key();
    model.at(0, 40, 210, "y=ﾀ12/xﾀ に");
    model.same(3, "x=-6");
    model.same(0, "を代入して");
    model.key();
    model.same(0, "y=ﾀ12/-6ﾀ=", 60);
    model.key();
    add_worked_value(model, kTwelveOverX, 0);
    model.at(0, 40, 280, "y=ﾀ12/-5ﾀ=");
    model.key();
    add_worked_value(model, kTwelveOverX, 1);
    model.same(0, "y=ﾀ12/-4ﾀ=", 60);
    model.key();
    add_worked_value(model, kTwelveOverX, 2);
    add_revealed_values(model, kTwelveOverX, 3);
    add_two_properties(model);
    model.key();
    model.at(0, 80, 500, "教科書P130 問2　をしなさい。");

    // The model records one 'W' per key pause it expects, so the model and the scripted key count
    // must agree.
    ASSERT_EQ(model.ends, std::string(23, 'W'));
    expect_page(visit, model);
    expect_submenu_over_finished_page(visit);
}

// 21 keys: one after the table, three for x = -6, two for x = -5, twelve for the values from
// column 2, and three in the properties; the page ends on "xy=a" with no further key.
TEST_F(Section2Test, NegativeTableAnswer) {
    const PageVisit visit = visit_page(2, repeat(kAnyKey, 21), "2_table_of_minus_6_over_x");
    PageModel model;
    model.at(3, 40, 30, "問2 解答 ");
    model.same(3, "y=-ﾀ6/xﾀ", 30);
    add_negative_table(model, kMinusSixOverX);
    model.key();
    model.at(0, 40, 210, "y=-ﾀ6/xﾀ に");
    model.same(3, "x=-6");
    model.same(0, "を代入して");
    model.key();
    model.same(0, "y=-ﾀ6/-6ﾀ=", 60);
    model.key();
    add_worked_value(model, kMinusSixOverX, 0);
    model.at(0, 40, 280, "y=-ﾀ6/-5ﾀ=");
    model.key();
    add_worked_value(model, kMinusSixOverX, 1);
    add_revealed_values(model, kMinusSixOverX, 2);
    add_two_properties(model);

    ASSERT_EQ(model.ends, std::string(21, 'W'));
    expect_page(visit, model);
    expect_submenu_over_finished_page(visit);
}

// x = 0 has no value: its cell shows × and no other cell of the y row does.
TEST_F(Section2Test, ZeroColumnShowsTimesSignWithoutDividing) {
    // Both table pages are checked, each with its own key count and column layout.
    for (const auto& [entry, keys, columns] :
         {std::tuple{1, 23, kTwelveOverX}, std::tuple{2, 21, kMinusSixOverX}}) {
        log_.clear();
        const PageVisit visit = visit_page(entry, repeat(kAnyKey, keys));
        std::vector<float> times_signs;
        for (const DrawCall& call : visit.calls) {
            // Collects the x positions of every × drawn on the y row's text line at 143.
            if (call.kind == DrawKind::Text && call.text == "×" && near(call.y1, 143)) times_signs.push_back(call.x1);
        }
        ASSERT_EQ(times_signs.size(), 1u) << "page " << entry;
        // Column 6 is 60 wide on both pages, so 12/x expects 568 + 16.5 - 4 = 580.5 and -6/x
        // expects 550 + 16.5 - 4 = 562.5.
        EXPECT_FLOAT_EQ(times_signs[0], columns.lefts[6] + (60 - 27) / 2.0f - 4);
    }
}

// ---- Summary -------------------------------------------------------------------------------

TEST_F(Section2Test, PropertiesSummary) {
    // Six keys: one after the title and one after each of ①, the first part of ②, the second part
    // of ②, ③ and ④.
    const PageVisit visit = visit_page(3, repeat(kAnyKey, 6), "3_summary");
    PageModel model;
    model.at(5, 40, 30, "<反比例の関係とその性質>");
    model.key();
    model.at(0, 40, 100, "① yがxの関数で、");
    model.same(5, "y=ﾀa/xﾀ");
    model.same(0, "と表されるとき、");
    model.same(5, "yはxに反比例する");
    model.same(0, "という。");
    model.key();
    model.at(0, 40, 170, "② ");
    model.same(3, "y=ﾀa/xﾀ");
    model.same(0, "の");
    model.same(3, "a");
    model.same(0, "を");
    model.key();
    model.same(5, "比例定数");
    model.same(0, "という。");
    model.key();
    model.at(0, 40, 240, "③ xの値が");
    model.same(3, "2倍、3倍…");
    model.same(0, "になると、yの値は");
    model.same(3, "ﾀ1/2ﾀ倍,ﾀ1/3ﾀ倍…");
    model.same(0, "になる。");
    model.key();
    model.at(0, 40, 310, "④ ");
    model.same(3, "x*y");
    model.same(0, "の値は");
    model.same(5, "一定で、比例定数");
    model.same(0, "になる。　");
    model.same(5, "xy=a");
    model.key();
    model.at(7, 40, 380, "これらの性質は、変域が負の数でも成り立つ。");
    model.at(7, 40, 430, "また、比例定数が負の数でも成り立つ。");

    expect_page(visit, model);
    expect_submenu_over_finished_page(visit);
}

// ---- Which table is an inverse proportion --------------------------------------------------

TEST_F(Section2Test, WhichTableExplain) {
    // Five keys: after the tables, after "(1)", after "理由は", after ① and after ②.
    const PageVisit visit = visit_page(4, repeat(kAnyKey, 5), "4_which_table");
    PageModel model;
    model.at(3, 40, 30, "どちらが反比例の関係？ 理由は？");
    model.at(3, 40, 90, "(1)");
    // Each table's left is read from the model right after its label is drawn, plus 10.
    const float first_table = model.YI1 + 10;
    // Table (1) spans a 54-wide label cell and four 90-wide cells, 414 in all, so "(2)" goes 30
    // past its end: 131 + 414 + 30 = 575.
    model.at(3, first_table + 54 + 360 + 30, 90, "(2)");
    const float second_table = model.YI1 + 10;
    const std::vector<std::pair<float, std::vector<std::string>>> tables = {
        {first_table, {"-12", "-6", "-4", "-3"}}, {second_table, {"12", "9", "6", "3"}}};
    for (const auto& [left, y_texts] : tables) {
        model.cell(left, 90, 54, 0, "x");
        model.cell(left, 140, 54, 0, "y");
        for (int k = 0; k < 4; ++k) {
            // Value column k starts after the label cell, so in table (1) column 0 is at 131 + 54
            // = 185.
            model.cell(left + 54 + 90 * static_cast<float>(k), 90, 90, 0, std::to_string(k + 1));
            model.cell(left + 54 + 90 * static_cast<float>(k), 140, 90, 0, y_texts[k]);
        }
    }
    model.key();
    model.at(0, 40, 210, "反比例の関係は ");
    model.same(5, "(1)");
    model.key();
    model.at(0, 40, 270, "理由は ");
    model.key();
    model.at(3, 40, 330, "① y=-ﾀ12/xﾀ");
    model.same(3, " だから");
    model.key();
    model.at(3, 40, 390, "② xの値が2倍,3倍,4倍 になると yの値はﾀ1/2ﾀ倍,ﾀ1/3ﾀ倍,ﾀ1/4ﾀ倍 になるから");
    model.key();
    model.at(3, 40, 450, "③ xy=-12 となるから");

    // "(1)" is three half-width characters: table (1) at 131, "(2)" at 575, table (2) at 666.
    EXPECT_FLOAT_EQ(first_table, 131);
    // Table (2) follows "(2)" at 575 by the same rule.
    EXPECT_FLOAT_EQ(second_table, 666);
    expect_page(visit, model);
    expect_submenu_over_finished_page(visit);
}

// ---- The drill: the constant from one pair -------------------------------------------------

struct Pair {
    int x, y;
};

// What the drill draws for a run seeded with `seed`: y = INT(rnd·4+2), raised by one when it
// equals the remembered value (which then stays), else remembered; x = INT(rnd·7+3).
struct DrillDraws {
    std::vector<Pair> pairs;
    // Examples whose y was raised leave this unchanged for the next one.
    std::vector<int> remembered_before;  // the remembered y when each example was drawn
    // Counts how many examples had their y raised by one.
    int raised = 0;
};

// Replays the drill's draws on a separate OffscreenRuntime seeded the same way, so the tests can
// predict every pair without reading the page.
DrillDraws drill_draws(int seed, int count) {
    rt::OffscreenRuntime twin;
    twin.randomize(seed);
    DrillDraws draws;
    // It starts at 0, which no y can equal, so the first example is never raised.
    int remembered = 0;
    for (int k = 0; k < count; ++k) {
        draws.remembered_before.push_back(remembered);
        // y is drawn before x for each example; that order must match the page's, or every pair
        // after the first would be off.
        int y = static_cast<int>(std::floor(twin.rnd() * 4 + 2));
        // If the remembered value is 4 and 4 is drawn, y becomes 5 and 4 stays remembered; if 3 is
        // drawn instead, y is 3 and 3 becomes remembered.
        if (y == remembered) {
            ++y;
            ++draws.raised;
        } else {
            remembered = y;
        }
        const int x = static_cast<int>(std::floor(twin.rnd() * 7 + 3));
        draws.pairs.push_back({x, y});
    }
    return draws;
}

// Draws the question shared by both halves, with x and y in the text, and ends it with a key
// pause.
void pose(PageModel& model, const Pair& pair) {
    const std::string x = std::to_string(pair.x), y = std::to_string(pair.y);
    model.B1 = 121;
    model.at(3, 40, 30, "例題1 ");
    model.same(0, "yはxに反比例し、x=" + x + "のときy=" + y + "です。");
    model.at(0, 121, 80, "このとき、yをxの式で表しなさい。");
    model.key();
}

void add_substitution_example(PageModel& model, const Pair& pair) {
    const std::string x = std::to_string(pair.x), y = std::to_string(pair.y), a = std::to_string(pair.x * pair.y);
    pose(model, pair);
    model.at(7, 40, 130, "<解答>");
    model.at(0, 121, 180, "求める式を");
    model.same(3, "y=ﾀa/xﾀ");
    model.same(0, "として");
    model.at(3, 121, 240, "x=" + x + ",y=" + y);
    model.same(0, "を代入すると");
    model.key();
    model.at(0, 121, 300, y + "=ﾀa/" + x + "ﾀ");
    model.key();
    model.at(0, 121, 360, "ﾀa/" + x + "ﾀ=" + y);
    model.key();
    model.at(0, 121, 430, "a=" + x + "*" + y + "=" + a);
    model.key();
    model.at(5, 121, 500, "答　y=ﾀ" + a + "/xﾀ");
    // The example ends at the next-step prompt, where the answer is typed.
    model.next_step_prompt();
}

// One second-half example: a is found directly as the product x*y, revealed in two key steps after
// "a=".
void add_product_example(PageModel& model, const Pair& pair) {
    const std::string x = std::to_string(pair.x), y = std::to_string(pair.y), a = std::to_string(pair.x * pair.y);
    pose(model, pair);
    model.at(7, 40, 130, "<別解>");
    model.at(0, 121, 180, "求める式を");
    model.same(3, "y=ﾀa/xﾀ");
    model.same(0, "とすると");
    model.at(3, 121, 250, "a=");
    model.key();
    model.same(0, x + "*" + y + "=");
    model.key();
    model.same(3, a);
    model.key();
    model.at(5, 121, 320, "答　y=ﾀ" + a + "/xﾀ");
    model.next_step_prompt();
}

// The drill's keys: per example of the first half five pauses and an answer, then the summary's
// pause; per example of the second half four pauses and an answer, then the summary's pause.
Keys drill_keys(const std::vector<std::string>& first_answers, const std::vector<std::string>& second_answers) {
    Keys keys;
    // Five pauses per first-half example: pose's key plus the four keys of
    // add_substitution_example.
    for (const std::string& answer : first_answers) keys = keys + repeat(kAnyKey, 5) + choose(answer);
    keys = keys + repeat(kAnyKey, 1);
    // Four pauses per second-half example: pose's key plus the three of add_product_example.
    for (const std::string& answer : second_answers) keys = keys + repeat(kAnyKey, 4) + choose(answer);
    return keys + repeat(kAnyKey, 1);
}

// The page as a whole: the first-half examples, their summary line, the second-half examples,
// their summary, then the textbook line.
PageModel drill_model(const std::vector<Pair>& first, const std::vector<Pair>& second) {
    PageModel model;
    for (const Pair& pair : first) add_substitution_example(model, pair);
    model.at(5, 40, 580, "y=ﾀa/xﾀ として aを求める");
    model.key();
    for (const Pair& pair : second) add_product_example(model, pair);
    model.at(5, 40, 400, "a=xy から aを求める");
    model.key();
    model.at(7, 400, 450, "教科書P131 問3　をしなさい。");
    return model;
}

// Each half repeats with a new pair until the answer is 1 (typed 1, 1.0 or 2/2); 0, 2, -1 and
// an empty Enter show another example. The pairs follow the generator seeded from the clock
// (12:00:00 gives 12), across both halves and across two visits of the page.
TEST_F(Section2Test, FindConstantDrill) {
    // Only an answer equal to 1 ends a half, so the first half shows four examples and the second
    // shows two ("2", then "2/2").
    const std::vector<std::string> first_answers = {"0", "", "-1", "1"};
    const std::vector<std::string> second_answers = {"2", "2/2"};
    const std::vector<std::string> again_first = {"1.0"}, again_second = {"1"};
    run(choose("2") + choose("5") + drill_keys(first_answers, second_answers) + choose("5") +
        drill_keys(again_first, again_second));
    capture("recipra_section2_5_drill");

    // Six pairs on the first visit and two on the second, all from one seed-12 sequence, so the
    // second visit's pairs are draws 6 and 7 with no reseeding between visits.
    const std::vector<Pair> pairs = drill_draws(12, 8).pairs;
    const PageVisit visit = page_after_prompt(log_, 0);
    expect_page(visit, drill_model({pairs[0], pairs[1], pairs[2], pairs[3]}, {pairs[4], pairs[5]}));
    expect_submenu_over_finished_page(visit);
    // The second visit starts at the second sub-menu prompt and shows one example in each half.
    const PageVisit again = page_after_prompt(log_, 1);
    expect_page(again, drill_model({pairs[6]}, {pairs[7]}));
}

struct ProductRow {
    int x, y, a;
};

// The numbers of a drawn row "a=x×y=a" (cp932), or nothing when the row reads otherwise.
std::optional<ProductRow> read_product_row(const std::string& row) {
    // Reading a row such as "a=4×5=20" gives {4, 5, 20}.
    const std::string times = "×";
    const std::size_t times_at = row.find(times);
    // The "=" is searched only after the ×, so the "=" in the "a=" prefix is never taken as the
    // second one.
    const std::size_t equals_at = times_at == std::string::npos ? times_at : row.find('=', times_at);
    // Either a missing × or no "=" after it leaves equals_at at npos, and the row is rejected
    // along with any row not starting with "a=".
    if (!row.starts_with("a=") || equals_at == std::string::npos) return std::nullopt;
    const std::string numbers[] = {row.substr(2, times_at - 2),
                                   row.substr(times_at + times.size(), equals_at - times_at - times.size()),
                                   row.substr(equals_at + 1)};
    for (const std::string& number : numbers) {
        // Only plain digits are accepted, so an empty part or a signed number makes the whole row
        // unreadable.
        if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    }
    return ProductRow{std::stoi(numbers[0]), std::stoi(numbers[1]), std::stoi(numbers[2])};
}

// Over many repeats: every example's y is 2 to 6 and x 3 to 9, a = x·y as the page writes it,
// and y never equals the value remembered before it was drawn (the seed 9+41+7 raises some).
// Read back from the drawn row "a=x×y=a" of each example.
TEST_F(Section2Test, DrillInvariantsOverManyExamples) {
    const int examples = 40;
    // Sets the clock to 9:41:07; the predicted draws below use seed 9 + 41 + 7 = 57.
    runtime_.set_clock(9, 41, 7);
    // All 39 answers are wrong, so the first half keeps going; the trailing pauses and the final 1
    // finish the fortieth example.
    run(choose("2") + choose("5") + drill_keys(std::vector<std::string>(examples - 1, "0"), {}) +
        repeat(kAnyKey, 5) + choose("1"));
    const DrillDraws draws = drill_draws(9 + 41 + 7, examples);
    // Without at least one raised y the test below would not exercise the repeat rule at all.
    ASSERT_GT(draws.raised, 0) << "the run exercises the repeat rule";

    std::vector<Pair> shown;
    std::string row;
    for (const DrawCall& call : log_) {
        // The glyphs (cp932) of the row at y 430 (the italic a 22 higher) since the example's clear.
        if (is_box(call, 0, 0, 1320, 1300, 15, 15)) row.clear();
        if (call.kind == DrawKind::Text && (near(call.y1, 430) || near(call.y1, 408))) row += call.text;
        // The next-step box ends an example, so by then the row holds all of its glyphs.
        if (!is_next_step_box(call)) continue;
        const std::optional<ProductRow> product = read_product_row(row);
        ASSERT_TRUE(product) << utf8(row);
        EXPECT_EQ(product->a, product->x * product->y) << utf8(row);
        EXPECT_TRUE(product->y >= 2 && product->y <= 6 && product->x >= 3 && product->x <= 9) << utf8(row);
        shown.push_back({product->x, product->y});
        row.clear();
    }
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(examples));
    for (std::size_t k = 0; k < shown.size(); ++k) {
        // The drawn y must differ from the remembered value, and both x and y must match the
        // replayed sequence example by example.
        EXPECT_NE(shown[k].y, draws.remembered_before[k]) << "example " << k;
        EXPECT_EQ(shown[k].x, draws.pairs[k].x) << "example " << k;
        EXPECT_EQ(shown[k].y, draws.pairs[k].y) << "example " << k;
    }
}

// ---- Exercise 3 ----------------------------------------------------------------------------

TEST_F(Section2Test, Exercise3Answers) {
    // Two keys: one after the heading and one before "(2) 解答".
    const PageVisit visit = visit_page(6, repeat(kAnyKey, 2), "6_exercise3");
    PageModel model;
    model.at(3, 40, 30, "問3(1) 解答");
    model.key();
    const std::vector<std::vector<std::string>> columns = {
        {"x=4,y=5", "5=ﾀa/4ﾀ", "ﾀa/4ﾀ=5", "a=4*5", "=20", "答　y=ﾀ20/xﾀ"},
        {"x=3,y=-12", "-12=ﾀa/3ﾀ", "ﾀa/3ﾀ=-12", "a=-12*3", "=-36", "答　y=-ﾀ36/xﾀ"}};
    // The two answers are drawn as side-by-side columns at 67 and 534 with the same rows, (1)
    // first.
    const float lefts[] = {67, 534};
    for (int c = 0; c < 2; ++c) {
        const std::vector<std::string>& t = columns[static_cast<std::size_t>(c)];
        const float left = lefts[c];
        model.at(0, left, 80, "求める式を");
        model.same(3, "y=ﾀa/xﾀ");
        model.same(0, "として");
        model.at(3, left, 150, t[0]);
        model.at(0, left, 200, "を代入すると");
        model.at(0, left, 270, t[1]);
        model.at(0, left, 340, t[2]);
        model.at(0, left, 410, t[3]);
        model.same(3, t[4]);
        model.at(5, left, 480, t[5]);
        // The (2) heading and its key come only after the whole first column.
        if (c == 0) {
            model.at(3, 480, 30, "(2) 解答");
            model.key();
        }
    }
    expect_page(visit, model);
    expect_submenu_over_finished_page(visit);
}

// ---- The practice problem with the parallelogram -------------------------------------------

TEST_F(Section2Test, PracticeAnswers) {
    // Four keys: one after each of (ｱ), (ｲ) and (ｳ), and one before the conclusion.
    const PageVisit visit = visit_page(7, repeat(kAnyKey, 4), "7_practice");
    PageModel model;
    model.at(3, 30, 30, "練習問題 解答");
    // The figure's labels: "xcm" centred under the base's arc (lowest dot (952.5, 230)),
    // "ycm" from the height's x at 135 - 22 + 15, the area at figure point 6.
    model.label(3, 952.5f - text_advance("xcm") / 2, 230, "xcm");
    model.label(3, 915, 128, "ycm");
    model.label(7, 965, 85, "6cm^2");
    model.at(7, 30, 100, "(ｱ)");
    model.key();
    model.same(0, "x*y=6  ");
    model.same(3, "y=ﾀ6/xﾀ");
    model.at(7, 30, 170, "(ｲ)");
    model.key();
    model.same(3, "y=200-x");
    model.at(7, 30, 250, "(ｳ)");
    model.key();
    model.same(3, "y=ﾀ800/xﾀ");
    model.key();
    model.at(0, 84, 320, "したがって、yがxに反比例するのは ");
    model.same(5, "(ｱ)と(ｳ)");
    expect_page(visit, model);
    expect_submenu_over_finished_page(visit);

    // The figure's shapes are looked for among the calls of the visit's step 1.
    const std::vector<DrawCall> figure = visit.step(1);
    auto has = [&](auto predicate) { return std::any_of(figure.begin(), figure.end(), predicate); };
    EXPECT_TRUE(has([](const DrawCall& c) {
        // The first corner is repeated at the end, so the outline is one five-point polyline that
        // closes on itself.
        const std::vector<rt::Point> corners = {{915, 60}, {840, 210}, {1065, 210}, {1140, 60}, {915, 60}};
        return c.kind == DrawKind::Polyline && c.colour == 0 && c.points.size() == corners.size() &&
               std::equal(corners.begin(), corners.end(), c.points.begin(), [](rt::Point a, rt::Point b) {
                   return near(a.x, b.x) && near(a.y, b.y);
               });
    })) << "the parallelogram, closed through its four corners";
    EXPECT_TRUE(has([](const DrawCall& c) {
        return c.kind == DrawKind::Line && c.colour == 3 && near(c.x1, 915) && near(c.y1, 60) && near(c.x2, 915) &&
               near(c.y2, 210);
    })) << "the height";
    EXPECT_TRUE(has([](const DrawCall& c) {
        const std::vector<rt::Point> corner = {{915, 180}, {885, 180}, {885, 210}};
        return c.kind == DrawKind::Polyline && c.colour == 5 && c.points.size() == 3 &&
               std::equal(corner.begin(), corner.end(), c.points.begin(), [](rt::Point a, rt::Point b) {
                   return near(a.x, b.x) && near(a.y, b.y);
               });
    })) << "the right-angle mark left of the height's foot";
    int base_dots = 0, height_dots = 0;
    for (const DrawCall& c : figure) {
        // Dots are colour-3 circles whose x2 is 0.5; each is sorted by where it sits: on the
        // height's line at x 915, or in the band just under the base.
        if (c.kind != DrawKind::Circle || c.colour != 3 || !near(c.x2, 0.5f)) continue;
        if (near(c.x1, 915) && c.y1 >= 60 - 0.01f && c.y1 <= 210.01f) {
            ++height_dots;
        } else if (c.y1 >= 209.99f && c.y1 <= 230.01f && c.x1 >= 839.99f && c.x1 <= 1065.01f) {
            ++base_dots;
        }
    }
    // 37 dots fit a 5-degree spacing over a half turn with both ends included (180 / 5 + 1).
    EXPECT_EQ(base_dots, 37) << "a dot every 5 degrees under the base";
    // 181 dots fit a 1-degree spacing over 0 to 180 degrees with both ends included.
    EXPECT_EQ(height_dots, 181) << "a dot every degree on the height";
    for (const DrawCall& c : figure) {
        // Lines in colour 14 would be grid lines, and none may appear.
        EXPECT_FALSE(c.kind == DrawKind::Line && c.colour == 14) << "no grid is drawn";
    }
}

// ---- Both sections twice in one run --------------------------------------------------------

struct PageKeys {
    // The sub-menu entry that opens the page.
    std::string entry;
    Keys keys;
    // Marks pages whose drawing depends on the random generator, which the second-visit comparison
    // skips.
    bool random;
};

// Every page of sections 1 and 2 with keys that take it to its end: more pause keys than any
// page needs (the sub-menu's answer field ignores the rest), Enter to end the exploration of
// the area-18 rectangle, and the answer 1 at each next-step prompt of the drill.
const Keys kPauses = repeat(kAnyKey, 40);
// Entry 4 of section 1 needs one pause and then Enter to end its exploration before the usual
// pauses.
const std::vector<PageKeys> kSection1Pages = {
    {"1", kPauses, false}, {"2", kPauses, false}, {"3", kPauses, false},
    {"4", repeat(kAnyKey, 1) + Keys{rt::kEnterKey} + kPauses, false}, {"5", kPauses, false},
};
// The drill gets 10 pauses before each answer of 1, which covers the five or four its examples
// need in each half.
const std::vector<PageKeys> kSection2Pages = {
    {"1", kPauses, false}, {"2", kPauses, false}, {"3", kPauses, false}, {"4", kPauses, false},
    {"5", repeat(kAnyKey, 10) + choose("1") + repeat(kAnyKey, 10) + choose("1") + kPauses, true},
    {"6", kPauses, false}, {"7", kPauses, false},
};

// Visits every page of both sections twice in one run; the second visit of each non-random page
// must repeat the first call for call.
TEST_F(Section2Test, EveryPageOfBothSectionsDrawsTheSameOnItsSecondVisit) {
    Keys keys;
    // Each label lines up with one prompt: the page chosen at prompt k is visited[k], and the
    // prompt where the section is left is "leave".
    std::vector<std::string> visited;  // "section.entry" for each sub-menu prompt in turn
    for (int round = 0; round < 2; ++round) {
        for (const auto& [section, pages, leave] :
             {std::tuple{"1", &kSection1Pages, "6"}, std::tuple{"2", &kSection2Pages, "8"}}) {
            keys = keys + choose(section);
            for (const PageKeys& page : *pages) {
                keys = keys + choose(page.entry) + page.keys;
                visited.push_back(std::string(section) + "." + page.entry + (page.random ? " random" : ""));
            }
            // Section 1 is left by entry 6 and section 2 by entry 8.
            keys = keys + choose(leave);
            visited.push_back("leave");
        }
    }
    run(keys);
    // A missing prompt means some page never returned to the sub-menu; the last 40 calls, or fewer
    // for a short log, show where the run stopped.
    ASSERT_EQ(submenu_starts(log_).size(), visited.size()) << "every page was reached and ended; the run ended with\n" << dump_calls({log_.end() - std::min<long>(40, static_cast<long>(log_.size())), log_.end()});
    // Both rounds choose the same pages, so prompt k of the first round matches prompt k + half of
    // the second.
    const std::size_t half = visited.size() / 2;
    for (std::size_t k = 0; k < half; ++k) {
        if (visited[k] == "leave" || visited[k].ends_with("random")) continue;
        SCOPED_TRACE("page " + visited[k]);
        const PageVisit first = page_after_prompt(log_, k);
        const PageVisit second = page_after_prompt(log_, k + half);
        ASSERT_FALSE(first.calls.empty());
        // The clear may be of any size, but it must be white and start at the origin.
        EXPECT_TRUE(is_box(first.calls.front(), 0, 0, first.calls.front().x2, first.calls.front().y2, 15, 15))
            << "the page starts from its own clear";
        ASSERT_EQ(first.calls.size(), second.calls.size());
        for (std::size_t i = 0; i < first.calls.size(); ++i) {
            // Calls are compared one by one as drawn, so any change in order, position or colour
            // fails at its first call.
            ASSERT_EQ(as_drawn(first.calls[i]), as_drawn(second.calls[i])) << "call " << i;
        }
    }
}

}  // namespace
