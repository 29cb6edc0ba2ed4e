// Section 3 of funcella: the number-line figures, the point moved with the arrow keys, and the
// three pages of the domain section from start-up.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/figures/figure_globals.h"
#include "framework/text/formula_text.h"
#include "lessons/funcella/funcella_globals.h"
#include "lessons/funcella/number_line_figures.h"
#include "tests/funcella/funcella_driver.h"
#include "tests/support/offscreen_fixture.h"

namespace {

using namespace funcella_testing;
using rt::DrawCall;
using rt::DrawKind;
using rt::DrawLog;

float text_width(const std::string& text) { return render_text(fw::draw_text, 0, 0, 0, text).end_x; }

class NumberLines : public OffscreenTest {
protected:
    NumberLines() { funcella::reset_funcella_globals(); }

    bool drawn(const DrawCall& expected) const {
        return std::any_of(log_.begin(), log_.end(), [&](const DrawCall& c) { return same_drawing(c, expected); });
    }
    // The label's first glyph: draw_text puts a digit or sign at the label's top-left.
    bool label_at(float x, float y, const std::string& text) const {
        const DrawLog own = log_;
        const DrawLog expected = render_text(fw::draw_text, 0, x, y, text).calls;
        rt::install_runtime(const_cast<rt::OffscreenRuntime*>(&runtime_));
        return find_run(own, expected) != std::string::npos;
    }
    void ray(const std::string& a, const std::string& direction, const std::string& filled) {
        fw::FY = 100;
        fw::YG = 200;
        funcella::R_s = a;
        funcella::PP1_s = direction;
        funcella::GX3_s = filled;
        funcella::draw_ray_on_number_line();
    }
};

// A rightward ray with its end included: band, arrowhead at the right end, filled dot at the
// first mark, label 14 px left of it per character; the row's YG moves to the line.
TEST_F(NumberLines, RightwardRayWithFilledEnd) {
    ray("5", ">", "=");
    EXPECT_EQ(fw::YG, 225);
    EXPECT_TRUE(drawn(line_call(100, 225, 370, 225, 0)));
    EXPECT_TRUE(drawn(filled_box_call(163, 224, 366, 226, 3, 3)));
    const auto heads = calls(DrawKind::Polyline);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0].form, rt::PolyForm::Filled);
    EXPECT_EQ(heads[0].fill, 3);
    ASSERT_EQ(heads[0].points.size(), 3u);
    EXPECT_EQ(heads[0].points[0].x, 370);
    EXPECT_EQ(heads[0].points[1].x, 350);
    EXPECT_EQ(heads[0].points[1].y, 215);
    EXPECT_EQ(heads[0].points[2].y, 235);
    EXPECT_TRUE(drawn(circle_call(160, 225, 10, 3, true)));
    EXPECT_TRUE(label_at(146, 235, "5"));
    EXPECT_EQ(fw::YMOTO, 0);
}

// Leftward rays ("<" and the empty text alike) end at the second mark, open when excluded;
// a two-character label starts 28 px left of its mark.
TEST_F(NumberLines, LeftwardRayWithOpenEnd) {
    for (const std::string direction : {"<", ""}) {
        log_.clear();
        ray("-2", direction, "");
        EXPECT_TRUE(drawn(filled_box_call(104, 224, 307, 226, 3, 3))) << direction;
        const auto heads = calls(DrawKind::Polyline);
        ASSERT_EQ(heads.size(), 1u);
        EXPECT_EQ(heads[0].points[0].x, 100);
        EXPECT_EQ(heads[0].points[1].x, 120);
        EXPECT_EQ(heads[0].points[1].y, 235);
        EXPECT_TRUE(drawn(circle_call(310, 225, 10, 3, false)));
        EXPECT_TRUE(label_at(282, 235, "-2"));
    }
}

// An interval: no arrowheads, the band between its marks, each end filled or open by its flag.
TEST_F(NumberLines, IntervalEnds) {
    fw::FY = 100;
    fw::YG = 100;
    funcella::R_s = "3";
    funcella::PP1_s = "10";
    funcella::D_s = "=";
    funcella::AAA_s = "";
    funcella::draw_interval_on_number_line();
    EXPECT_TRUE(calls(DrawKind::Polyline).empty());
    EXPECT_TRUE(drawn(filled_box_call(163, 124, 306, 126, 3, 3)));
    EXPECT_TRUE(drawn(circle_call(160, 125, 10, 3, true)));
    EXPECT_TRUE(drawn(circle_call(310, 125, 10, 3, false)));
    EXPECT_TRUE(label_at(146, 135, "3"));
    EXPECT_TRUE(label_at(282, 135, "10"));
}

// --- The domain page from start-up --------------------------------------------------------------

Visit open_page(const ProgramRun& run) { return single_visit(run.log, kSubmenu3); }

const Keys kAfterPoint = repeat(kAnyKey, 7);

bool is_point_mark(const DrawCall& call) {
    return call.kind == DrawKind::Circle && call.x2 == 10 && call.y1 == 150 && call.colour == 3;
}

// Where the point was drawn, in order, and whether it was filled.
std::vector<std::pair<float, bool>> point_positions(const Visit& visit) {
    std::vector<std::pair<float, bool>> found;
    for (const auto& [step, call] : calls_where(visit, is_point_mark)) found.emplace_back(call.x1, call.filled);
    return found;
}

// Each arrow key moves the point one unit (30 px) and redraws the figure; the point stays
// within 0 (x 680, open) and 10 (x 980); other keys only show the prompt again; Enter ends.
TEST(DomainPage, ArrowKeysMoveThePointWithinItsBounds) {
    const std::string R = rt::kRightKey, L = rt::kLeftKey;
    const struct {
        std::string name;
        Keys keys;
        std::vector<std::pair<float, bool>> points;
    } cases[] = {
        {"enter at once", {}, {{770, true}}},
        {"right twice", {R, R}, {{770, true}, {800, true}, {830, true}}},
        {"left to 0 and past it", {L, L, L, L},
         {{770, true}, {740, true}, {710, true}, {680, false}, {680, false}}},
        {"back from 0", {L, L, L, R}, {{770, true}, {740, true}, {710, true}, {680, false}, {710, true}}},
        {"right past 10", repeat(R, 8),
         {{770, true}, {800, true}, {830, true}, {860, true}, {890, true}, {920, true}, {950, true}, {980, true},
          {980, true}}},
        {"other keys ignored", {"5", "a", rt::kUpKey, R}, {{770, true}, {800, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run(choose("3") + choose("2") + c.keys + Keys{rt::kEnterKey} + kAfterPoint);
        const Visit visit = open_page(run);
        EXPECT_EQ(point_positions(visit), c.points);
        const int prompts = static_cast<int>(std::count_if(
            run.log.begin() + static_cast<long>(visit.begin), run.log.begin() + static_cast<long>(visit.end),
            [](const DrawCall& call) { return same_drawing(call, filled_box_call(16, 657, 496, 693, 13, 4)); }));
        EXPECT_EQ(prompts, static_cast<int>(c.keys.size()) + 1) << "one prompt per key";
        // Every redraw erases the figure's area first.
        EXPECT_EQ(visit.count({filled_box_call(620, 90, 1040, 210, 15, 15)}), static_cast<int>(c.points.size()));
    }
}

// The answer box is drawn empty after "③右のxの変域は、" and again at the same place with
// "0<x≦10" after the point, whatever the keys did meanwhile.
TEST(DomainPage, AnswerBoxAtItsRememberedPlace) {
    ProgramRun run(choose("3") + choose("2") + Keys{"9", rt::kLeftKey, rt::kEnterKey} + kAfterPoint);
    const Visit visit = open_page(run);
    const float p = 38 + text_width("③右のxの変域は、");
    const DrawCall box = filled_box_call(p + 4, 177, p + 184, 227, 3, 13);
    const std::size_t first = visit.find({box});
    ASSERT_NE(first, std::string::npos) << visit.dump_all();
    const std::size_t second = visit.find({box}, first + 1);
    ASSERT_NE(second, std::string::npos);
    const float answer_x = p + 4 + std::max(0.0f, (180 - text_width("0<x≦10")) / 2);
    EXPECT_EQ(visit.find(render_text(fw::draw_text, 5, answer_x, 180, "0<x≦10").calls, second), second + 1);
    EXPECT_EQ(visit.step_of(second), 1) << "no key pause before the answer";
}

// The definition, example 3 and the right column of answers 70 px apart from y 230.
TEST(DomainPage, TextsAndExampleAnswers) {
    ProgramRun run(choose("3") + choose("2") + Keys{rt::kEnterKey} + kAfterPoint, true);
    const Visit visit = open_page(run);
    EXPECT_EQ(visit.pauses.size(), 7u);
    expect_fragments(visit, {
                                {1, 5, at(38, 30), " <変域>"},
                                {1, 0, at(38, 80), "①変数のとる値の範囲のこと"},
                                {1, 0, at(38, 130), "②不等号を使って表す。"},
                                {1, 0, at(38, 180), "③右のxの変域は、"},
                                {1, 0, at(38, 230), "　（0より大きく10以下）"},
                                {2, 3, at(38, 280), "例3 次の変域を不等号を"},
                                {2, 3, at(140, 330), "使って表しなさい。"},
                                {2, 0, at(38, 380), "① xの変域は、-2より大きい"},
                                {2, 0, at(38, 430), "② xの変域は、5未満"},
                                {2, 0, at(38, 480), "③ yの変域は、5以下"},
                                {2, 0, at(38, 530), "④ xの変域は、3より大きく9以下"},
                                {2, 0, at(38, 580), "⑤ yの変域は、3以上9以下"},
                                {3, 3, at(680, 230), "① x>-2"},
                                {4, 3, at(680, 300), "② x<5"},
                                {5, 3, at(680, 370), "③ y≦5"},
                                {6, 3, at(680, 440), "④ 3<x≦9"},
                                {7, 3, at(680, 510), "⑤ 3≦y≦9"},
                                {8, 7, at(560, 590), "教科書P116 問4をやろう。"},
                            });
    // Each answer's line starts 32 px after its text, 25 px below the row's top.
    const float line_start = 680 + text_width("④ 3<x≦9") + 32;
    EXPECT_NE(visit.find({line_call(line_start, 465, line_start + 270, 465, 0)}), std::string::npos);
    EXPECT_NE(visit.find({circle_call(line_start + 60, 465, 10, 3, false)}), std::string::npos);
    EXPECT_NE(visit.find({circle_call(line_start + 210, 465, 10, 3, true)}), std::string::npos);
}

// The review: five answers with their rays, the first line 40 px after its text, the others 32.
TEST(ReviewPage, AnswersAndRays) {
    ProgramRun run(choose("3") + choose("1") + repeat(kAnyKey, 5));
    const Visit visit = open_page(run);
    const struct {
        float y;
        std::string text;
        float gap;
        float mark;  // offset of the end point from the line's start
        bool filled;
    } rows[] = {{250, "① x>0", 40, 60, false},
                {320, "② x<0", 32, 210, false},
                {390, "③ x≧5", 32, 60, true},
                {460, "④ x≦5", 32, 210, true},
                {530, "⑤ x<-2", 32, 210, false}};
    std::vector<Fragment> fragments = {
        {1, 3, at(38, 30), "復習 次の数量の関係を不等号を使って表しなさい。"},
        {1, 0, at(38, 80), "① xは0より大きい　　　② xは0より小さい"},
        {1, 0, at(38, 130), "③ xは5以上　　　　　　④ xは5以下"},
        {1, 0, at(38, 180), "⑤ xは-2未満"},
    };
    int step = 2;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        fragments.push_back({step, 3, at(38, row.y), row.text});
        const float start = 38 + text_width(row.text) + row.gap;
        const std::size_t mark = visit.find({circle_call(start + row.mark, row.y + 25, 10, 3, row.filled)});
        ASSERT_NE(mark, std::string::npos) << visit.dump_all();
        EXPECT_EQ(visit.step_of(mark), step);
        ++step;
    }
    expect_fragments(visit, fragments);
}

// Question 4: everything at once, the interval from 3 (filled) to 10 (open).
TEST(Question4Page, AnswerAtOnce) {
    ProgramRun run(choose("3") + choose("3"));
    const Visit visit = open_page(run);
    EXPECT_TRUE(visit.pauses.empty());
    expect_fragments(visit, {{1, 3, at(40, 30), "問4 解答"}, {1, 5, at(40, 100), "3≦x<10"}});
    const float start = 40 + text_width("3≦x<10") + 32;
    EXPECT_NE(visit.find({circle_call(start + 60, 125, 10, 3, true)}), std::string::npos);
    EXPECT_NE(visit.find({circle_call(start + 210, 125, 10, 3, false)}), std::string::npos);
    EXPECT_NE(visit.find(render_text(fw::draw_text, 0, start + 210 - 28, 135, "10").calls), std::string::npos);
}

}  // namespace
