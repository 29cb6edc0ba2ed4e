// Section 3 of linora (coordinates), driven from start-up with scripted keys: the terms page
// step by step, the point quiz by its invariants over many random points, the answers of
// questions 1 and 2, and each page drawn alike on a second visit.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "framework/text/formula_text.h"
#include "tests/linora/linora_driver.h"
#include "tests/support/painted_page.h"

namespace {

using namespace linora_testing;

const Keys kTermsKeys = repeat(kAnyKey, 12);
const Keys kAnswersKeys = repeat(kAnyKey, 3);
// One example of each quiz drill, each ended with 1, and the closing pause.
const Keys kQuizKeys = Keys{kAnyKey} + choose("1") + Keys{kAnyKey} + choose("1") + Keys{kAnyKey};

Visit open_page(const ProgramRun& run) { return single_visit(run.log, kCoordinatesMenu); }

// The terms page: rows on the left, labels on the figure, each in its step.
TEST(CoordinatesTerms, TextsInTheirSteps) {
    ProgramRun run(choices({"3", "1"}) + kTermsKeys);
    const Visit visit = open_page(run);
    EXPECT_EQ(visit.pauses.size(), 12u);
    expect_fragments(visit, {
                                {1, 0, at(40, 30), "x=3 のときy=6"},
                                {5, 5, at(40, 110), "x軸"},
                                {5, 0, same_row(), "…横の直線"},
                                {5, 5, at(880, 280), "x軸"},
                                {6, 5, at(40, 160), "y軸"},
                                {6, 0, same_row(), "…縦の直線"},
                                {6, 5, at(840, 170), "y軸"},
                                {7, 5, at(40, 210), "座標軸"},
                                {7, 0, same_row(), "…x軸とy軸"},
                                {7, 5, at(1000, 205), "座標軸"},
                                {8, 5, at(40, 260), "原点"},
                                {8, 0, same_row(), "…座標軸の交点"},
                                {8, 5, same_row(), "O(オー)"},
                                {8, 5, at(880, 380), "原点"},
                                {9, 3, at(970, 50), "P"},
                                {10, 3, at(40, 330), "点Pの"},
                                {10, 5, same_row(), "x座標"},
                                {10, 0, same_row(), "…3"},
                                {10, 7, at(946, 334), "3"},
                                {11, 3, at(40, 380), "点Pの"},
                                {11, 5, same_row(), "y座標"},
                                {11, 0, same_row(), "…6"},
                                {11, 7, at(810, 66), "6"},
                                {12, 3, at(40, 430), "点Pの"},
                                {12, 5, same_row(), "座標"},
                                {12, 0, same_row(), "…"},
                                {12, 5, same_row(), "(3,6)"},
                                {12, 3, at(970, 50), "P(3,6)"},
                                {13, 3, at(40, 480), "原点Oの"},
                                {13, 5, same_row(), "座標"},
                                {13, 0, same_row(), "…"},
                                {13, 5, same_row(), "(0,0)"},
                            });
}

// The figure: three axes calls around one origin (840, 330), P at (960, 90) in steps 2, 9 and
// 12, the connectors from the left end of "座標軸" to the right ends of "x軸" and "y軸", the
// arrow onto the origin, and the two projections of P in colour 7.
TEST(CoordinatesTerms, FigureAroundOneOrigin) {
    ProgramRun run(choices({"3", "1"}) + kTermsKeys);
    const Visit visit = open_page(run);
    const std::array<std::pair<Frame, int>, 3> axes{{{{840, 330, 840, 50, 1120, 330}, 1},
                                                     {{840, 330, 560, 50, 1120, 330}, 3},
                                                     {{840, 330, 560, 50, 1120, 610}, 4}}};
    std::size_t cursor = visit.begin;
    for (const auto& [frame, step] : axes) {
        cursor = find_axes(visit, frame, cursor);
        ASSERT_NE(cursor, std::string::npos) << "axes of step " << step << "\n" << visit.dump_all();
        EXPECT_EQ(visit.step_of(cursor), step);
    }
    std::vector<int> p_steps;
    for (const auto& [step, dot] : points(visit, 8, 3)) {
        EXPECT_EQ(dot.x1, 960);
        EXPECT_EQ(dot.y1, 90);
        p_steps.push_back(step);
    }
    EXPECT_EQ(p_steps, (std::vector<int>{2, 9, 12}));

    const float x_axis_end = render_text(fw::draw_text, 5, 880, 280, "x軸").end_x;
    const float y_axis_end = render_text(fw::draw_text, 5, 840, 170, "y軸").end_x;
    struct Stroke {
        DrawCall line;
        int step;
    };
    const Stroke strokes[] = {
        {line_call(1000, 230, x_axis_end, 305, 3), 7}, {line_call(1000, 230, y_axis_end, 195, 3), 7},
        {line_call(880, 405, 840, 330, 3), 8},         {line_call(960, 90, 960, 330, 7), 10},
        {line_call(960, 90, 840, 90, 7), 11},
    };
    for (const Stroke& stroke : strokes) {
        const std::size_t found = visit.find({stroke.line}, visit.begin);
        ASSERT_NE(found, std::string::npos) << rt::describe(stroke.line) << "\n" << visit.dump_all();
        EXPECT_EQ(visit.step_of(found), stroke.step) << rt::describe(stroke.line);
        EXPECT_EQ((*visit.log)[found].pen.width, 5);
    }
    // The arrow's head is at the origin: two strokes end there right after the shaft.
    const std::size_t shaft = visit.find({line_call(880, 405, 840, 330, 3)}, visit.begin);
    ASSERT_NE(shaft, std::string::npos);
    for (std::size_t k = 1; k <= 2; ++k) {
        const DrawCall& stroke = (*visit.log)[shaft + k];
        EXPECT_EQ(stroke.x2, 840);
        EXPECT_EQ(stroke.y2, 330);
    }
}

// --- The point quiz ----------------------------------------------------------------------------

// One example of a drill, read back from the log: the point in grid units and whether its
// coordinates were written as "(x,y)" at (88, 110) in the drill's colour.
struct QuizPoint {
    int x, y;
    bool coordinates_shown;
    bool mirrors_drawn;  // the four points A to D around it (which-point drill)
};

int quadrant(const QuizPoint& p) {
    if (p.x > 0) return p.y > 0 ? 1 : 4;
    return p.y > 0 ? 2 : 3;
}

std::string coordinates_text(int x, int y) {
    return std::string(1, '(').append(std::to_string(x) + "," + std::to_string(y) + ")");
}

// The examples of a run: each ends with a next-step prompt; the point is the answer dot of
// radius 15 (colour 5 in the which-point drill, colour 3 in the coordinates drill).
std::vector<QuizPoint> quiz_points(const ProgramRun& run) {
    const Visit visit = open_page(run);
    std::vector<QuizPoint> found;
    std::size_t start = visit.begin;
    for (std::size_t i = visit.begin; i < visit.end; ++i) {
        if (!is_next_step_box((*visit.log)[i])) continue;
        const Visit example{visit.log, start, i, {}};
        for (const auto& [step, dot] : calls_where(example, [](const DrawCall& c) { return c.kind == DrawKind::Circle && c.x2 == 15; })) {
            QuizPoint p{static_cast<int>(std::lround((dot.x1 - 704) / 44)),
                        static_cast<int>(std::lround((364 - dot.y1) / 44)), false, false};
            const int colour = dot.colour == 5 ? 3 : 5;  // the text's colour in that drill
            p.coordinates_shown =
                example.find(render_text(fw::draw_text, colour, 88, 110, coordinates_text(p.x, p.y)).calls,
                             example.begin) != std::string::npos;
            int mirrors = 0;
            for (const auto& [s, m] :
                 calls_where(example, [](const DrawCall& c) { return is_dot(c, 12, 3); })) {
                mirrors += std::fabs(std::fabs(m.x1 - 704) - std::abs(p.x) * 44) < 0.01f &&
                           std::fabs(std::fabs(364 - m.y1) - std::abs(p.y) * 44) < 0.01f;
            }
            p.mirrors_drawn = dot.colour == 5 ? mirrors == 4 : mirrors == 0;
            found.push_back(p);
        }
        start = i;
    }
    return found;
}

// Over many random points in both drills: every point has coordinates of size 1 to 5, is
// written as its own "(x,y)", sits on one of its four mirror images in the which-point
// drill, and a quadrant other than the first never comes twice in a row; all four come.
TEST(PointQuiz, RandomPointsKeepTheirInvariants) {
    constexpr int kExamples = 80;
    Keys keys = choices({"3", "2"});
    for (int k = 1; k < kExamples; ++k) keys = keys + Keys{kAnyKey} + choose(k % 2 ? "0" : "");
    keys = keys + Keys{kAnyKey} + choose("1");
    for (int k = 1; k < kExamples; ++k) keys = keys + Keys{kAnyKey} + choose("3");
    keys = keys + Keys{kAnyKey} + choose("2/2") + Keys{kAnyKey};
    ProgramRun run(keys);
    const std::vector<QuizPoint> found = quiz_points(run);
    ASSERT_EQ(found.size(), 2u * kExamples);
    std::set<int> quadrants;
    for (std::size_t k = 0; k < found.size(); ++k) {
        SCOPED_TRACE("example " + std::to_string(k + 1));
        const QuizPoint& p = found[k];
        EXPECT_TRUE(std::abs(p.x) >= 1 && std::abs(p.x) <= 5 && std::abs(p.y) >= 1 && std::abs(p.y) <= 5)
            << coordinates_text(p.x, p.y);
        EXPECT_TRUE(p.coordinates_shown) << coordinates_text(p.x, p.y);
        EXPECT_TRUE(p.mirrors_drawn) << coordinates_text(p.x, p.y);
        quadrants.insert(quadrant(p));
        if (k > 0 && quadrant(found[k - 1]) != 1) {
            EXPECT_NE(quadrant(p), quadrant(found[k - 1]));
        }
    }
    EXPECT_EQ(quadrants.size(), 4u);
}

// The closing texts come after one more key, over the last example, and the sub-menu follows.
TEST(PointQuiz, ClosingTexts) {
    ProgramRun run(choices({"3", "2"}) + kQuizKeys);
    const Visit visit = open_page(run);
    EXPECT_EQ(visit.pauses.size(), 3u);
    const auto prompts = calls_where(visit, is_next_step_box);
    EXPECT_EQ(prompts.size(), 2u);
    expect_fragments(visit, {
                                {1, 0, at(44, 30), "次の点はどれでしょう。"},
                                {2, 0, at(44, 30), "次の点の座標をいいなさい。"},
                                {4, 3, at(38, 550), "教科書P123 "},
                                {4, 3, at(38, 600), "問1,問2 をしなさい。"},
                            });
    const auto clears = calls_where(visit, [](const DrawCall& c) { return same_drawing(c, filled_box_call(0, 0, 1760, 1800, 15, 15)); });
    EXPECT_EQ(clears.size(), 2u) << "one clear for each example, none before the closing texts";
}

// --- Answers of questions 1 and 2 ------------------------------------------------------------

TEST(PointAnswers, PointsAndCoordinatesInTheirSteps) {
    ProgramRun run(choices({"3", "3"}) + kAnswersKeys);
    const Visit visit = open_page(run);
    EXPECT_EQ(visit.pauses.size(), 3u);
    ASSERT_NE(find_axes(visit, {890, 260, 680, 50, 1100, 470}), std::string::npos) << visit.dump_all();
    expect_fragments(visit, {
                                {1, 3, at(38, 30), "問1 解答"},
                                {1, 0, at(38, 80), "A(6,3) B(-2,-4) C(-1,3)"},
                                {1, 0, at(38, 130), "D(3,-6) E(-3,4)"},
                                {3, 3, at(38, 210), "問2 解答"},
                                {4, 5, at(38, 260), "F(4,6) G(5,0) H(6,-2)"},
                                {4, 5, at(38, 310), "I(0,-3) J(-6,0)"},
                            });
    struct Lettered {
        const char* letter;
        int x, y;
        int colour, step;
    };
    const Lettered lettered[] = {
        {"A", 6, 3, 5, 2}, {"B", -2, -4, 5, 2}, {"C", -1, 3, 5, 2}, {"D", 3, -6, 5, 2}, {"E", -3, 4, 5, 2},
        {"F", 4, 6, 3, 3}, {"G", 5, 0, 3, 3},   {"H", 6, -2, 3, 3}, {"I", 0, -3, 3, 3}, {"J", -6, 0, 3, 3}};
    std::size_t cursor = visit.begin;
    for (const Lettered& p : lettered) {
        const float px = 890 + 30.0f * p.x, py = 260 - 30.0f * p.y;
        DrawLog expected{circle_call(px, py, 8, p.colour, false)};
        const DrawLog label = render_text(fw::draw_text, p.colour, px - 20, py - 50, p.letter).calls;
        expected.insert(expected.end(), label.begin(), label.end());
        cursor = visit.find(expected, cursor);
        ASSERT_NE(cursor, std::string::npos) << "point " << p.letter << "\n" << visit.dump_all();
        EXPECT_EQ(visit.step_of(cursor), p.step) << p.letter;
    }
}

// Every page of the section drawn twice in one run draws the same calls (the quiz aside).
TEST(CoordinatesPages, SecondVisitDrawsTheSame) {
    ProgramRun run(choices({"3", "1"}) + kTermsKeys + choose("3") + kAnswersKeys + choose("1") + kTermsKeys +
                   choose("3") + kAnswersKeys);
    const std::vector<Visit> all = visits(run.log, kCoordinatesMenu);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_TRUE(same_page_drawn(all[0], all[2]));
    EXPECT_TRUE(same_page_drawn(all[1], all[3]));
}

// Pictures of the finished pages, the sub-menu drawn over them, for review; each page shows what
// its log drew.
TEST(CoordinatesPages, Captures) {
    const std::pair<Keys, const char*> pages[] = {{choose("1") + kTermsKeys, "section3_terms"},
                                                  {choose("2") + kQuizKeys, "section3_point_quiz"},
                                                  {choose("3") + kAnswersKeys, "section3_point_answers"}};
    for (const auto& [keys, name] : pages) {
        ProgramRun run(choose("3") + keys, true);
        run.capture(std::string("linora_") + name);
        EXPECT_TRUE(page_shows_log(run.runtime, run.log)) << name;
    }
}

}  // namespace
