// Section 5 of linora (table, formula and graph), driven from start-up with scripted keys: the
// formula read from a table in four ways, the constant in table, formula and graph, and the
// drill that reads the formula from a random graph, checked by its invariants over many
// examples.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "framework/text/formula_text.h"
#include "lessons/linora/linora_globals.h"
#include "tests/linora/linora_driver.h"
#include "tests/support/painted_page.h"

namespace {

using namespace linora_testing;

const Keys kTableKeys = repeat(kAnyKey, 17);
const Keys kConstantKeys = repeat(kAnyKey, 18);
// The keys of one example of the drill up to its next-step prompt.
const Keys kExampleKeys = repeat(kAnyKey, 6);

Visit visit_of(const ProgramRun& run) { return single_visit(run.log, kTableFormulaGraphMenu); }

float text_end(int colour, float x, float y, const std::string& text) {
    return render_text(fw::draw_text, colour, x, y, text).end_x;
}

// The dotted arcs of a visit: how many dots of radius 0.5 in colour 0 each step draws.
std::vector<int> arc_dots_by_step(const Visit& visit, int steps) {
    std::vector<int> counts(static_cast<std::size_t>(steps) + 1, 0);
    for (const auto& [step, dot] : calls_where(visit, [](const DrawCall& c) { return is_dot(c, 0.5f, 0); })) {
        ++counts.at(static_cast<std::size_t>(step));
    }
    return counts;
}

// One row of the table of y = -3x: header, "…", the values, "…", all in step 1.
void expect_table_row(const Visit& visit, float top, const char* header,
                      const std::vector<std::string>& values, float width) {
    std::size_t cursor = expect_cell(visit, visit.begin, {40, top, 58, 50, 3, 15, 0, header}, 1);
    cursor = expect_cell(visit, cursor, {98, top, 58, 50, 3, 15, 0, "…"}, 1);
    float left = 156;
    for (const std::string& value : values) {
        cursor = expect_cell(visit, cursor, {left, top, width, 50, 3, 15, 0, value}, 1);
        left += width;
    }
    expect_cell(visit, cursor, {left, top, width, 50, 3, 15, 0, "…"}, 1);
}

// --- Formula from a table ------------------------------------------------------------------------

TEST(FormulaFromTable, TableAndFourAnswers) {
    ProgramRun run(choices({"5", "1"}) + kTableKeys);
    const Visit visit = visit_of(run);
    EXPECT_EQ(visit.pauses.size(), 17u);
    expect_table_row(visit, 140, "x", {"-4", "-3", "-2", "-1", "0", "1", "2", "3", "4"}, 90);
    expect_table_row(visit, 190, "y", {"12", "9", "6", "3", "0", "-3", "-6", "-9", "-12"}, 90);
    // The second column starts 30 px after "ﾀy/xﾀの値の値は一定だから"; the third right after
    // the "y=-3x" of the second column's first row.
    const float second = text_end(0, 40, 350, "ﾀy/xﾀの値の値は一定だから") + 30;
    const float second_row_end =
        text_end(5, text_end(0, text_end(3, second, 300, "比例定数"), 300, "だから "), 300, "y=-3x");
    expect_fragments(visit, {
                                {1, 3, at(40, 30), "Q 表から比例の式を求めよう。"},
                                {2, 7, at(40, 300), "<解1>"},
                                {2, 0, at(40, 350), "ﾀy/xﾀの値の値は一定だから"},
                                {3, 3, at(40, 420), "比例定数 "},
                                {3, 0, same_row(), "a=ﾀ-9/3ﾀ="},
                                {3, 3, same_row(), "-3"},
                                {3, 5, at(40, 470), "y=-3x"},
                                {4, 7, at(40, 520), "<解2>"},
                                {4, 0, at(40, 570), "x=1のときのyの値は"},
                                {5, 3, at(second, 300), "比例定数"},
                                {5, 0, same_row(), "だから "},
                                {5, 5, same_row(), "y=-3x"},
                                {6, 7, at(second, 350), "<解3>"},
                                {6, 0, at(second, 400), "xが1増えたときyは…"},
                                {15, 3, at(second, 450), "3ずつ減少する"},
                                {15, 0, same_row(), "から"},
                                {15, 3, at(second, 500), "  比例定数"},
                                {15, 0, same_row(), "は"},
                                {15, 3, same_row(), "-3"},
                                {15, 5, at(second, 550), "  y=-3x"},
                                {16, 7, at(second_row_end + 30, 300), "<解4>"},
                                {16, 3, at(second_row_end, 350), "x=3,y=-9"},
                                {16, 0, same_row(), "を選び、"},
                                {17, 3, at(second_row_end, 400), "y=ax"},
                                {17, 0, same_row(), "に代入する。"},
                                {18, 0, at(second_row_end, 450), "-9=a*3  3a=-9"},
                                {18, 0, at(second_row_end, 500), "a="},
                                {18, 3, same_row(), "-3"},
                                {18, 0, same_row(), " だから"},
                                {18, 5, at(second_row_end, 550), "y=-3x"},
                            });
}

// Eight pairs of arcs of 13 dots: the top arc of a pair, a key, its bottom arc with the next
// top arc; labels "1" over the x row and "-3" under the y row, both in colour 5.
TEST(FormulaFromTable, StepArcsBetweenColumns) {
    ProgramRun run(choices({"5", "1"}) + kTableKeys);
    const Visit visit = visit_of(run);
    std::vector<int> expected(19, 0);
    expected[7] = 13;
    for (int step = 8; step <= 14; ++step) expected[static_cast<std::size_t>(step)] = 26;
    expected[15] = 13;
    EXPECT_EQ(arc_dots_by_step(visit, 18), expected);
    // The first pair, between the column centres 201 and 291: labels centred on 246, "1" with
    // its top 44 above the apex (125), "-3" with its top at the apex (255).
    const std::size_t top = find_label(visit, "1", 5, 246 - text_end(5, 0, 0, "1") / 2, 81, 0.01f);
    const std::size_t bottom = find_label(visit, "-3", 5, 246 - text_end(5, 0, 0, "-3") / 2, 255, 0.01f);
    ASSERT_NE(top, std::string::npos);
    ASSERT_NE(bottom, std::string::npos);
    EXPECT_EQ(visit.step_of(top), 7);
    EXPECT_EQ(visit.step_of(bottom), 8);
}

// --- The constant everywhere -------------------------------------------------------------------

TEST(ConstantEverywhere, TableFormulaAndGraphColumns) {
    ProgramRun run(choices({"5", "2"}) + kConstantKeys);
    const Visit visit = visit_of(run);
    EXPECT_EQ(visit.pauses.size(), 18u);
    expect_table_row(visit, 140, "x", {"-1", "0", "1", "2"}, 60);
    expect_table_row(visit, 190, "y", {"3", "0", "-3", "-6"}, 60);
    const std::size_t x_cell = expect_cell(visit, visit.begin, {276, 140, 60, 50, 3, 6, 13, "1"}, 2);
    expect_cell(visit, x_cell, {276, 190, 60, 50, 3, 14, 5, "-3"}, 2);
    std::vector<int> arcs(20, 0);
    arcs[3] = 13;
    arcs[4] = 26;
    arcs[5] = 26;
    arcs[6] = 13;
    EXPECT_EQ(arc_dots_by_step(visit, 19), arcs);
    const std::size_t top = find_label(visit, "1", 3, 216 - text_end(3, 0, 0, "1") / 2, 81, 0.01f);
    ASSERT_NE(top, std::string::npos) << "the first top label, in colour 3";
    EXPECT_EQ(visit.step_of(top), 3);
    // The row under the table hangs 50 below the top of the last arc label (255, up to the
    // rounding of the arc's sine).
    const std::size_t ratio = find_label(visit, "ﾀy/xﾀ=", 0, 120, 305, 0.01f);
    const std::size_t value = find_label(visit, "-3", 5, text_end(0, 120, 305, "ﾀy/xﾀ="), 305, 0.01f);
    ASSERT_NE(ratio, std::string::npos);
    ASSERT_NE(value, std::string::npos);
    EXPECT_EQ(visit.step_of(ratio), 7);
    EXPECT_EQ(visit.step_of(value), 7);
    expect_fragments(visit, {
                                {1, 3, at(40, 30), "比例定数"},
                                {1, 5, same_row(), "-3"},
                                {1, 0, same_row(), "が、表・式・グラフのどこに表れるか説明しよう。"},
                                {1, 7, at(40, 80), "<表>"},
                                {8, 7, at(476, 80), "<式>"},
                                {8, 0, at(476, 130), "y="},
                                {8, 5, same_row(), "-3"},
                                {8, 0, same_row(), "x"},
                                {9, 5, at(476, 180), "x=1のときのyの値"},
                                {10, 0, at(476, 230), "x=1のとき"},
                                {10, 0, at(476, 280), "y=-3*1"},
                                {10, 0, at(476, 330), " ="},
                                {10, 5, same_row(), "-3"},
                                {11, 7, at(880, 80), "<グラフ>"},
                                {11, 3, at(1066, 320), "1"},
                                {12, 5, at(982, 465), "-3"},
                                {13, 3, at(1080, 465), "(1,"},
                                {13, 5, same_row(), "-3"},
                                {13, 3, same_row(), ")"},
                                {14, 3, at(986, 140), "1"},
                                {15, 5, at(1020, 234), "-3"},
                                {16, 7, at(30, 380), "Q"},
                                {16, 3, same_row(), "表・式・グラフのよさは?"},
                                {16, 7, at(30, 430), "表…"},
                                {17, 0, same_row(), "対応するxとyの値がわかりやすい"},
                                {17, 7, at(30, 480), "式…"},
                                {18, 0, same_row(), "表にない値の組も求められる"},
                                {18, 7, at(30, 530), "グラフ…"},
                                {19, 0, same_row(), "視覚的にとらえやすい"},
                            });
}

TEST(ConstantEverywhere, GraphWithItsStepTriangle) {
    ProgramRun run(choices({"5", "2"}) + kConstantKeys);
    const Visit visit = visit_of(run);
    const std::size_t axes = find_axes(visit, {1040, 370, 880, 130, 1200, 610});
    ASSERT_NE(axes, std::string::npos) << visit.dump_all();
    EXPECT_EQ(visit.step_of(axes), 11);
    // y = -3x shows only between y = 6 and -6.
    const auto line = calls_where(visit, [](const DrawCall& c) { return is_dot(c, 1, 3); });
    ASSERT_FALSE(line.empty());
    for (const auto& [step, dot] : line) {
        ASSERT_TRUE(dot.y1 >= 130 && dot.y1 <= 610 && dot.x1 >= 1040 - 80 - 0.01f &&
                    dot.x1 <= 1040 + 80 + 0.01f)
            << rt::describe(dot);
    }
    struct Mark {
        DrawCall call;
        int step;
    };
    const Mark marks[] = {
        {line_call(1080, 370, 1080, 490, 7), 11}, {line_call(1040, 490, 1080, 490, 7), 11},
        {circle_call(1080, 490, 8, 7, false), 11},          {line_call(980, 190, 1020, 190, 7), 14},
        {line_call(1020, 190, 1020, 310, 7), 14},
    };
    for (const Mark& mark : marks) {
        const std::size_t found = visit.find({mark.call}, visit.begin);
        ASSERT_NE(found, std::string::npos) << rt::describe(mark.call) << "\n" << visit.dump_all();
        EXPECT_EQ(visit.step_of(found), mark.step) << rt::describe(mark.call);
        EXPECT_EQ((*visit.log)[found].pen.width, 5);
    }
}

// --- Formula from a graph --------------------------------------------------------------------------

// One example read back from the log: A from its dot (radius 8, colour 5) on the axes of
// origin (974, 340), 25 px a unit.
struct Example {
    Visit visit;
    int x = 0, y = 0;
};

std::vector<Example> examples(const ProgramRun& run) {
    const Visit page = visit_of(run);
    std::vector<Example> found;
    std::size_t start = page.begin;
    for (std::size_t i = page.begin; i < page.end; ++i) {
        if (!is_next_step_box((*page.log)[i])) continue;
        Example example{{page.log, start, i, {}}};
        for (std::size_t k = start; k < i; ++k) {
            if (is_key_pause_box((*page.log)[k])) example.visit.pauses.push_back(k);
        }
        const auto a = calls_where(example.visit, [](const DrawCall& c) { return is_dot(c, 8, 5); });
        EXPECT_EQ(a.size(), 1u);
        if (!a.empty()) {
            example.x = static_cast<int>(std::lround((a.front().second.x1 - 974) / 25));
            example.y = static_cast<int>(std::lround((340 - a.front().second.y1) / 25));
        }
        found.push_back(example);
        start = i;
    }
    return found;
}

std::string number(int n) { return std::to_string(n); }

// The worked rows of an example with A = (x, y), as the page writes them.
void expect_worked_rows(const Example& e) {
    const std::string xs = number(e.x), ys = number(e.y);
    const std::string factor = e.x < 0 ? "(" + xs + ")" : xs;
    const std::string a = std::string(e.x < 0 ? "-" : "").append("ﾀ" + ys + "/" + number(std::abs(e.x)) + "ﾀ");
    std::vector<TextFragment> rows = {
        {2, 0, at(100, 90), "求める式を"},
        {2, 3, same_row(), "y=ax "},
        {2, 0, same_row(), "とすると"},
        {3, 0, at(100, 150), "グラフは"},
        {3, 3, same_row(), "点A(" + xs + "," + ys + ")"},
        {3, 0, same_row(), "を通るから"},
        {3, 5, at(974 + 25.0f * e.x - 10, 340 - 25.0f * e.y - 70), "A"},
        {4, 0, at(100, 210), "y=axに"},
        {4, 3, same_row(), "x=" + xs + ",y=" + ys},
        {4, 0, same_row(), "を代入して"},
        {5, 0, at(100, 270), ys + "=a*" + factor},
    };
    if (e.y != 1) rows.push_back({6, 0, at(100, 320), xs + "a=" + ys});
    rows.push_back({7, 3, at(100, 390), "a=" + a});
    rows.push_back({7, 5, same_row(120), "答　y=" + a + "x"});
    expect_fragments(e.visit, rows);
}

// Over many examples: A's y is 1 to 5 and never the last example's, its x 2 to 9 in size with
// either sign and no common divisor with y, so a = y/x is a reduced fraction that is not
// whole; the worked rows and the answer are A's; the line stays inside the frame.
TEST(FormulaFromGraph, RandomExamplesKeepTheirInvariants) {
    constexpr int kExamples = 60;
    Keys keys = choices({"5", "3"});
    for (int k = 1; k < kExamples; ++k)
        keys = keys + kExampleKeys + choose(k % 3 == 0 ? "" : k % 3 == 1 ? "0" : "7");
    keys = keys + kExampleKeys + choose("1") + Keys{kAnyKey};
    ProgramRun run(keys);
    const std::vector<Example> all = examples(run);
    ASSERT_EQ(all.size(), static_cast<std::size_t>(kExamples));
    std::set<int> numerators, signs;
    int last = 0;
    for (std::size_t k = 0; k < all.size(); ++k) {
        const Example& e = all[k];
        SCOPED_TRACE("example " + std::to_string(k + 1) + ": A(" + number(e.x) + "," + number(e.y) + ")");
        EXPECT_EQ(e.visit.pauses.size(), 6u);
        EXPECT_TRUE(e.y >= 1 && e.y <= 5);
        EXPECT_TRUE(std::abs(e.x) >= 2 && std::abs(e.x) <= 9);
        EXPECT_EQ(std::gcd(e.y, std::abs(e.x)), 1);
        EXPECT_NE(e.y, last);
        last = e.y;
        numerators.insert(e.y);
        signs.insert(e.x > 0 ? 1 : -1);
        expect_worked_rows(e);
        for (const auto& [step, dot] :
             calls_where(e.visit, [](const DrawCall& c) { return is_dot(c, 1, 3); })) {
            ASSERT_TRUE(dot.y1 >= 90 && dot.y1 <= 590) << rt::describe(dot);
        }
    }
    EXPECT_EQ(numerators.size(), 5u);
    EXPECT_EQ(signs.size(), 2u);
    EXPECT_EQ(linora::ZY1, last) << "the last numerator is left for the other drill";
}

// Each example clears below the heading first; the heading stays.
TEST(FormulaFromGraph, EachExampleClearsBelowTheHeading) {
    ProgramRun run(choices({"5", "3"}) + kExampleKeys + choose("") + kExampleKeys + choose("1") +
                   Keys{kAnyKey});
    const Visit visit = visit_of(run);
    const auto clears = calls_where(visit, [](const DrawCall& c) { return same_drawing(c, filled_box_call(40, 90, 2040, 1890, 15, 15)); });
    EXPECT_EQ(clears.size(), 2u);
    const auto headings = calls_where(visit, [](const DrawCall& c) { return same_drawing(c, filled_box_call(0, 0, 1320, 1300, 15, 15)); });
    EXPECT_EQ(headings.size(), 1u);
}

// Only an entry whose value is 1 ends the drill; the summary follows one more key.
TEST(FormulaFromGraph, EntriesThatEndTheDrill) {
    struct Case {
        std::string entry;
        bool ends;
    };
    const Case cases[] = {{"1", true},  {"2/2", true}, {"1.0", true}, {"", false},
                          {"0", false}, {"-1", false}, {"3", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("entry \"" + c.entry + "\"");
        const Keys second_example = c.ends ? Keys{} : kExampleKeys + choose("1");
        ProgramRun run(choices({"5", "3"}) + kExampleKeys + choose(c.entry) + second_example + Keys{kAnyKey});
        const Visit page = visit_of(run);
        EXPECT_EQ(calls_where(page, is_next_step_box).size(), c.ends ? 1u : 2u);
        if (c.ends) {
            expect_fragments(page, {
                                       {8, 3, at(40, 480), "①"},
                                       {8, 0, same_row(), "求める式を"},
                                       {8, 5, same_row(), "y=ax"},
                                       {8, 0, same_row(), "とする。"},
                                       {8, 3, at(40, 530), "②"},
                                       {8, 0, same_row(), "x,yが"},
                                       {8, 5, same_row(), "整数"},
                                       {8, 0, same_row(), "になる点をさがし、"},
                                       {8, 5, same_row(), "代入"},
                                       {8, 0, same_row(), "する。"},
                                   });
        }
    }
}

// The fixed pages of the section drawn twice in one run draw the same calls.
TEST(TableFormulaGraphPages, SecondVisitDrawsTheSame) {
    ProgramRun run(choices({"5", "1"}) + kTableKeys + choose("2") + kConstantKeys + choose("1") + kTableKeys +
                   choose("2") + kConstantKeys);
    const std::vector<Visit> all = visits(run.log, kTableFormulaGraphMenu);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_TRUE(same_page_drawn(all[0], all[2]));
    EXPECT_TRUE(same_page_drawn(all[1], all[3]));
}

TEST(TableFormulaGraphPages, Captures) {
    const std::pair<Keys, const char*> pages[] = {
        {choose("1") + kTableKeys, "section5_formula_from_table"},
        {choose("2") + kConstantKeys, "section5_constant_everywhere"},
        {choose("3") + kExampleKeys + choose("1") + Keys{kAnyKey}, "section5_formula_from_graph"},
    };
    for (const auto& [keys, name] : pages) {
        ProgramRun run(choose("5") + keys, true);
        run.capture(std::string("linora_") + name);
        EXPECT_TRUE(page_shows_log(run.runtime, run.log)) << name;
    }
}

}  // namespace
