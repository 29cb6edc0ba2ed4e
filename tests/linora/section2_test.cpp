// Section 2 of linora, driven from start-up with scripted keys: each page's texts, places,
// colours, tables, figures and key steps as the draw log shows them, the water tank's
// animation by its frames and pauses, the random drill against the generator seeded from the
// clock, and the sub-menu over the finished page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/globals.h"
#include "lessons/linora/linora_globals.h"
#include "tests/linora/page_test.h"
#include "tests/linora/summary_rows.h"
#include "tests/support/drill_draws.h"

namespace {

using namespace linora_testing;

// Fixture for the section 2 tests; it passes section number 2 to LinoraSectionTest, so
// visit_page's numbers 1 to 7 refer to this section.
class Section2Test : public LinoraSectionTest {
protected:
    Section2Test() : LinoraSectionTest(2) {}
};

// The lists must have equal length, and each pair must match within near() in both coordinates, in
// order. A rotated or reversed list of the same points fails.
bool same_points(const std::vector<rt::Point>& drawn, const std::vector<rt::Point>& expected) {
    return drawn.size() == expected.size() &&
           std::equal(drawn.begin(), drawn.end(), expected.begin(),
                      [](rt::Point a, rt::Point b) { return near(a.x, b.x) && near(a.y, b.y); });
}

// ---- Example 1: the water tank -------------------------------------------------------------

// The texts that draw_tank_time_marker draws for a minute: the reference "0分", the minute
// label, and after the key the height label with its unit.
void add_tank_minute(PageModel& model, int minute, const std::string& minute_label, const std::string& height_label) {
    // The level rises 50 px per minute from 370. Minute 3 gives 220, with its minute label at 198;
    // minute -2 gives 470.
    const float level = 370 - 50 * static_cast<float>(minute);
    model.label(5, 929, 348, "0");
    model.label(0, 956, 348, "分");
    // Negative minutes put the label at x 902 instead of 929. The 分 after it follows at the
    // label's advance.
    const float minute_x = minute < 0 ? 902 : 929;
    model.label(5, minute_x, level - 22, minute_label);
    model.label(0, minute_x + text_advance(minute_label), level - 22, "分");
    model.key();
    if (height_label.empty()) return;
    // For negative minutes the height label sits 50 px above the level. Minute -2 puts it at 420
    // instead of 470.
    const float top = minute < 0 ? level - 50 : level;
    model.label(5, 1040, top, height_label);
    model.label(0, 1040 + text_advance(height_label), top, "cm");
}

// These are the left edges of the cells for x = -4..4. Each edge is the previous one plus the
// previous cell's signed_width: 430 + 60 = 490 for x = 0, and 730 + 60 = 790 where the closing …
// cell starts.
const float kSignedLefts[] = {160, 250, 340, 430, 490, 550, 610, 670, 730};
// Cells are 90 px wide for x ≤ -2 and 60 px otherwise.
float signed_width(int x) { return x <= -2 ? 90 : 60; }

// Builds the expected tank page up to the statement about negative values. TankExamplePage then
// appends the two properties and the closing row.
PageModel tank_model() {
    PageModel model;
    model.at(7, 40, 30, "例1 ");
    model.same(3, "水そうに1分間に2cmの割合で水面が高くなるように水をいれます。");
    model.key();
    model.key();
    model.label(5, 929, 348, "0");
    model.label(0, 956, 348, "分");
    model.row(0, 50, "ある時刻を基準に、");
    model.key();
    model.same(3, "x分後");
    model.same(0, "に");
    // The marker for minute 3 uses the labels x and y in place of numbers.
    add_tank_minute(model, 3, "x", "y");
    model.same(3, "ycm");
    model.same(0, "高くなるとすると、");
    // Two table rows, at y 140 and 190, with … cells at 100 and 790 around them. The x row holds
    // -4..4, and the y row starts empty.
    for (const float top : {140.0f, 190.0f}) {
        model.cell(40, top, 60, 0, top == 140 ? "x" : "y");
        model.cell(100, top, 60, 0, "…");
        for (int x = -4; x <= 4; ++x)
            model.cell(kSignedLefts[x + 4], top, signed_width(x), 0, top == 140 ? std::to_string(x) : "");
        model.cell(790, top, 60, 0, "…");
    }
    model.key();
    // Fills in y = 2x in the order 0 to 4, then -1 to -4. Each x gets its marker, its y cell and a
    // key pause. x = 0 gets no height label, and x = 4 gets an extra key pause.
    for (int x : {0, 1, 2, 3, 4, -1, -2, -3, -4}) {
        add_tank_minute(model, x, std::to_string(x), x == 0 ? "" : std::to_string(2 * x));
        // For example, x = -3 writes -6 in colour 3 in the cell at left 250, 90 wide.
        model.cell(kSignedLefts[x + 4], 190, signed_width(x), 3, std::to_string(2 * x));
        model.key();
        if (x == 4) model.key();
    }
    // The following rows are placed relative to the model's B2, taken as 190, the y row's top.
    model.B2 = 190;
    model.row(0, 70, "yをxの式で表すと、");
    model.key();
    model.same(3, "y=2x", 50);
    model.key();
    model.row(3, 70, "変数が負の値");
    model.same(0, "をとるときも、");
    model.same(5, "yはxに比例する");
    model.same(0, "という。");
    model.key();
    return model;
}

// Properties ① and ② from a table, as both pages of y = 2x and y = -2x end.
void add_two_properties(PageModel& model) {
    // Adds three key pauses. The first property's continuation is one row below it, and the second
    // property ends in the ratio form.
    model.row(0, 70, "①xの値が2倍,3倍,4倍 になると、");
    model.row(3, 50, "　yの値は ");
    model.key();
    model.same(3, "2倍,3倍,4倍 になる");
    model.key();
    model.row(0, 70, "②x≠0のとき、");
    model.same(3, "ﾀy/xﾀ");
    model.same(0, "の値は");
    model.key();
    model.same(5, "一定で、比例定数");
    model.same(0, "になる。");
    model.same(3, "ﾀy/xﾀ=a");
}

TEST_F(Section2Test, TankExamplePage) {
    // The page needs 31 key pauses.
    const PageVisit page = visit_page(1, repeat(kAnyKey, 31), "1_tank");
    PageModel model = tank_model();
    add_two_properties(model);
    model.key();
    model.row(7, 80, "教科書P120 問2　をやろう。");
    // The model's stop letters must number 31, all of them W.
    ASSERT_EQ(model.ends, std::string(31, 'W'));
    expect_finished_page(page, model);

    // Before the animation: the faucet and the empty tank filled with colour 1.
    const std::vector<DrawCall> first = page.step(1);
    EXPECT_EQ(
        count_calls(
            first,
            [](const DrawCall& c) {
                // Exactly one filled polyline in colour 0 with fill 3 must pass through these six
                // points in order.
                return c.kind == DrawKind::Polyline && c.form == rt::PolyForm::Filled && c.colour == 0 && c.fill == 3 &&
                       same_points(c.points,
                                   {{1200, 104}, {1128, 104}, {1128, 120}, {1136, 120}, {1136, 112}, {1200, 112}});
            }),
        1)
        << "the pipe and spout";
    // Each of these two small boxes is expected with colour arguments 0 and 14.
    EXPECT_EQ(count_calls(first, [](const DrawCall& c) { return is_box(c, 1160, 104, 1152, 96, 0, 14); }), 1);
    EXPECT_EQ(count_calls(first, [](const DrawCall& c) { return is_box(c, 1168, 96, 1144, 92, 0, 14); }), 1);
    // The tank's box from (1000, 620) to (1200, 120) is expected with colour arguments 0 and 1.
    EXPECT_EQ(count_calls(first, [](const DrawCall& c) { return is_box(c, 1000, 620, 1200, 120, 0, 1); }), 1);
    // From step 4 on every minute erases the tank first and draws no stream.
    for (std::size_t step = 4; step <= page.step_starts.size(); ++step) {
        // From step 4 through the last step no polyline may appear, so nothing of the stream
        // remains after the animation.
        for (const DrawCall& c : page.step(static_cast<int>(step))) EXPECT_NE(c.kind, DrawKind::Polyline) << step;
    }
    // Over the whole page, the box (880, 620)-(1200, 120) in colour 15 must appear exactly ten
    // times.
    EXPECT_EQ(count_calls(page.calls, [](const DrawCall& c) { return is_box(c, 880, 620, 1200, 120, 15, 15); }), 10);
}

// 100 frames, a pause of 10 after each: the water rises 5 px a frame; the stream reaches the
// bottom up to frame 49 and ends 8 px above the reference line from frame 50 on; colour 3 up
// to frame 50, then 11 above the reference level with the stream.
TEST_F(Section2Test, TankAnimationFrames) {
    // The virtual clock is read before the visit so that only its own pauses and work count.
    const double start = runtime_.clock_seconds();
    // Same keys as TankExamplePage, but with an empty name.
    const PageVisit page = visit_page(1, repeat(kAnyKey, 31), "");
    // Besides the pauses, drawing costs the virtual clock a few moments of work.
    EXPECT_NEAR(runtime_.clock_seconds() - start, 100 * 10 * 0.01, 0.1);
    // Step 2 holds the animation's frames.
    const std::vector<DrawCall> frames = page.step(2);
    int frame = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Each pause closes one frame, and the calls just before it are checked by counting back
        // from the pause.
        if (frames[i].kind != DrawKind::Pause) continue;
        ++frame;
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_EQ(frames[i].x1, 10);
        // At least four calls must precede each pause, so the index i - 4 used below is valid.
        ASSERT_GE(i, 4u);
        // Frame 1 puts the water at 615, frame 50 at 370 (the reference level) and frame 100 at
        // 120, the tank's top.
        const float level = 620 - 5 * static_cast<float>(frame);
        const int colour = frame <= 50 ? 3 : 11;
        const DrawCall& stream = frames[i - 1];
        // The stream's bottom stays at 616 through frame 49, then moves to 362 = 370 - 8.
        const float bottom = frame <= 49 ? 616 : 362;
        EXPECT_TRUE(
            stream.kind == DrawKind::Polyline && stream.colour == colour && stream.fill == colour &&
            same_points(stream.points, {{1104, bottom}, {1168, bottom}, {1136, 120}, {1128, 120}, {1104, bottom}}))
            << rt::describe(stream);
        EXPECT_TRUE(is_outline(frames[i - 2], 1000, 620, 1200, 120, 0)) << rt::describe(frames[i - 2]);
        // Up to frame 50 the water box is three calls before the pause. After that it is four
        // calls back, with a colour 3 box up to 370 between them.
        const DrawCall& water = frame <= 50 ? frames[i - 3] : frames[i - 4];
        EXPECT_TRUE(is_box(water, 1000, 620, 1200, level, colour, colour)) << rt::describe(water);
        if (frame > 50) {
            EXPECT_TRUE(is_box(frames[i - 3], 1000, 620, 1200, 370, 3, 3));
        }
    }
    EXPECT_EQ(frame, 100);
    // The search from the back finds the final pause. The reverse range from rbegin up to it
    // covers only calls drawn after that pause.
    const auto last_pause =
        std::find_if(frames.rbegin(), frames.rend(), [](const DrawCall& c) { return c.kind == DrawKind::Pause; });
    ASSERT_NE(last_pause, frames.rend());
    EXPECT_TRUE(std::any_of(frames.rbegin(), last_pause, [](const DrawCall& c) {
        return is_outline(c, 1000, 620, 1200, 120, 0);
    })) << "the tank's outline again after the last frame";
}

// ---- Question 2: y = -2x -------------------------------------------------------------------

TEST_F(Section2Test, NegativeConstantAnswerPage) {
    // The page needs 15 key pauses.
    const PageVisit page = visit_page(2, repeat(kAnyKey, 15), "2_negative_constant");
    PageModel model;
    model.at(3, 40, 30, "問2 解答");
    model.same(3, "  y=-2x ", 30);
    for (const float top : {90.0f, 140.0f}) {
        model.cell(40, top, 60, 0, top == 90 ? "x" : "y");
        model.cell(100, top, 60, 0, "…");
        for (int x = -4; x <= 4; ++x)
            model.cell(520 + 90 * static_cast<float>(x), top, 90, 0, top == 90 ? std::to_string(x) : "");
        model.cell(970, top, 90, 0, "…");
    }
    model.key();
    model.at(0, 40, 210, "y=-2x に");
    model.same(3, "x=-4");
    model.same(0, "を代入して");
    model.key();
    // For x = -4..4, the y cell in colour 3 gets -2x; x = -4 gives 8. Only x = -4 and -3 also get
    // a substitution row. Every x ends with a key pause.
    for (int x = -4; x <= 4; ++x) {
        const std::string value = std::to_string(-2 * x);
        if (x <= -3) {
            model.row(0, 50, "y=-2*(" + std::to_string(x) + ")=");
            model.same(3, value);
        }
        model.cell(520 + 90 * static_cast<float>(x), 140, 90, 3, value);
        model.key();
    }
    model.key();
    add_two_properties(model);
    // The keys add to 1 + 1 + 9 + 1 + 3 = 15.
    ASSERT_EQ(model.ends, std::string(15, 'W'));
    expect_finished_page(page, model);
}

// ---- Summary -------------------------------------------------------------------------------

TEST_F(Section2Test, PropertiesSummaryPage) {
    // The page needs six key pauses.
    const PageVisit page = visit_page(3, repeat(kAnyKey, 6), "3_summary");
    PageModel model;
    model.row(5, 50, "<比例の関係とその性質>");
    model.key();
    add_definition_rows(model, 70);
    model.key();
    add_constant_name_row(model, 70);
    model.key();
    model.same(5, "比例定数");
    model.same(0, "という。");
    model.at(3, 80, 270, "(y=2x では 2 , y=-2x では -2)");
    model.key();
    add_doubling_row(model, 70);
    model.key();
    add_constant_ratio_row(model, 70);
    model.key();
    model.row(7, 70, "これらの性質は、変域が負の数でも成り立つ。");
    model.row(7, 50, "また、比例定数が負の数でも成り立つ。");
    // The model's B2 must end at 530 before the page is compared.
    ASSERT_EQ(model.B2, 530);
    expect_finished_page(page, model);
}

// ---- Explain: which table ------------------------------------------------------------------

TEST_F(Section2Test, WhichIsProportionalPage) {
    // The page needs five key pauses.
    const PageVisit page = visit_page(4, repeat(kAnyKey, 5), "4_which_is_proportional");
    PageModel model;
    model.at(3, 40, 30, "どちらが比例の関係？ 理由は？");
    model.at(3, 40, 90, "(ア)");
    model.at(3, 582, 90, "(イ)");
    // Each row has a 54 px header cell, then 90 px value cells starting at left + 54. For left 138
    // the cells are at 192, 282, 372 and 462.
    const auto add_row = [&](float left, float top, const std::string& header, std::vector<int> values) {
        model.cell(left, top, 54, 0, header);
        for (std::size_t k = 0; k < values.size(); ++k)
            model.cell(left + 54 + 90 * static_cast<float>(k), top, 90, 0, std::to_string(values[k]));
    };
    add_row(138, 90, "x", {1, 2, 3, 4});
    add_row(138, 140, "y", {-8, -6, -4, -2});
    add_row(680, 90, "x", {-4, -3, -2, -1});
    // In table (イ) each y is -3 times its x, for example 12 / -4 = -3, which the page's answer row
    // y=-3x states.
    add_row(680, 140, "y", {12, 9, 6, 3});
    model.key();
    model.at(0, 40, 210, "比例の関係は ");
    model.same(5, "(イ)");
    model.key();
    model.row(0, 60, "理由は ");
    model.key();
    model.row(3, 60, "① y=-3x");
    model.same(3, " だから");
    model.key();
    model.row(3, 60, "② xの値が2倍,3倍,4倍 になると yの値も2倍,3倍,4倍 になるから");
    model.key();
    model.row(3, 70, "③ ﾀy/xﾀ=-3 となるから");
    expect_finished_page(page, model);
}

// ---- Example 1 of finding the constant: the random drill ------------------------------------

void add_example(PageModel& model, const DrillExample& example) {
    // y is value·x. For value 4 and x 7, y is 28, and the rows read 28=a*7, 7a=28 and finally a=4.
    const std::string a = std::to_string(example.value), x = std::to_string(example.x),
                      y = std::to_string(example.value * example.x);
    // Every example sets the model's B1 to 121, the x of its second line, before placing its rows.
    model.B1 = 121;
    model.at(7, 40, 30, "例題1　");
    model.same(0, "yはxに比例し、x=" + x + "のときy=" + y + "です。");
    model.at(0, 121, 80, "このとき、yをxの式で表しなさい。");
    model.key();
    model.at(7, 40, 130, "<解答>");
    model.row(0, 50, "求める式を");
    model.same(3, "y=ax");
    model.same(0, "として");
    // The pair row falls at y 230 (130 + 50 + 50), and the answer row at 475 (230 + 50 + 55 + 70 +
    // 70). DrillInvariantsOverManyExamples reads back these two rows.
    model.row(3, 50, "x=" + x + ",y=" + y);
    model.same(0, "を代入すると");
    model.key();
    model.row(0, 50, y + "=a*" + x);
    model.key();
    model.row(0, 55, x + "a=" + y);
    model.key();
    model.row(0, 70, "a=ﾀ" + y + "/" + x + "ﾀ=" + a);
    model.key();
    model.row(5, 70, "答　y=" + a + "x");
    // Each example has five key pauses, then ends at a next-step prompt.
    model.next_step_prompt();
}

// The examples are stacked in order, then the closing rule, one key pause and the exercise row.
PageModel drill_model(const std::vector<DrillExample>& examples) {
    PageModel model;
    for (const DrillExample& example : examples) add_example(model, example);
    model.at(5, 40, 555, "y=ax として aを求める");
    model.key();
    model.at(7, 400, 605, "教科書P120 問3　をしなさい。");
    return model;
}

// Each answer follows the five key pauses of its example. The final key covers the pause before
// the closing row.
Keys drill_keys(const std::vector<std::string>& answers) {
    Keys keys;
    for (const std::string& answer : answers) keys = keys + repeat(kAnyKey, 5) + choose(answer);
    return keys + repeat(kAnyKey, 1);
}

// Examples repeat until the answer's value is 1 (1, 1.0, 2/2); 0, 2, an empty entry and 0/0
// show another. The examples follow the generator seeded from the clock (12:00:00 gives 12),
// and the remembered constant carries over into the next visit.
TEST_F(Section2Test, FindConstantDrill) {
    // The first visit shows five examples: 0, the empty entry, 2 and 0/0 each bring another, and 1
    // ends it. The second visit shows two (3, then 1.0), and the third one (2/2): eight examples
    // in all.
    const std::vector<std::string> first = {"0", "", "2", "0/0", "1"};
    const std::vector<std::string> second = {"3", "1.0"};
    run(choose("2") + choose("5") + drill_keys(first) + choose("5") + drill_keys(second) + choose("5") +
        drill_keys({"2/2"}));
    capture("linora_section2_5_drill");
    // The eight draws from seed 12 are shared in order across visits: 0–4 for the first visit, 5–6
    // for the second and 7 for the third.
    const std::vector<DrillExample> examples = drill_draws(12, 8).examples;
    const PageVisit visit1 = page_after_prompt(log_, 0);
    expect_page(visit1, drill_model({examples.begin(), examples.begin() + 5}));
    // Only the first visit is also checked for the sub-menu drawn over its finished page.
    expect_submenu_over_finished_page(visit1);
    expect_page(page_after_prompt(log_, 1), drill_model({examples[5], examples[6]}));
    expect_page(page_after_prompt(log_, 2), drill_model({examples[7]}));
}

// The text of the glyphs drawn on one row of an example (italic letters stand 22 higher).
std::string row_glyphs(const std::vector<DrawCall>& calls, float y) {
    std::string row;
    for (const DrawCall& c : calls) {
        // Text on the row itself or 22 px above it is taken, so italic letters join the row's
        // string.
        if (c.kind == DrawKind::Text && (near(c.y1, y) || near(c.y1, y - 22))) row += c.text;
    }
    return row;
}

// Over many examples, read back from the rows drawn: a is 2 to 6 and never the value
// remembered before the draw, x is 3 to 9, y = a·x, and a 6 only follows a remembered 5.
TEST_F(Section2Test, DrillInvariantsOverManyExamples) {
    const int count = 60;
    // The clock is set to 9:41:07 before the run, so the seed given to drill_draws is 9 + 41 + 7 =
    // 57.
    runtime_.set_clock(9, 41, 7);
    // 59 answers of 0 each bring another example, and the final answer 1 ends the page: 60
    // examples.
    run(choose("2") + choose("5") + drill_keys(std::vector<std::string>(count - 1, "0")) + repeat(kAnyKey, 5) +
        choose("1") + repeat(kAnyKey, 1));
    const DrillDraws draws = drill_draws(9 + 41 + 7, count);
    // draws.raised must be positive, or the run would not cover the rule the test is named for.
    ASSERT_GT(draws.raised, 0) << "the run exercises the repeat rule";
    const PageVisit page = page_after_prompt(log_, 0);
    std::vector<DrawCall> example;
    int shown = 0;
    // Calls are gathered step by step. A step whose stop letter is N closes one example; that
    // example's rows are then read and the buffer cleared.
    for (std::size_t step = 1; step <= page.step_starts.size(); ++step) {
        const std::vector<DrawCall> calls = page.step(static_cast<int>(step));
        example.insert(example.end(), calls.begin(), calls.end());
        // A step past the end of the stop letters, after the last stop, only adds to the buffer
        // and is never read as an example.
        if (step > page.ends.size() || page.ends[step - 1] != 'N') continue;
        SCOPED_TRACE("example " + std::to_string(shown));
        // Reads the pair row at 230 and the answer row at 475.
        const std::string pair = row_glyphs(example, 230), answer = row_glyphs(example, 475);
        int x = 0, y = 0, a = 0;
        ASSERT_EQ(std::sscanf(pair.c_str(), "x=%d,y=%d", &x, &y), 2) << utf8(pair);
        const std::string answer_opening = "答　";
        // rfind with position 0 only matches at the start, so this checks that the answer row
        // begins with the prefix.
        ASSERT_EQ(answer.rfind(answer_opening, 0), 0u) << utf8(answer);
        ASSERT_EQ(std::sscanf(answer.c_str() + answer_opening.size(), "y=%dx", &a), 1) << utf8(answer);
        EXPECT_TRUE(a >= 2 && a <= 6 && x >= 3 && x <= 9) << a << " " << x;
        EXPECT_EQ(y, a * x);
        // The shown a must differ from the value remembered before its draw, taken by index from
        // drill_draws.
        EXPECT_NE(a, draws.remembered_before[static_cast<std::size_t>(shown)]);
        if (a == 6) {
            EXPECT_EQ(draws.remembered_before[static_cast<std::size_t>(shown)], 5);
        }
        // Each example must also equal the generator's draw for the same index, for both a and x.
        EXPECT_EQ(a, draws.examples[static_cast<std::size_t>(shown)].value);
        EXPECT_EQ(x, draws.examples[static_cast<std::size_t>(shown)].x);
        ++shown;
        example.clear();
    }
    EXPECT_EQ(shown, count);
}

// ---- Question 3 ----------------------------------------------------------------------------

TEST_F(Section2Test, FindConstantAnswersPage) {
    // The page needs two key pauses.
    const PageVisit page = visit_page(6, repeat(kAnyKey, 2), "6_find_constant_answers");
    PageModel model;
    // The left column's B1 is 67. The right column resets it to 694 before its heading at x 640.
    model.B1 = 67;
    model.at(3, 40, 30, "問3 解答");
    model.key();
    model.at(0, 40, 80, "(1)求める式を");
    model.same(3, "y=ax");
    model.same(0, "として");
    model.row(3, 50, "x=8,y=32");
    model.row(0, 50, "を代入すると");
    model.row(0, 50, "32=a*8");
    model.row(0, 55, "8a=32");
    model.row(0, 70, "a=ﾀ32/8ﾀ");
    model.same(3, "=4");
    model.row(5, 70, "答　y=4x");
    model.key();
    model.B1 = 694;
    model.at(0, 640, 30, "(2)求める式を");
    model.same(3, "y=ax");
    model.same(0, "として");
    model.row(3, 50, "x=-4,y=40");
    model.row(0, 50, "を代入すると");
    model.row(0, 50, "40=a*(-4)");
    model.row(0, 55, "-4a=40");
    model.row(3, 55, "a=-10");
    model.row(5, 70, "答　y=-10x");
    // The model's B2 must end at 360 before the page is compared.
    ASSERT_EQ(model.B2, 360);
    expect_finished_page(page, model);
}

// ---- Practice: the answers with the parallelogram ------------------------------------------

PageModel exercise_answers_model() {
    PageModel model;
    model.at(3, 30, 30, "練習問題 解答");
    // The label xcm is centred on x 952.5 by half its advance. The other two labels start at fixed
    // points.
    model.label(3, 952.5f - text_advance("xcm") / 2, 230, "xcm");
    model.label(3, 915, 128, "5cm");
    model.label(7, 965, 85, "ycm^2");
    model.at(7, 30, 90, "(ｱ)");
    model.key();
    model.same(3, "y=");
    model.same(0, "x*5=");
    model.same(3, "5x");
    model.at(7, 30, 160, "(ｲ)");
    model.key();
    model.same(3, "y=");
    model.same(0, "1000-3*x=");
    model.same(3, "1000-3x");
    model.at(7, 30, 240, "(ｳ)");
    model.key();
    model.same(3, "y=ﾀx/80ﾀ");
    model.key();
    model.at(0, 84, 310, "したがって、yがxに比例するのは ");
    model.same(5, "(ｱ)と(ｳ)");
    return model;
}

// The parallelogram: its four corners, the height, the right-angle mark, 37 dots under the
// base and 181 on the height, and no other line.
void expect_parallelogram(const std::vector<DrawCall>& figure) {
    EXPECT_EQ(count_calls(figure,
                          [](const DrawCall& c) {
                              // The outline must be one colour 0 polyline through the four
                              // corners, closed back at (915, 60).
                              return c.kind == DrawKind::Polyline && c.colour == 0 &&
                                     same_points(c.points, {{915, 60}, {840, 210}, {1065, 210}, {1140, 60}, {915, 60}});
                          }),
              1);
    // Exactly one line may appear, so it must be the height checked next.
    EXPECT_EQ(count_calls(figure, [](const DrawCall& c) { return c.kind == DrawKind::Line; }), 1);
    EXPECT_EQ(count_calls(figure,
                          [](const DrawCall& c) {
                              return c.kind == DrawKind::Line && c.colour == 3 && near(c.x1, 915) && near(c.y1, 60) &&
                                     near(c.x2, 915) && near(c.y2, 210) && c.pen.width == 5;
                          }),
              1);
    EXPECT_EQ(count_calls(figure,
                          [](const DrawCall& c) {
                              // The right-angle mark is a three-point colour 5 polyline at the
                              // foot of the height.
                              return c.kind == DrawKind::Polyline && c.colour == 5 &&
                                     same_points(c.points, {{915, 180}, {885, 180}, {885, 210}});
                          }),
              1);
    EXPECT_EQ(count_calls(figure,
                          [](const DrawCall& c) {
                              // Base dots in y 209.99..230.01 are counted except those at x 915.
                              // This keeps the height's foot dot out of this count.
                              return c.kind == DrawKind::Circle && c.colour == 3 && c.y1 >= 209.99f &&
                                     c.y1 <= 230.01f && !near(c.x1, 915);
                          }),
              37)
        << "the base's dots";
    EXPECT_EQ(count_calls(figure,
                          [](const DrawCall& c) {
                              // Height dots above y 209.99 number 180. The foot dot is left out
                              // here as well, so it is counted in neither total.
                              return c.kind == DrawKind::Circle && c.colour == 3 && near(c.x1, 915) && c.y1 < 209.99f;
                          }),
              181 - 1)
        << "the height's dots above its foot, where the last one falls on the base";
}

TEST_F(Section2Test, ExerciseAnswersPage) {
    // The page needs four key pauses.
    const PageVisit page = visit_page(7, repeat(kAnyKey, 4), "7_exercise_answers");
    expect_page(page, exercise_answers_model());
    expect_submenu_over_finished_page(page);
    expect_parallelogram(page.step(1));
}

// After the rectangle page has left its corners in points 5 to 8, the parallelogram is the
// same on every visit, and points 7 and 8, which it does not set, keep what was left there.
TEST_F(Section2Test, ExerciseAnswersIgnorePointsLeftByOtherPages) {
    // Section 1, the rectangle page and leaving with 6, then section 2 and page 7 twice.
    run(choose("1") + choose("4") + repeat(kAnyKey, 4) + choose("6") + choose("2") + choose("7") + repeat(kAnyKey, 4) +
        choose("7") + repeat(kAnyKey, 4));
    // Sub-menu prompts: section 1 and after its page, section 2 and after each visit.
    for (const std::size_t index : {2u, 3u}) {
        SCOPED_TRACE("prompt " + std::to_string(index));
        const PageVisit page = page_after_prompt(log_, index);
        expect_page(page, exercise_answers_model());
        expect_parallelogram(page.step(1));
    }
    // Index 7 of fw::GY5 and fw::t0014 must still hold (1160, 330), and index 8 must hold (1160,
    // 210). These are the rectangle's third and fourth corners.
    EXPECT_EQ(std::vector<float>({fw::GY5(7), fw::t0014(7), fw::GY5(8), fw::t0014(8)}),
              std::vector<float>({1160, 330, 1160, 210}));
}

}  // namespace
