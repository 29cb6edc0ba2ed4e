// Section 1 of funcella from start-up: the cut-square page's turns per answer and its list,
// the base-side page's worked questions, marks and erased figures, the function-definition
// page's table, and the answers of question 1.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/text/formula_text.h"
#include "tests/funcella/funcella_driver.h"
#include "tests/support/offscreen_fixture.h"
#include "tests/support/page_ink.h"

namespace {

using namespace funcella_testing;
using rt::DrawCall;
using rt::DrawKind;
using rt::DrawLog;

// Every test here opens one page of section 1 and finishes it, so the log holds one visit under
// the sub-menu line; single_visit reports any other count.
Visit open_page(const ProgramRun& run) { return single_visit(run.log, kSubmenu1); }


// A dot of a measure mark is a circle call whose x2 is 0.5, in colour 3, the same test the box
// figure tests use.
bool is_mark_dot(const DrawCall& call) { return call.kind == DrawKind::Circle && call.x2 == 0.5f && call.colour == 3; }

// The label of a draw_text call at (x, y) in colour: where the visit holds it from `from`.
std::size_t find_text(const Visit& visit, int colour, float x, float y, const std::string& text,
                      std::size_t from = 0) {
    // Renders the text offscreen through fw::draw_text and looks for that exact run of calls in
    // the visit, so the position, the colour and every glyph call must match.
    return visit.find(render_text(fw::draw_text, colour, x, y, text).calls, from);
}

// The same for a label placed with sines and cosines, to a hundredth of a pixel.
std::size_t find_label(const Visit& visit, int colour, float x, float y, const std::string& text,
                       std::size_t from = 0) {
    // find_near allows each value a difference of up to 0.01, because labels placed with sines and
    // cosines do not land on exact floats.
    return visit.find_near(render_text(fw::draw_text, colour, x, y, text).calls, 0.01f, from);
}

// The x where draw_text stops after writing the text from x 0, which is the text's advance; it is
// used to centre labels and to place a fragment after another, as question_end does below.
float text_width(const std::string& text) { return render_text(fw::draw_text, 0, 0, 0, text).end_x; }

// Each answer shows one more cut side: 0 to 8, then 0 again, the box only for 1 to 7; an
// answer of value 1 ("2/2") ends the turns with its figure left on the page.
TEST(Section1CutSquare, OneCutSidePerAnswerUntilOne) {
    // None of the first nine values is 1 (the empty answer, 9 and 1.5 included), so each asks for
    // another turn; 2/2 is worth 1 and stops after the tenth prompt. The typed value does not
    // choose the side shown.
    const Keys answers = choices({"5", "", "0", "2", "-1", "9", "1.5", "3", "7", "2/2"});
    // The twelve keys then step through the list that follows the turns.
    ProgramRun run(choose("1") + choose("1") + answers + repeat(kAnyKey, 12));
    const Visit visit = open_page(run);
    std::vector<std::size_t> prompts;
    for (std::size_t k = visit.begin; k < visit.end; ++k) {
        // Each turn ends at its next-step prompt box, so the indices of these boxes cut the visit
        // into ten turns.
        if (is_next_step_box(run.log[k])) prompts.push_back(k);
    }
    ASSERT_EQ(prompts.size(), 10u);
    std::size_t turn_start = visit.begin;
    for (int turn = 0; turn < 10; ++turn) {
        // Turns 0 to 8 show sides 0 to 8, and turn 9 wraps back to 0, the figure left on the page.
        const int side = turn % 9;
        SCOPED_TRACE("turn " + std::to_string(turn) + ", cut side " + std::to_string(side));
        // A visit from the end of the previous turn up to this turn's prompt, so find and count
        // search this turn only.
        const Visit turn_part{&run.log, turn_start, prompts[static_cast<std::size_t>(turn)], {}};
        EXPECT_NE(find_text(turn_part, 3, 100, 250, std::to_string(side) + "cm"), std::string::npos);
        // Each turn erases once, in white, from the net's corner (40, 250) to (1800, 2050) before
        // it draws its net.
        EXPECT_EQ(turn_part.count({filled_box_call(40, 250, 1800, 2050, 15, 15)}), 1);
        // Filled polylines are the faces of the folded box; they are counted over this turn's
        // range of the full log.
        const int faces = static_cast<int>(std::count_if(
            run.log.begin() + static_cast<long>(turn_start), run.log.begin() + static_cast<long>(turn_part.end),
            [](const DrawCall& c) { return c.kind == DrawKind::Polyline && c.form == rt::PolyForm::Filled; }));
        // Only sides 1 to 7 fold into a box with two filled faces; sides 0 and 8 draw none.
        EXPECT_EQ(faces, side > 0 && side < 8 ? 2 : 0);
        turn_start = turn_part.end;
    }
    EXPECT_EQ(visit.pauses.size(), 12u);
    // All twelve pauses come after the last prompt, so the list starts only once the turns are
    // over.
    EXPECT_GT(visit.pauses.front(), prompts.back()) << "the list comes after the turns";
}

// Typing 1 at the first prompt leaves the uncut sheet, no box.
TEST(Section1CutSquare, OneAtOnceLeavesTheUncutSheet) {
    // An answer of 1 at the first prompt ends the turns at once, so only turn 0's net of side 0 is
    // drawn.
    ProgramRun run(choose("1") + choose("1") + choose("1") + repeat(kAnyKey, 12));
    const Visit visit = open_page(run);
    EXPECT_NE(find_text(visit, 3, 100, 250, "0cm"), std::string::npos);
    EXPECT_EQ(visit.count({filled_box_call(40, 250, 1800, 2050, 15, 15)}), 1);
    for (std::size_t k = visit.begin; k < visit.end; ++k) {
        // No polyline means no folded box, and no box call means no base outline, which the net of
        // side 0 leaves out.
        EXPECT_NE(run.log[k].kind, DrawKind::Polyline);
        EXPECT_NE(run.log[k].kind, DrawKind::Box);
    }
}

// The heading, then the quantities that change, one fragment per key.
TEST(Section1CutSquare, ListRevealsOneFragmentPerKey) {
    ProgramRun run(choose("1") + choose("1") + choose("1") + repeat(kAnyKey, 12));
    // Twelve keys make thirteen steps: the heading shows in step 1 and each key reveals the next
    // fragment, the last in step 13; at() sets where a fragment starts and same_row() continues
    // after the fragment before.
    expect_fragments(open_page(run), {
                                         {1, 0, at(40, 30), "P113 "},
                                         {1, 3, same_row(), "切り取る正方形の1辺の長さが変わると、ともなって、何が変わる？"},
                                         {2, 7, at(40, 80), "長さ…"},
                                         {3, 0, same_row(), "底面の1辺"},
                                         {4, 0, same_row(), ",底面のまわり"},
                                         {5, 0, same_row(), ",底面の対角線"},
                                         {6, 0, same_row(), ",高さ など"},
                                         {7, 7, at(40, 130), "面積…"},
                                         {8, 0, same_row(), "底面"},
                                         {9, 0, same_row(), ",側面1つ"},
                                         {10, 0, same_row(), ",側面全体"},
                                         {11, 0, same_row(), ",切り取った面 など"},
                                         {12, 7, at(40, 180), "体積…"},
                                         {13, 0, same_row(), "はこの容積"},
                                     });
}

// Section 1, page 2, with the eighteen keys that take it to its end.
ProgramRun base_side_run() { return ProgramRun(choose("1") + choose("2") + repeat(kAnyKey, 18)); }

// The base-side page's texts, step by step; the answers 20 px after their questions.
TEST(Section1BaseSide, TextsAndAnswers) {
    ProgramRun run = base_side_run();
    const Visit visit = open_page(run);
    // The answers start 20 px right of the end of question ①'s line, that is x 30 plus the widths
    // of "①" and its text; both answers use this x.
    const float question_end = 30 + text_width("①") + text_width("2cmのとき、底面の正方形の1辺の長さは?");
    // Steps jump from 5 to 13 because steps 6 to 12 show the nets of cut sides 1 to 7, as
    // NetsForOneToSeven checks.
    expect_fragments(visit, {
                                {1, 7, at(30, 20), "P114 ひろげよう "},
                                {1, 3, same_row(), "箱づくりで、切り取る正方形の1辺の長さが、"},
                                {1, 7, at(30, 70), "①"},
                                {1, 0, same_row(), "2cmのとき、底面の正方形の1辺の長さは?"},
                                {1, 7, at(30, 120), "②"},
                                {1, 0, same_row(), "7cmのとき、底面の正方形の1辺の長さは?"},
                                {2, 3, at(question_end + 20, 70), "16-4=12(cm)"},
                                {4, 3, at(question_end + 20, 120), "16-14=2(cm)"},
                                {5, 0, at(30, 180), "切り取る正方形の1辺の長さを決めると、"},
                                {5, 0, at(30, 230), "底面の正方形の1辺の長さは"},
                                {13, 5, same_row(), "ただ1つに決まる。"},
                                {14, 7, at(30, 290), "Q "},
                                {14, 3, same_row(), "次の数量は何を決めると決まりますか。"},
                                {14, 3, at(30, 340), "①"},
                                {14, 0, same_row(), "面積が24cm^2の長方形の横の長さ"},
                                {15, 5, at(66, 390), "縦の長さ"},
                                {16, 3, same_row(34), "横の長さがただ1つに決まる。"},
                                {17, 3, at(30, 440), "②"},
                                {17, 0, same_row(), "10L入るバケツに、"},
                                {17, 0, at(30 + text_width("②"), 490), "水を入れたときの水の深さ"},
                                {18, 5, at(66, 540), "水の量"},
                                {19, 3, same_row(34), "水の深さがただ1つに決まる。"},
                            });
}

// For the 2 cm cut the placeholder "  cm" first, then 12cm in its place; the labels sit above
// the cut mark's middle (820, 240) and below the base mark's middle (960, 320).
TEST(Section1BaseSide, WorkedQuestionMarks) {
    ProgramRun run = base_side_run();
    const Visit visit = open_page(run);
    // 820 is the middle of the cut mark for side 2 (800 + 10 * 2, as in the loop below), and the
    // label is centred by taking off half its width.
    const std::size_t cut = find_label(visit, 3, 820 - text_width("2cm") / 2, 196, "2cm");
    ASSERT_NE(cut, std::string::npos) << visit.dump_all();
    EXPECT_EQ(visit.step_of(cut), 1);
    // The base label's top is 320 = 260 + 20 * 2 + 20, the same rule as the loop's nets, centred
    // on x 960.
    const std::size_t placeholder = find_label(visit, 3, 960 - text_width("  cm") / 2, 320, "  cm");
    ASSERT_NE(placeholder, std::string::npos);
    EXPECT_EQ(visit.step_of(placeholder), 1);
    // Step 2 writes 16 - 2 * 2 = 12 in the placeholder's place.
    const std::size_t filled = find_label(visit, 3, 960 - text_width("12cm") / 2, 320, "12cm");
    ASSERT_NE(filled, std::string::npos);
    EXPECT_EQ(visit.step_of(filled), 2);
    // With equal widths both centred labels start at the same x, so the number lands exactly where
    // the placeholder was.
    EXPECT_EQ(text_width("  cm"), text_width("12cm")) << "the placeholder is as wide as the number";
}

// The loop's nets for cut sides 1 to 7, one per key, each with both marks and labels; seven
// dots (every 30 degrees) on the cut mark of side 1 and on the base mark of side 7.
TEST(Section1BaseSide, NetsForOneToSeven) {
    ProgramRun run = base_side_run();
    const Visit visit = open_page(run);
    // Dots at or above y 260 belong to the cut mark and those below it to the base mark; the extra
    // 0.01 absorbs float error.
    const auto cut_mark_dot = [](const DrawCall& c) { return is_mark_dot(c) && c.x1 < 1119 && c.y1 <= 260.01f; };
    const auto base_mark_dot = [](const DrawCall& c) { return is_mark_dot(c) && c.x1 < 1119 && c.y1 > 260.01f; };
    // Counts the matching calls that calls_where tags with the given step.
    const auto in_step = [&](auto test, int step) {
        int count = 0;
        for (const auto& [s, call] : calls_where(visit, test)) count += s == step;
        return count;
    };
    // Side k's net is drawn in step k + 5, so side 1 is in step 6 and side 7 in step 12.
    EXPECT_EQ(in_step(cut_mark_dot, 6), 7) << "cut side 1";
    EXPECT_EQ(in_step(base_mark_dot, 12), 7) << "cut side 7";
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE("cut side " + std::to_string(k));
        const std::string cut = std::to_string(k) + "cm";
        const std::string base = std::to_string(16 - 2 * k) + "cm";
        // pauses[k + 3] closes step k + 4, so searching from it finds side k's labels in step k +
        // 5 and not an earlier net's; for side 1 the search starts at pause 4, the end of step 5.
        const std::size_t step_start = visit.pauses.at(static_cast<std::size_t>(k + 3));
        // The cut label's middle moves 10 px right per side: 810 for side 1, 870 for side 7.
        const std::size_t cut_label = find_label(visit, 3, 800 + 10 * k - text_width(cut) / 2, 196, cut, step_start);
        ASSERT_NE(cut_label, std::string::npos);
        EXPECT_EQ(visit.step_of(cut_label), k + 5);
        // The base label moves 20 px down per side (top 300 for side 1, 420 for side 7), and its
        // text is 16 - 2k: 14cm, then down to 2cm.
        const float base_top = 260 + 20 * k + 20;
        const std::size_t base_label = find_label(visit, 3, 960 - text_width(base) / 2, base_top, base, step_start);
        ASSERT_NE(base_label, std::string::npos);
        EXPECT_EQ(visit.step_of(base_label), k + 5);
    }
}

// Erasing the figure takes the whole cut label of the net before it, also the label of cut
// side 1, which starts 30 px left of the net's corner: once the next net is drawn on the painted
// page, the label's former area holds no ink but what the step has drawn since the erase.
TEST(Section1BaseSide, ErasingTheFigureLeavesNothingOfTheCutLabel) {
    const struct {
        int side;          // the cut side of the erased net
        std::size_t keys;  // the keys that bring the next net
    } cases[] = {{2, 2}, {1, 6}, {2, 7}, {3, 8}, {4, 9}, {5, 10}, {6, 11}};
    for (const auto& c : cases) {
        const std::string text = std::to_string(c.side) + "cm";
        SCOPED_TRACE("the label " + text + ", " + std::to_string(c.keys) + " keys into the page");
        // The page is painted so that its pixels can be read back through Ink.
        ProgramRun run(choose("1") + choose("2") + repeat(kAnyKey, static_cast<int>(c.keys)), true);
        std::vector<std::size_t> pauses;
        for (std::size_t k = 0; k < run.log.size(); ++k) {
            if (is_key_pause_box(run.log[k])) pauses.push_back(k);
        }
        // The last pause box is the one the run stops at; pauses[c.keys - 1] is the one the last
        // key answered, so all calls after it make up the current step.
        ASSERT_EQ(pauses.size(), c.keys + 1);
        const DrawLog step(run.log.begin() + static_cast<long>(pauses[c.keys - 1]) + 1, run.log.end());
        ASSERT_TRUE(std::any_of(step.begin(), step.end(), [](const DrawCall& call) {
            // The erase of the figure is a white filled box whose top is at y 200.
            return call.kind == DrawKind::FilledBox && call.y1 == 200 && call.fill == 15;
        })) << "the step erases the figure\n" << dump(step);
        // The rectangle of ink that the erased label covered, rendered at the place the loop gives
        // it.
        const Bounds label =
            Ink(render_text(fw::draw_text, 3, 800 + 10 * c.side - text_width(text) / 2, 196, text).calls).bounds();
        const Ink page(*run.runtime.page());
        const Ink drawn_since(step);
        int left_over = 0;
        // The rectangle starts inverted, so the first left-over pixel sets all four of its sides.
        Bounds where{label.right, label.bottom, label.left, label.top};
        for (int y = label.top; y <= label.bottom; ++y) {
            for (int x = label.left; x <= label.right; ++x) {
                // A pixel counts only if the page has ink there that the current step did not
                // draw, that is ink older than the erase.
                if (!page.at(x, y) || drawn_since.at(x, y)) continue;
                ++left_over;
                where = {std::min(where.left, x), std::min(where.top, y), std::max(where.right, x),
                         std::max(where.bottom, y)};
            }
        }
        EXPECT_EQ(left_over, 0) << "pixels of the erased label (" << label << ") left at " << where;
    }
}

// The table row of y is filled left to right, each value one key after its net.
TEST(Section1Definition, TableFilledOneColumnPerTwoKeys) {
    ProgramRun run(choose("1") + choose("3") + repeat(kAnyKey, 17));
    const Visit visit = open_page(run);
    for (int x = 1; x <= 7; ++x) {
        SCOPED_TRACE("x = " + std::to_string(x));
        // The columns are 60 px wide from x 182: x = 1 starts at 182 and x = 7 at 542.
        const float left = 182 + 60.0f * (x - 1);
        const std::size_t x_cell = visit.find({filled_box_call(left, 130, left + 60, 180, 3, 15)});
        ASSERT_NE(x_cell, std::string::npos);
        EXPECT_EQ(visit.step_of(x_cell), 1);
        // The net for x shows in step 2x and its value in step 2x + 1, so the table takes two keys
        // per column.
        const std::size_t label = find_text(visit, 3, 860, 200, "x=" + std::to_string(x));
        ASSERT_NE(label, std::string::npos);
        EXPECT_EQ(visit.step_of(label), 2 * x);
        // The y cell is drawn twice with the same call, empty in step 1 and again in step 2x + 1,
        // so the second search starts past the first.
        const std::size_t empty_cell = visit.find({filled_box_call(left, 180, left + 60, 230, 3, 13)});
        EXPECT_EQ(visit.step_of(empty_cell), 1);
        const std::size_t value_cell = visit.find({filled_box_call(left, 180, left + 60, 230, 3, 13)}, empty_cell + 1);
        ASSERT_NE(value_cell, std::string::npos);
        EXPECT_EQ(visit.step_of(value_cell), 2 * x + 1);
        const std::string value = std::to_string(16 - 2 * x);
        // The value 16 - 2x is centred in its cell: for x = 3, 10 is placed in the cell that
        // starts at 302.
        EXPECT_NE(find_text(visit, 5, left + (60 - text_width(value)) / 2, 183, value, value_cell), std::string::npos);
    }
    // The first net's marks, unlabelled net of cut side 4.
    EXPECT_EQ(visit.step_of(find_label(visit, 3, 840 - text_width("xcm") / 2, 196, "xcm")), 1);
    // The first net is of side 4: its cut label is centred on 840 = 800 + 10 * 4 and its base
    // label starts at 360 = 260 + 20 * 4 + 20, with the letters x and y in place of numbers.
    EXPECT_EQ(visit.step_of(find_label(visit, 3, 960 - text_width("ycm") / 2, 360, "ycm")), 1);
}

TEST(Section1Definition, Definitions) {
    // Seventeen keys make eighteen steps: the table fills steps 2 to 15, the definitions show in
    // steps 16 and 17, and the last line in step 18.
    ProgramRun run(choose("1") + choose("3") + repeat(kAnyKey, 17));
    expect_fragments(open_page(run), {
                                         {1, 0, at(30, 20), "小物入れの箱で、切り取る正方形の1辺の長さを"},
                                         {1, 3, same_row(), "xcm"},
                                         {1, 0, at(30, 70), "箱の底面の1辺の長さを"},
                                         {1, 3, same_row(), "ycm"},
                                         {1, 0, same_row(), "とするとき、"},
                                         {16, 5, at(30, 250), "1 変数"},
                                         {16, 0, at(84, 300), "いろいろな値をとる文字"},
                                         {16, 3, same_row(), "(上のx,y)"},
                                         {17, 5, at(30, 370), "2　yはxの関数である"},
                                         {17, 0, at(84, 420), "2つの変数x,yにおいて、"},
                                         {17, 0, at(84, 470), "xの値を決めると、それにともなって"},
                                         {17, 0, at(84, 520), "yの値が"},
                                         {17, 3, same_row(), "ただ1つ"},
                                         {17, 0, same_row(), "に決まるとき"},
                                         {18, 3, at(30, 600), "教科書P115 問1をやろう。"},
                                     });
}

TEST(Section1Question1, ThreeAnswersTwoPauses) {
    // Two keys make three steps, one for each of the answers (ア), (イ) and (ウ).
    ProgramRun run(choose("1") + choose("4") + repeat(kAnyKey, 2));
    const Visit visit = open_page(run);
    EXPECT_EQ(visit.pauses.size(), 2u);
    expect_fragments(visit, {
                                {1, 3, at(128, 30), "問1 解答"},
                                {1, 3, at(40, 90), "(ア)"},
                                {1, 0, at(128, 90), "(横の長さycm)=12cm-(縦の長さxcm) だから"},
                                {1, 0, at(128, 140), "xが変わればyも変わり、"},
                                {1, 3, same_row(), "yの値がただ１つに決まる。"},
                                {1, 0, at(128, 190), "したがって、"},
                                {1, 5, same_row(), "yはxの関数である。"},
                                {2, 3, at(40, 250), "(イ)"},
                                {2, 0, at(128, 250), "周の長さxcmが12cmのとき、"},
                                {2, 0, at(128, 300), "横の長さ8cm,縦の長さ4cm,面積yは32cm^2"},
                                {2, 0, at(128, 350), "や横の長さ9cm,縦の長さ3cm,面積yは27cm^2　などがある。"},
                                {2, 0, at(128, 400), "xが変わればyも変わるが、"},
                                {2, 3, same_row(), "yの値がただ１つに決まらない。"},
                                {2, 0, at(128, 450), "したがって、"},
                                {2, 5, same_row(), "yはxの関数ではない。"},
                                {3, 3, at(40, 510), "(ウ)"},
                                {3, 0, at(128, 510), "(円の面積ycm^2)=(半径xcm)*(半径xcm) だから"},
                                {3, 0, at(128, 560), "xが変わればyも変わり、"},
                                {3, 3, same_row(), "yの値がただ１つに決まる。"},
                                {3, 0, at(128, 610), "したがって、"},
                                {3, 5, same_row(), "yはxの関数である。"},
                            });
}

}  // namespace
