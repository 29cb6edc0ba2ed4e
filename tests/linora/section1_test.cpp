// Section 1 of linora, driven from start-up with scripted keys: each page's texts, places,
// colours, tables, figures and key steps as the draw log shows them, the incense animation by
// its frames and pauses, and the sub-menu over the finished page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/globals.h"
#include "tests/linora/page_test.h"
#include "tests/linora/summary_rows.h"
#include "tests/support/painted_page.h"

namespace {

using namespace linora_testing;

// Fixture for the section 1 tests; its only difference from LinoraSectionTest is the section
// number 1, which it passes to the base constructor.
class Section1Test : public LinoraSectionTest {
protected:
    // Every visit_page call in this file relies on the section fixed here, so page numbers 1 to 5
    // refer to section 1's entries.
    Section1Test() : LinoraSectionTest(1) {}
};

// ---- The incense page ----------------------------------------------------------------------

void add_ruler_labels(PageModel& model) {
    // There are five labels, for 0, 5, 10, 15 and 20 mm. Each sits 100 px below the one before, so
    // k = 2 gives 10㎜ at y 296. Each is right-aligned to x 1020 by subtracting its measured
    // advance from 1020.
    for (int k = 0; k <= 4; ++k) {
        const std::string label = std::to_string(5 * k) + "㎜";
        model.label(0, 1020 - text_advance(label), 96 + 100 * static_cast<float>(k), label);
    }
}

// The minutes text is right-aligned to x 1070 and the seconds text starts at 1070, so the two
// halves meet at the same point whatever the widths of the digits.
void add_clock(PageModel& model, const std::string& minutes, const std::string& seconds) {
    model.label(3, 1070 - text_advance(minutes + "分"), 60, minutes + "分");
    model.label(3, 1070, 60, seconds + "秒");
}

// The stick burns 3 mm a minute, 1 mm every 20 seconds. For mm = 7, minutes are 7 / 3 = 2 and the
// seconds index is 7 % 3 = 1, so the clock reads 2分20秒. mm must not be negative, or the index
// leaves 0..2.
void add_burnt(PageModel& model, int mm) {
    const char* seconds[] = {"00", "20", "40"};
    add_clock(model, std::to_string(mm / 3), seconds[mm % 3]);
}

// Builds the expected finished incense page in draw order. Each key() adds a W and
// next_step_prompt() adds an N to the model's ends, which IncensePage checks as one W, one N and
// then 53 W's.
PageModel incense_model() {
    PageModel model;
    model.at(7, 40, 30, "P117 燃えた長さは？ ");
    add_ruler_labels(model);
    // The ruler labels come once before and once after the first key pause, in the order the log
    // draws them.
    model.key();
    add_ruler_labels(model);
    // These are the animation's 22 clock readings, for 0 through 21 mm (0分00秒 to 7分00秒). All of
    // them come before the next-step prompt.
    for (int mm = 0; mm <= 21; ++mm) add_burnt(model, mm);
    model.next_step_prompt();
    model.row(0, 50, "線香に火をつけてからの時間を");
    model.same(3, "x分");
    model.row(0, 50, "燃えた長さを");
    model.same(3, "ymm");
    model.same(0, "とするとき、");
    // The table's x row has 60 px cells from x 100. The y row at 240 starts empty, and the reveal
    // loop further down refills it cell by cell.
    model.cell(40, 190, 60, 0, "x", {3, 15});
    for (int x = 0; x <= 7; ++x) model.cell(100 + 60 * static_cast<float>(x), 190, 60, 0, std::to_string(x), {3, 15});
    model.cell(40, 240, 60, 0, "y", {3, 13});
    for (int x = 0; x <= 7; ++x) model.cell(100 + 60 * static_cast<float>(x), 240, 60, 0, "", {3, 13});
    add_ruler_labels(model);
    add_clock(model, "x", "00");
    model.label(3, 1090, 188, "y㎜");
    model.key();
    add_ruler_labels(model);
    // This is a second pass over the 22 readings, now with a key pause after each one. It gives 22
    // of the 53 W's.
    for (int mm = 0; mm <= 21; ++mm) {
        add_burnt(model, mm);
        model.key();
    }
    model.key();
    add_ruler_labels(model);
    model.key();
    // For each x from 0 to 7, the clock shows 3x mm burnt (x minutes, 00 seconds). After a key,
    // the y cell at 100 + 60x is redrawn in colour 5 with 3x. For example, x = 4 writes 12 at left
    // 340.
    for (int x = 0; x <= 7; ++x) {
        add_burnt(model, 3 * x);
        model.key();
        model.cell(100 + 60 * static_cast<float>(x), 240, 60, 5, std::to_string(3 * x), {3, 13});
        model.key();
    }
    model.key();
    // The model's B2 is taken as 240, the top of the table's y row, before the question rows are
    // added.
    model.B2 = 240;
    model.row(0, 70, "① yはxの関数ですか？");
    model.key();
    model.at(3, 101, 360, "xの値を決めると、yの値は");
    model.at(3, 101, 410, "1つに決まるから");
    model.same(5, "関数", 30);
    model.key();
    model.row(0, 50, "② yをxの式で表すと");
    model.key();
    model.same(5, "y=3x", 40);
    model.key();
    // The right column starts here. B1 is set to 674, the same x as its heading.
    model.B1 = 674;
    model.at(5, 674, 30, "<変数と定数>");
    model.key();
    model.at(0, 640, 80, "① ");
    model.same(3, "変数…x,y");
    model.row(0, 50, "(いろいろな値をとる文字)");
    model.key();
    model.at(0, 640, 180, "② ");
    model.same(3, "定数…3");
    model.key();
    model.same(0, "(決まった数)");
    model.key();
    model.row(5, 70, "<比例の関係とその性質>");
    model.key();
    model.at(0, 640, 300, "① yがxの関数で、");
    model.same(5, "y=ax");
    model.row(0, 50, "と表されるとき、");
    model.row(5, 50, "yはxに比例する");
    model.same(0, "という。");
    model.key();
    model.at(0, 640, 450, "② ");
    model.same(3, "y=ax");
    model.same(0, "の");
    model.same(3, "a");
    model.same(0, "を");
    model.key();
    model.row(5, 50, "比例定数");
    model.same(0, "という。");
    model.row(3, 50, "(y=3x では 3)");
    return model;
}

// One key before the animation, the answer 1 at the next-step prompt, then the 53 key pauses
// counted in the model.
const Keys kIncenseKeys = repeat(kAnyKey, 1) + choose("1") + repeat(kAnyKey, 53);

TEST_F(Section1Test, IncensePage) {
    const PageVisit page = visit_page(1, kIncenseKeys, "1_incense");
    const PageModel model = incense_model();
    // Checks the model's own stop letters first, so a miscount in incense_model fails here and not
    // as a mismatched page.
    ASSERT_EQ(model.ends, "WN" + std::string(53, 'W'));
    expect_finished_page(page, model);

    // The figure: the unburnt stick 20 px wide, the ruler, 26 short ticks and 5 long ones.
    const std::vector<DrawCall> first = page.step(1);
    // Exactly one 20 px wide line in colour 8 runs from y 120 to 620. That is 500 px, or 25 mm at
    // 20 px each.
    EXPECT_EQ(
        count_calls(first, [](const DrawCall& c) { return is_line(c, 1070, 120, 1070, 620, 8) && c.pen.width == 20; }),
        1);
    EXPECT_EQ(count_calls(first, [](const DrawCall& c) { return is_line(c, 1040, 120, 1040, 620, 0); }), 1);
    // Short ticks lie at y = 120 + 20·mm, so mm = 25 lands on 620. Long ticks are expected only at
    // mm 0, 5, 10, 15 and 20, so the tick at 25 is short only.
    for (int mm = 0; mm <= 25; ++mm) {
        const float y = 120 + 20 * static_cast<float>(mm);
        EXPECT_EQ(count_calls(first, [y](const DrawCall& c) { return is_line(c, 1030, y, 1050, y, 0); }), 1) << mm;
        EXPECT_EQ(count_calls(first, [y](const DrawCall& c) { return is_line(c, 1020, y, 1060, y, 0); }),
                  mm % 5 == 0 && mm < 25 ? 1 : 0)
            << mm;
    }
    // The general picture: 9 mm burnt, the burnt length marked by 37 dots right of the stick.
    const std::vector<DrawCall> general = page.step(3);
    // The burnt part in colour 14 ends at y 300 = 120 + 20·9, for 9 mm.
    EXPECT_EQ(count_calls(general, [](const DrawCall& c) { return is_line(c, 1070, 120, 1070, 300, 14); }), 1);
    EXPECT_EQ(count_calls(general,
                          [](const DrawCall& c) {
                              // Only colour 3 circles with x2 near 0.5 count, and only those
                              // inside x 1070..1090 and y 120..300. The 0.01 margins absorb
                              // rounding at the edges.
                              return c.kind == DrawKind::Circle && c.colour == 3 && near(c.x2, 0.5f) &&
                                     c.x1 >= 1069.99f && c.x1 <= 1090.01f && c.y1 >= 119.99f && c.y1 <= 300.01f;
                          }),
              37);
    // The right column starts by clearing the right part of the page, figure included.
    EXPECT_EQ(count_calls(page.calls, [](const DrawCall& c) { return is_box(c, 640, 0, 2240, 1800, 15, 15); }), 1);
}

// The animation: 22 frames with a pause of 20 after each, replayed from an unburnt stick until
// the answer is 1 (2, an empty entry and 0/0 replay it); the last frame shows 21 mm at 7:00.
TEST_F(Section1Test, IncenseAnimationRepeatsUntilOne) {
    // The virtual clock is read before the run so that only the run's own time is measured.
    const double start = runtime_.clock_seconds();
    // Section 1, page 1, one key, then four answers at successive next-step prompts. The answers
    // 2, an empty entry and 0/0 each replay the animation, and 1 moves on, so the log holds four
    // passes.
    run(choose("1") + choose("1") + repeat(kAnyKey, 1) + choices({"2", "", "0/0", "1"}) + repeat(kAnyKey, 53));
    const PageVisit page = page_after_prompt(log_, 0);
    // The stop letters begin with one W for the first key, then one N for each of the four
    // answered prompts.
    ASSERT_EQ(page.ends.substr(0, 5), "WNNNN");
    // Besides the pauses, drawing costs the virtual clock a few moments of work.
    EXPECT_NEAR(runtime_.clock_seconds() - start, 4 * 22 * 20 * 0.01, 0.1)
        << "the pauses move the virtual clock";
    // The four passes are steps 2 to 5 of the page.
    for (int pass = 0; pass < 4; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass + 1));
        const std::vector<DrawCall> calls = page.step(2 + pass);
        ASSERT_FALSE(calls.empty());
        // In each pass, the erase box over (920, 60)-(1160, 640) must come before the first colour
        // 14 line. Otherwise the pass would draw over the previous one.
        const auto erase = std::find_if(calls.begin(), calls.end(),
                                        [](const DrawCall& c) { return is_box(c, 920, 60, 1160, 640, 15, 15); });
        const auto first_frame = std::find_if(
            calls.begin(), calls.end(), [](const DrawCall& c) { return c.kind == DrawKind::Line && c.colour == 14; });
        EXPECT_LT(erase, first_frame) << "each pass starts on an erased figure";
        std::vector<float> pauses;
        for (const DrawCall& c : calls) {
            if (c.kind == DrawKind::Pause) pauses.push_back(c.x1);
        }
        // Every pass must pause exactly 22 times, each pause with length 20.
        EXPECT_EQ(pauses, std::vector<float>(22, 20));
        // Frame k draws the burnt part down to 120 + 20k just before its pause.
        int frame = 0;
        // Each colour 14 line is one frame's burnt part. Frame 0 is a zero-length line at y 120,
        // and frame 21 reaches 540.
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].kind != DrawKind::Line || calls[i].colour != 14) continue;
            EXPECT_TRUE(is_line(calls[i], 1070, 120, 1070, 120 + 20 * static_cast<float>(frame), 14)) << frame;
            ++frame;
        }
        EXPECT_EQ(frame, 22);
        // The search from the back finds the final pause. Its base() points one past that pause,
        // so the any_of range runs up to and including it.
        const auto last_pause =
            std::find_if(calls.rbegin(), calls.rend(), [](const DrawCall& c) { return c.kind == DrawKind::Pause; });
        ASSERT_NE(last_pause, calls.rend());
        EXPECT_TRUE(std::any_of(calls.begin(), last_pause.base(), [](const DrawCall& c) {
            // The tip is a colour 5 circle centred near (1070, 540) with x2 near 8, where 540 =
            // 120 + 20·21.
            return c.kind == DrawKind::Circle && near(c.x1, 1070) && near(c.y1, 540) && near(c.x2, 8) && c.colour == 5;
        })) << "the last frame's tip at 21 mm";
        std::string clock;
        // Walks back from the last pause to the most recent clock erase box (1008, 60)-(1188,
        // 104). It then joins every text drawn from just after that box through the pause. The
        // result must spell 7分00秒, the reading for 21 mm.
        for (auto it = std::find_if(last_pause, calls.rend(),
                                    [](const DrawCall& c) { return is_box(c, 1008, 60, 1188, 104, 15, 15); })
                           .base();
             it != last_pause.base(); ++it) {
            if (it->kind == DrawKind::Text) clock += it->text;
        }
        EXPECT_EQ(clock, "7分00秒") << utf8(clock);
    }
}

// Review pictures: the animation's last frame at the next-step prompt, and the general picture
// with its "y㎜" mark at the key pause after it; each page shows what its log drew.
TEST_F(Section1Test, CapturesOfTheIncenseFigure) {
    // The keys run out right after the answer prompt appears, so the capture shows the last frame
    // of one pass.
    run(choose("1") + choose("1") + repeat(kAnyKey, 1));
    capture("linora_section1_1_incense_last_frame");
    EXPECT_TRUE(page_shows_log(runtime_, log_));
    // Exactly 22 pauses means the first run played one pass only.
    EXPECT_EQ(count_calls(log_, [](const DrawCall& c) { return c.kind == DrawKind::Pause; }), 22);
    EXPECT_EQ(count_calls(log_, is_next_step_box), 1) << "the run stopped at the next-step prompt";
    // Clearing the log makes the second run's counts start from zero.
    log_.clear();
    // The same keys plus the answer 1. This run stops at the key pause after the general picture,
    // so the log holds two key-pause boxes: the first key's and that one.
    run(choose("1") + choose("1") + repeat(kAnyKey, 1) + choose("1"));
    capture("linora_section1_1_incense_general_picture");
    EXPECT_TRUE(page_shows_log(runtime_, log_));
    EXPECT_EQ(count_calls(log_, is_key_pause_box), 2) << "the run stopped at the pause after the picture";
}

// ---- The definition page -------------------------------------------------------------------

TEST_F(Section1Test, DefinitionPage) {
    // Ten key pauses, all of them W, as the model's check confirms.
    const PageVisit page = visit_page(2, repeat(kAnyKey, 10), "2_definition");
    PageModel model;
    model.at(7, 40, 30, "y=3x");
    model.cell(40, 90, 60, 0, "x");
    // There are 11 cells for x = 0..10 at left 100 + 60x. The y row, in colour 3, holds 3x; x = 10
    // at left 700 shows 30.
    for (int x = 0; x <= 10; ++x) model.cell(100 + 60 * static_cast<float>(x), 90, 60, 0, std::to_string(x));
    model.cell(40, 140, 60, 0, "y");
    for (int x = 0; x <= 10; ++x) model.cell(100 + 60 * static_cast<float>(x), 140, 60, 3, std::to_string(3 * x));
    model.B2 = 140;
    model.key();
    model.row(0, 70, "① xの値が2倍,3倍,…となると、");
    model.same(3, "yの値は ");
    model.key();
    model.same(3, "2倍,3倍,…となる");
    model.key();
    model.row(0, 70, "② x≠0のとき、ﾀy/xﾀの値は？");
    model.key();
    model.same(5, "どこも 3");
    model.key();
    model.row(5, 70, "<比例の関係とその性質>");
    model.key();
    add_definition_rows(model, 50);
    model.key();
    add_constant_name_row(model, 50);
    model.key();
    model.same(5, "比例定数");
    model.same(0, "という。");
    model.same(3, "(y=3x では 3)");
    model.key();
    add_doubling_row(model, 50);
    model.key();
    add_constant_ratio_row(model, 70);
    // The count is 2 question keys, 2 property keys, then 6 around the shared summary rows.
    ASSERT_EQ(model.ends, std::string(10, 'W'));
    expect_finished_page(page, model);
    // Checks the global fw::B2 that the page leaves behind, not only the model's copy.
    EXPECT_EQ(fw::B2, 570);
}

// ---- Question 1 ------------------------------------------------------------------------------

TEST_F(Section1Test, FormulaChoicePage) {
    // The page needs fourteen key pauses.
    const PageVisit page = visit_page(3, repeat(kAnyKey, 14), "3_formula_choice");
    PageModel model;
    model.at(3, 40, 30, "Q1 yがxに比例するのはどれですか。比例定数も答えなさい。");
    model.row(0, 70, "①y=5x ,②y=ﾀ3/xﾀ ,③ﾀy/xﾀ=2 ,④y=ﾀx/2ﾀ ,⑤y=3x^2");
    model.key();
    model.row(7, 70, "<考え方>");
    model.at(3, 120, 220, "y=ax か　ﾀy/xﾀ=a の形をしていればよい。");
    model.key();
    // Pairs each formula's label with its constant. An empty constant marks a formula that gets ×
    // instead of ○.
    struct Judgement {
        std::string label, constant;
    };
    const std::vector<Judgement> judgements = {{"①　", "5"}, {"②　", ""}, {"③　", "2"}, {"④　", "ﾀ1/2ﾀ"}, {"⑤　", ""}};
    // For each formula: its label, a key, then the mark (○ followed by the constant heading, or
    // ×). Unless it is the last formula, a key follows, and for ○ the constant and one more key.
    // The keys add to 2 + 3 + 2 + 3 + 3 + 1 = 14.
    for (const Judgement& formula : judgements) {
        model.row(0, 70, formula.label);
        model.key();
        model.same(5, formula.constant.empty() ? "×" : "○");
        if (!formula.constant.empty()) model.same(0, "　比例定数は、");
        // Comparing addresses identifies the last element, so ⑤ ends the page without a trailing
        // key pause.
        if (&formula == &judgements.back()) break;
        model.key();
        if (formula.constant.empty()) continue;
        model.same(5, formula.constant);
        model.key();
    }
    ASSERT_EQ(model.ends, std::string(14, 'W'));
    // The model's B2 must reach 570, the same value DefinitionPage expects of fw::B2.
    ASSERT_EQ(model.B2, 570);
    expect_finished_page(page, model);
}

// ---- Question 2 ------------------------------------------------------------------------------

TEST_F(Section1Test, RectangleAreaPage) {
    // The page needs four key pauses.
    const PageVisit page = visit_page(4, repeat(kAnyKey, 4), "4_rectangle_area");
    PageModel model;
    // The label xcm is centred on x 1040 by half its advance, and 4cm is right-aligned to x 900.
    model.label(3, 1040 - text_advance("xcm") / 2, 146, "xcm");
    model.label(3, 900 - text_advance("4cm"), 248, "4cm");
    model.label(3, 980, 240, "ycm^2");
    model.at(3, 40, 30, "Q2 次の場合yはxに比例しますか。また、比例定数も答えなさい。");
    model.row(0, 50, " 縦が4cm,横がxcm の長方形の面積をycm^2 とするとき");
    model.key();
    model.row(7, 70, "<考え方>");
    model.row(3, 50, "式に表し、y=ax の形かどうかを調べる。");
    model.key();
    model.row(0, 70, "y=4*x で　");
    model.same(3, "y=4x だから");
    model.same(5, "yはxに比例する。");
    model.row(0, 50, "　比例定数は、");
    model.key();
    model.same(5, "4");
    model.same(3, "(縦の長さ)");
    model.key();
    model.row(7, 80, "教科書P118 問1　をやろう。");
    expect_finished_page(page, model);

    const std::vector<DrawCall> figure = page.step(1);
    // The corners are listed in drawing order. Side k runs from corner k to corner (k + 1) % 4, so
    // side 4 closes back to (920, 210). Each side must be drawn once with pen width 5.
    const float corners[][2] = {{920, 210}, {920, 330}, {1160, 330}, {1160, 210}};
    for (int k = 0; k < 4; ++k) {
        const auto& [x1, y1] = corners[k];
        const auto& [x2, y2] = corners[(k + 1) % 4];
        EXPECT_EQ(
            count_calls(figure, [&](const DrawCall& c) { return is_line(c, x1, y1, x2, y2, 0) && c.pen.width == 5; }),
            1)
            << "side " << k + 1;
    }
    // Counts colour 3 circles with x2 near 0.5 inside a box, widened by 0.01 on every side.
    const auto dots = [&](float x_low, float x_high, float y_low, float y_high) {
        return count_calls(figure, [=](const DrawCall& c) {
            return c.kind == DrawKind::Circle && c.colour == 3 && near(c.x2, 0.5f) && c.x1 >= x_low - 0.01f &&
                   c.x1 <= x_high + 0.01f && c.y1 >= y_low - 0.01f && c.y1 <= y_high + 0.01f;
        });
    };
    // The whole figure holds 56 dots: 37 for the width mark and 19 for the height mark.
    EXPECT_EQ(dots(0, 1440, 0, 900), 37 + 19);
    // The upper bound of 209.9 leaves out the two dots at y 210 that lie on the top corners.
    EXPECT_EQ(dots(920, 1160, 190, 209.9f), 37 - 2) << "the width mark above the top side, ends on its corners";
    EXPECT_EQ(dots(900, 919.9f, 210, 330), 19 - 2) << "the height mark left of the left side, ends on its corners";
}

// ---- Exercise 1 ------------------------------------------------------------------------------

PageModel area_answers_model() {
    // Builds the expected answers page. Its three key pauses separate the heading, answer (1), the
    // figure's labels and answer (2).
    PageModel model;
    model.at(3, 40, 30, "問1 解答");
    model.key();
    model.row(0, 50, "(1) ");
    model.same(3, "y=120x だから");
    model.same(5, "yはxに比例する。");
    model.at(0, 121, 130, "　比例定数は、");
    model.same(5, "120");
    model.key();
    model.label(3, 860, 218, "xcm");
    model.label(3, 920 - text_advance("8cm") / 2, 350, "8cm");
    model.label(3, 920, 150, "ycm^2");
    model.key();
    model.row(0, 80, "(2) y=8*x*ﾀ1/2ﾀ");
    model.at(3, 121, 280, " y=4x だから");
    model.same(5, "yはxに比例する。");
    model.at(0, 121, 330, "　比例定数は、");
    model.same(5, "4");
    return model;
}

// The triangle: its three sides, 181 dots on the height, 19 under the base, and no other line,
// whatever the pages before left in the figure points; the points it does not set keep their
// values.
void expect_area_triangle(const PageVisit& page) {
    // The triangle is checked in step 3, the part shown after the labels are placed.
    const std::vector<DrawCall> figure = page.step(3);
    // Exactly three lines are allowed, so any extra side built from stale figure points fails this
    // count.
    EXPECT_EQ(count_calls(figure, [](const DrawCall& c) { return c.kind == DrawKind::Line; }), 3) << dump(figure);
    EXPECT_EQ(count_calls(figure, [](const DrawCall& c) { return is_line(c, 860, 150, 800, 330, 0); }), 1);
    EXPECT_EQ(count_calls(figure, [](const DrawCall& c) { return is_line(c, 800, 330, 1040, 330, 0); }), 1);
    EXPECT_EQ(count_calls(figure, [](const DrawCall& c) { return is_line(c, 1040, 330, 860, 150, 0); }), 1);
    EXPECT_EQ(count_calls(figure,
                          [](const DrawCall& c) {
                              // Expects 181 dots at x 860, running from the apex at y 150 down to
                              // the base at 330.
                              return c.kind == DrawKind::Circle && c.colour == 3 && near(c.x1, 860) &&
                                     near(c.x2, 0.5f) && c.y1 < 330.01f;
                          }),
              181)
        << "on the height, from the apex to the foot";
    EXPECT_EQ(count_calls(figure,
                          [](const DrawCall& c) {
                              // Only dots strictly between y 330.01 and 350.01 count, which leaves
                              // out the two end dots lying on the base.
                              return c.kind == DrawKind::Circle && c.colour == 3 && c.y1 > 330.01f && c.y1 < 350.01f;
                          }),
              19 - 2)
        << "below the base, the two end dots on it";
}

TEST_F(Section1Test, AreaAnswersPage) {
    // The page needs three key pauses.
    const PageVisit page = visit_page(5, repeat(kAnyKey, 3), "5_area_answers");
    const PageModel model = area_answers_model();
    ASSERT_EQ(model.ends, "WWW");
    expect_finished_page(page, model);
    expect_area_triangle(page);
}

// After the rectangle page has left its corners in points 5 to 8, the answers page draws the
// same triangle on every visit and leaves those points as they were.
TEST_F(Section1Test, AreaAnswersIgnorePointsLeftByOtherPages) {
    // Section 1, the rectangle page, then the answers page twice. Sub-menu prompt 0 leads to the
    // rectangle, and prompts 1 and 2 lead to the two answers visits.
    run(choose("1") + choose("4") + repeat(kAnyKey, 4) + choose("5") + repeat(kAnyKey, 3) + choose("5") +
        repeat(kAnyKey, 3));
    for (std::size_t visit_index : {1u, 2u}) {
        SCOPED_TRACE("visit " + std::to_string(visit_index));
        const PageVisit page = page_after_prompt(log_, visit_index);
        expect_page(page, area_answers_model());
        expect_area_triangle(page);
    }
    // Index 5 of fw::GY5 and fw::t0014 must still hold (920, 210), and index 8 must hold (1160,
    // 210). These are the rectangle's first and fourth corners.
    EXPECT_EQ(std::vector<float>({fw::GY5(5), fw::t0014(5), fw::GY5(8), fw::t0014(8)}),
              std::vector<float>({920, 210, 1160, 210}));
}

}  // namespace
