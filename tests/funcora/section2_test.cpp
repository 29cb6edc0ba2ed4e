// Section 2 of funcora from start-up: the running graph (dotted and solid lines, points,
// arrows, erased text blocks) and the aluminium plate (rectangle, arcs, ellipse), step by step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/funcora/funcora_driver.h"
#include "tests/support/painted_page.h"

namespace {

using namespace funcora_testing;
using rt::DrawCall;
using rt::DrawKind;

// One key press answers one pause of a page.
const std::string kAnyKey = "k";
// Pauses of section 2's pages, by page number: 38 on the running graph (steps 1 to 39) and 9 on
// the plate (steps 1 to 10).
constexpr int kPauses[] = {0, 38, 9};

// Picks section 2, then the page, then answers every pause.
Keys open_page(int page) { return choices({"2", std::to_string(page)}) + repeat(kAnyKey, kPauses[page]); }

// Graph dots are circles with x2 1, the same kind the graph drawer tests count.
bool is_dot(const DrawCall& c, int colour) { return c.kind == DrawKind::Circle && c.x2 == 1 && c.colour == colour; }

// A line between two points, drawn in either direction.
bool joins(const DrawCall& c, float x1, float y1, float x2, float y2) {
    // Ends such as 293.75 come out of float arithmetic, so they are compared within 0.01 px.
    const auto near = [](float a, float b) { return std::abs(a - b) < 0.01f; };
    // An arrow's shaft may be logged tail to tip or tip to tail, so both orders match.
    return c.kind == DrawKind::Line && ((near(c.x1, x1) && near(c.y1, y1) && near(c.x2, x2) && near(c.y2, y2)) ||
                                        (near(c.x1, x2) && near(c.y1, y2) && near(c.x2, x1) && near(c.y2, y1)));
}

// Page 1's text is checked step by step. From step 22 on, it is written again at the top of the
// page over erased blocks.
TEST(FuncoraSection2, RunningGraphTexts) {
    FuncoraRun run(open_page(1));
    const Visit visit = single_visit(run, 2);
    EXPECT_EQ(visit.pauses.size(), 38u);
    expect_fragments(visit, {
                                {1, 0, at(30, 15), "けいたさんとかりんさんは、同時にスタートして一定の速さで走りました。 "},
                                {1, 0, at(30, 65), "図は、スタートしてからの時間を"},
                                {1, 3, same_row(), "x分"},
                                {1, 0, same_row(), ",走った道のりを"},
                                {1, 3, same_row(), "ym"},
                                {1, 0, same_row(), "として"},
                                {1, 0, at(30, 115), "グラフに表したものです。"},
                                {1, 0, at(30, 165), "けいたさんが"},
                                {1, 3, same_row(), "①の実線"},
                                {1, 0, at(30, 215), "かりんさんが"},
                                {1, 3, same_row(), "②の実線"},
                                {1, 0, same_row(), " です。"},
                                {2, 7, at(30, 265), "問3 "},
                                {2, 3, same_row(), "2人の速さを求めよう。"},
                                {3, 0, at(30, 335), "けいたさん "},
                                {7, 0, same_row(), "ﾀ1000/5ﾀ="},
                                {8, 3, same_row(), "200(m／分)"},
                                {9, 0, at(30, 405), "かりんさん "},
                                {13, 0, same_row(), "ﾀ1200/8ﾀ="},
                                {14, 3, same_row(), "150(m／分)"},
                                {15, 7, at(30, 475), "問4(1) "},
                                {15, 3, same_row(), "xの変域と式は?"},
                                {16, 0, at(30, 535), "けいたさん "},
                                {17, 3, same_row(), "y=200x"},
                                {18, 3, same_row(), "(0≦x≦15)"},
                                {19, 0, at(30, 595), "かりんさん "},
                                {20, 3, same_row(), "y=150x"},
                                {21, 3, same_row(), "(0≦x≦15)"},
                                {22, 7, at(30, 15), "問4(2)"},
                                {22, 3, same_row(), "yの変域は?"},
                                {23, 0, same_row(30), "けいたさん "},
                                {26, 3, same_row(), "(0≦y≦3000)"},
                                {27, 0, at(30, 75), "かりんさん "},
                                {30, 0, same_row(), "y=150x にx=15 を代入して"},
                                {31, 0, at(30, 125), "y=150*15="},
                                {32, 0, same_row(), "2250 だから"},
                                {33, 3, at(30, 175), "0≦y≦2250"},
                                {34, 7, at(30, 235), "問5"},
                                {34, 3, same_row(), "8分間で、2人の道のりの差は?"},
                                {37, 0, at(30, 285), "1600-1200="},
                                {38, 0, same_row(), "400 だから"},
                                {39, 3, at(30, 335), "400m"},
                            });
    // White boxes (fill 15) above y 640, leaving out the whole-screen clear of 0,0 to 1320,1300.
    // Only the text area counts here, not the graph.
    const auto erasers = calls_where(visit, [](const DrawCall& c) {
        return c.kind == DrawKind::FilledBox && c.fill == 15 && !(c.x1 == 0 && c.y1 == 0 && c.x2 == 1320 && c.y2 == 1300) &&
               c.y1 < 640;
    });
    // Three erasures: two in step 22, before "問4(2)" is written at the top, and one in step 34,
    // before "問5" at y 235. Only the first and third steps are checked.
    ASSERT_EQ(erasers.size(), 3u);
    EXPECT_EQ(erasers[0].first, 22);
    EXPECT_EQ(std::vector<float>({erasers[0].second.x2, erasers[0].second.y2}), std::vector<float>({1320, 115}));
    EXPECT_EQ(std::vector<float>({erasers[1].second.x2, erasers[1].second.y2}), std::vector<float>({640, 265}));
    EXPECT_EQ(erasers[2].first, 34);
    // Clears the left half from y 225 to 475, where 問5 and its working are then drawn.
    EXPECT_EQ(std::vector<float>({erasers[2].second.x1, erasers[2].second.y1, erasers[2].second.x2, erasers[2].second.y2}),
              std::vector<float>({0, 225, 640, 475}));
}

// Both lines dotted over the grid (only the dots inside the frame's height), labelled at their
// last dot, then solid from the origin to 15 minutes; the five points and the seven arrows.
TEST(FuncoraSection2, RunningGraphFigure) {
    // Both lines and all their dots are drawn in step 1. Later steps add only points and arrows.
    FuncoraRun run(open_page(1));
    const Visit visit = single_visit(run, 2);
    // Colour 3 is line ①, y = 200x. Colour 7 is line ②, y = 150x.
    for (const int colour : {3, 7}) {
        std::vector<DrawCall> dots;
        for (const auto& [step, call] : calls_where(visit, [&](const DrawCall& c) { return is_dot(c, colour); })) {
            EXPECT_EQ(step, 1);
            dots.push_back(call);
        }
        // y = 200x leaves the frame's bottom at x = -2 and reaches its top at x = 18, where the
        // last sample (18 after fifty float steps of 0.42) lies a hair above the frame.
        const std::size_t dotted = colour == 3 ? 47 : 50;
        // Each line has its in-frame dotted dots, then a solid part of 5001 dots, the count the
        // graph drawer draws when GGY is not set.
        ASSERT_EQ(dots.size(), dotted + 5001) << "colour " << colour;
        // The frame runs from y 125 to 625. Any dot outside it would show the height clipping
        // failed.
        for (const DrawCall& dot : dots) EXPECT_TRUE(dot.y1 >= 125 && dot.y1 <= 625);
        // The origin is at x 755 with 25 px a minute. So 705 is x = -2, where 200x leaves the
        // bottom edge at y = -400. And 755 - 200/3 is x = -8/3, where 150x does.
        EXPECT_GT(dots.front().x1, colour == 3 ? 755 - 50 : 755 - 25 * 8 / 3.0f);
        EXPECT_NEAR(dots[dotted].x1, 755, 1e-3) << "the solid line starts at the origin";
        EXPECT_NEAR(dots.back().x1, 1130, 0.1);
        // Both lines end at 15 minutes, x 1130. The origin is at y 575 with 8 m a px, so y 200 is
        // 3000 m and y 293.75 is 2250 m.
        EXPECT_NEAR(dots.back().y1, colour == 3 ? 200 : 293.75, 0.1);
        // The label's top-left must equal the position of the last dotted dot, the dot just before
        // the solid line starts.
        const auto labels = calls_where(visit, [&](const DrawCall& c) {
            return c.kind == DrawKind::Text && c.text == (colour == 3 ? "①" : "②") && c.colour == colour &&
                   c.x1 == dots[dotted - 1].x1 && c.y1 == dots[dotted - 1].y1;
        });
        EXPECT_EQ(labels.size(), 1u) << "label at the last dotted dot";
    }
    struct Point {
        int step;
        float x, y, width;
    };
    // With the origin at (755, 575), 25 px a minute and 8 m a px: 5 min, 1000 m; 8 min, 1200 m; 15
    // min, 3000 m; 15 min, 2250 m; and 8 min, 1600 m, drawn with an 8 px pen in step 35.
    const std::vector<Point> points = {{4, 880, 450, 5}, {10, 955, 425, 5}, {24, 1130, 200, 5},
                                       {28, 1130, 293.75f, 5}, {35, 955, 375, 8}};
    // Points are circles with x2 6. They are compared in drawing order, so the k-th drawn point
    // must be the k-th entry.
    const auto drawn = calls_where(visit, [](const DrawCall& c) { return c.kind == DrawKind::Circle && c.x2 == 6; });
    ASSERT_EQ(drawn.size(), points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_EQ(drawn[k].first, points[k].step);
        EXPECT_EQ(drawn[k].second.x1, points[k].x);
        EXPECT_EQ(drawn[k].second.y1, points[k].y);
        EXPECT_EQ(drawn[k].second.colour, 5);
        EXPECT_EQ(drawn[k].second.pen.width, points[k].width);
    }
    struct Arrow {
        int step;
        float x1, y1, x2, y2;
        int colour;
        float width;
    };
    // Each arrow runs from a point down to the x axis (y 575) or left to the y axis (x 755), in
    // its line's colour. The last one, in step 36, spans the 400 m gap at 8 minutes.
    const std::vector<Arrow> arrows = {{5, 880, 450, 880, 575, 3, 5},    {6, 880, 450, 755, 450, 3, 5},
                                       {11, 955, 425, 955, 575, 7, 5},   {12, 955, 425, 755, 425, 7, 5},
                                       {25, 1130, 200, 755, 200, 3, 5},  {29, 1130, 293.75f, 755, 293.75f, 7, 5},
                                       {36, 955, 425, 955, 375, 5, 8}};
    for (const Arrow& a : arrows) {
        // The first matching line gives the arrow's step, colour and pen.
        const auto lines = calls_where(visit, [&](const DrawCall& c) { return joins(c, a.x1, a.y1, a.x2, a.y2); });
        ASSERT_FALSE(lines.empty()) << "arrow of step " << a.step;
        EXPECT_EQ(lines.front().first, a.step);
        EXPECT_EQ(lines.front().second.colour, a.colour);
        EXPECT_EQ(lines.front().second.pen.width, a.width);
    }
    // A colour 5 stroke that ends at (955, tip) but starts off x 955 is part of a head, not the
    // shaft. Two strokes at each of y 425 and 375 put a head on both ends of the step 36 arrow.
    for (const float tip : {425.0f, 375.0f}) {
        const auto strokes = calls_where(visit, [&](const DrawCall& c) {
            return c.kind == DrawKind::Line && c.colour == 5 && c.x1 != 955 && c.x2 == 955 && c.y2 == tip;
        });
        EXPECT_EQ(strokes.size(), 2u) << "a head at y " << tip;
    }
}

// Page 2 has 9 pauses. The figure is drawn in step 1, and the working is written in steps 2 to 10.
TEST(FuncoraSection2, AluminiumPlatePage) {
    FuncoraRun run(open_page(2));
    const Visit visit = single_visit(run, 2);
    EXPECT_EQ(visit.pauses.size(), 9u);
    expect_fragments(visit, {
                                {1, 0, at(40, 30), "厚さが一定のアルミ板から切り取った"},
                                {1, 3, same_row(), "①の板の重さが24g"},
                                {1, 0, same_row(), "のとき、"},
                                {1, 3, at(40, 80), "②の板の面積"},
                                {1, 0, same_row(), "の求め方は？"},
                                {1, 7, at(846, 140), "①"},
                                {1, 3, at(880 + (210 - 102) / 2.0f, 238), "長方形"},
                                {1, 7, at(846, 350), "②"},
                                {1, 3, at(951, 445), "だ円"},
                                {2, 7, at(40, 170), "切り取った板の面積は、その重さに比例する"},
                                {2, 0, same_row(), "から、"},
                                {2, 0, at(40, 220), "重さを"},
                                {2, 3, same_row(), "xg"},
                                {2, 0, same_row(), "、面積を"},
                                {2, 3, same_row(), "ycm^2"},
                                {2, 0, same_row(), "とすると、"},
                                {3, 3, same_row(), "y=ax"},
                                {4, 0, at(40, 270), "①の板の重さは"},
                                {4, 3, same_row(), "24g"},
                                {4, 0, same_row(), "で、面積は、"},
                                {5, 0, at(67, 320), "10*15="},
                                {5, 3, same_row(), "150(cm^2)"},
                                {5, 0, same_row(), " だから"},
                                {6, 3, at(40, 370), "x=24,y=150 "},
                                {6, 0, same_row(), "を代入して"},
                                {7, 0, at(67, 450), "150=24a  "},
                                {7, 0, same_row(), "a="},
                                {8, 0, same_row(), "ﾀ150/24ﾀ="},
                                {8, 3, same_row(), "ﾀ25/4ﾀ"},
                                {8, 0, same_row(), " だから"},
                                {9, 5, at(67, 530), "y=ﾀ25/4ﾀx"},
                                {10, 3, at(40, 590), "　この式のxに②の重さを代入すれば、面積を求めることができる。"},
                            });
    // The rectangle from 880,190 to 1090,330 (210 by 140 px) has outline colour 0, fill 13 and a 5
    // px pen. It must be drawn exactly once.
    const auto plate = calls_where(visit, [](const DrawCall& c) {
        return c.kind == DrawKind::FilledBox && c.x1 == 880 && c.y1 == 190 && c.x2 == 1090 && c.y2 == 330 &&
               c.colour == 0 && c.fill == 13;
    });
    ASSERT_EQ(plate.size(), 1u);
    EXPECT_EQ(plate.front().second.pen.width, 5);
    // The ellipse is the one circle with x2 105. Its centre x of 985 lines up with the rectangle's
    // middle, 880 + 105.
    const auto ellipse = calls_where(visit, [](const DrawCall& c) { return c.kind == DrawKind::Circle && c.x2 == 105; });
    ASSERT_EQ(ellipse.size(), 1u);
    const DrawCall& e = ellipse.front().second;
    EXPECT_EQ(std::vector<float>({e.x1, e.y1, e.aspect}), std::vector<float>({985, 470, 2.0f / 3}));
    EXPECT_TRUE(e.filled);
    EXPECT_EQ(e.colour, 0);
    EXPECT_EQ(e.fill, 13);
    // No grid, frame or axis line in the figure; its arcs are dots in colour 3.
    EXPECT_TRUE(calls_where(visit, [](const DrawCall& c) { return c.kind == DrawKind::Line && c.x1 >= 800; }).empty());
    // The arc dots are circles with x2 0.5, all drawn in step 1 in colour 3.
    const auto dots = calls_where(visit, [](const DrawCall& c) { return c.kind == DrawKind::Circle && c.x2 == 0.5f; });
    ASSERT_FALSE(dots.empty());
    for (const auto& [step, dot] : dots) {
        EXPECT_EQ(step, 1);
        EXPECT_EQ(dot.colour, 3);
        // The 0.01 margin accepts dots that land on a side up to float error.
        EXPECT_TRUE(dot.y1 <= 190.01f || dot.x1 >= 1089.99f) << "above the top side or right of the right side";
    }
}

// Section 2 is chosen once. Two rounds of pages 1 and 2, with every pause answered, give four
// visits. all[k] and all[k + 2] are the same page.
TEST(FuncoraSection2, SecondVisitDrawsTheSamePage) {
    Keys keys = choose("2");
    for (int round = 0; round < 2; ++round) {
        for (int page = 1; page <= 2; ++page) keys = keys + choose(std::to_string(page)) + repeat(kAnyKey, kPauses[page]);
    }
    FuncoraRun run(keys);
    const std::vector<Visit> all = visits(run.log, submenu_text(2));
    ASSERT_EQ(all.size(), 4u);
    for (int page = 0; page < 2; ++page) EXPECT_TRUE(same_page_drawn(all[page], all[page + 2])) << "page " << page + 1;
}

// The second constructor argument turns on the painted page needed to capture and compare it.
// Index 0 of names is unused.
TEST(FuncoraSection2, CapturesOfFinishedPages) {
    const char* names[] = {"", "running_graph", "aluminium_plate"};
    for (int page = 1; page <= 2; ++page) {
        FuncoraRun run(open_page(page), true);
        capture(run, names[page]);
        EXPECT_TRUE(page_shows_log(run.runtime, run.log)) << names[page];
    }
}

}  // namespace
