// Section 5 of funcora from start-up: the answer pages of page 144, the moving point by its
// positions per key, the distance graph and the equal rectangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/funcora/funcora_driver.h"
#include "tests/support/contrast.h"
#include "tests/support/painted_page.h"

namespace {

using namespace funcora_testing;
using rt::DrawCall;
using rt::DrawKind;

// Key pauses of the pages of entries 1 to 8 (page 6 after its moving point has ended).
constexpr int kPauses[] = {0, 0, 1, 0, 1, 1, 3, 7, 7};

// Opens entry `entry`; page 6's loop ends at once with "1".
Keys open_page(int entry) {
    // Section 5 and the entry come first. Entry 6 then gets "1" before its pause keys, so its
    // point never moves and the "k" keys answer the final figure's three pauses.
    Keys keys = choices({"5", std::to_string(entry)});
    if (entry == 6) keys.push_back("1");
    return keys + repeat("k", kPauses[entry]);
}

// Half a pixel either way counts as the same coordinate.
bool near(float a, float b) { return std::abs(a - b) < 0.5f; }

// How a colour looks: its hue (degrees), its chroma (0 for a grey, 1 for a pure hue) and its
// lightness (0 black, 1 white).
struct Look {
    double hue, chroma, lightness;
};

// Hue, chroma and lightness as in the HSL model. Chroma is the spread between the highest and
// lowest channel, lightness is their mean, and the hue depends on which channel is highest. For r
// = 1, g = 0.9, b = 0.3, chroma is 0.7, the sector (0.9 - 0.3) / 0.7 ≈ 0.857 gives a hue near 51°,
// and lightness is 0.65.
Look look(const rt::Rgb& c) {
    const double high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    const double chroma = high - low;
    // A grey has no hue, and returning here keeps the divisions below from dividing by zero.
    if (chroma == 0) return {0, 0, high};
    const double sector = high == c.r   ? (c.g - c.b) / chroma
                          : high == c.g ? 2 + (c.b - c.r) / chroma
                                        : 4 + (c.r - c.g) / chroma;
    // Adding 360 before fmod keeps the hue within 0..360 when the sector is negative. For example,
    // r = 1, g = 0, b = 0.5 gives sector -0.5, and -30 + 360 = 330.
    return {std::fmod(60 * sector + 360, 360), chroma, (high + low) / 2};
}

// Exactly one text call with this text and colour must lie at this place within half a pixel, and
// it must be drawn in `step`. A failure shows the whole visit's dump.
void expect_glyph(const Visit& visit, const std::string& text, float x, float y, int colour, int step) {
    const auto found = calls_where(visit, [&](const DrawCall& c) {
        return c.kind == DrawKind::Text && c.text == text && near(c.x1, x) && near(c.y1, y) && c.colour == colour;
    });
    ASSERT_EQ(found.size(), 1u) << "\"" << utf8(text) << "\" at (" << x << "," << y << ")\n" << visit.dump_all();
    EXPECT_EQ(found.front().first, step);
}

// Checks a page heading at (x, y). The title box must be 360 by 46 with border 3, fill 13 and pen
// 3, and the number cell 38 by 44 sits 390 px to its right with border 4 and fill 3. The number is
// drawn in colour 13 at x + 395.5, where (38 - 27) / 2 = 5.5 centres one 27 px digit, in step 1.
void expect_heading(const Visit& visit, float x, float y, const std::string& number) {
    const auto title = calls_where(visit, [&](const DrawCall& c) {
        return c.kind == DrawKind::FilledBox && c.x1 == x && c.y1 == y && c.x2 == x + 360 && c.y2 == y + 46 &&
               c.colour == 3 && c.fill == 13 && c.pen.width == 3;
    });
    EXPECT_EQ(title.size(), 1u) << visit.dump_all();
    const auto cell = calls_where(visit, [&](const DrawCall& c) {
        return c.kind == DrawKind::FilledBox && c.x1 == x + 390 && c.y1 == y && c.x2 == x + 428 && c.y2 == y + 44 &&
               c.colour == 4 && c.fill == 3;
    });
    EXPECT_EQ(cell.size(), 1u);
    expect_fragments(visit, {{1, 13, at(x + 390 + 5.5f, y), number}});
}

TEST(FuncoraSection5, Exercise1) {
    FuncoraRun run(open_page(1));
    const Visit visit = single_visit(run, 5);
    EXPECT_TRUE(visit.pauses.empty());
    expect_heading(visit, 40, 30, "1");
    // Each choice ア to エ is a letter at x 40 in colour 7, with its working at x 121 and a mark in
    // colour 3 on the same row. The answers follow in colour 5.
    expect_fragments(visit, {
                                {1, 3, at(40, 90), "(1)"},
                                {1, 0, at(121, 90), "x=2,y=-1 を代入して成り立てばよい。"},
                                {1, 7, at(40, 140), " ア"},
                                {1, 0, at(121, 140), "2x=2*2=4 y=-1 だから "},
                                {1, 3, same_row(), "*"},
                                {1, 7, at(40, 210), " イ"},
                                {1, 0, at(121, 210), "-ﾀ1/2ﾀx=-ﾀ1/2ﾀ*2=-1 y=-1 だから "},
                                {1, 3, same_row(), "○"},
                                {1, 7, at(40, 280), " ウ"},
                                {1, 0, at(121, 280), "ﾀ2/xﾀ=ﾀ2/2ﾀ=1 y=-1 だから "},
                                {1, 3, same_row(), "*"},
                                {1, 7, at(40, 350), " エ"},
                                {1, 0, at(121, 350), "-ﾀ2/xﾀ=-ﾀ2/2ﾀ=-1 y=-1 だから "},
                                {1, 3, same_row(), "○"},
                                {1, 5, same_row(80), "答　イ,エ"},
                                {1, 3, at(40, 410), "(2)"},
                                {1, 0, at(121, 410), "y=ax のグラフで、a<0の場合だから"},
                                {1, 5, same_row(80), "答　イ"},
                                {1, 3, at(40, 490), "(3)"},
                                {1, 0, at(121, 490), "y=ﾀa/xﾀ のグラフだから"},
                                {1, 5, same_row(80), "答　ウ,エ"},
                            });
}

// The four graphs each followed by its point, labels at the right-hand ends ("④" 60 px up),
// the answers only after the key.
TEST(FuncoraSection5, Exercise2Graphs) {
    FuncoraRun run(open_page(2));
    const Visit visit = single_visit(run, 5);
    EXPECT_EQ(visit.pauses.size(), 1u);
    expect_heading(visit, 40, 30, "2");
    // Circles whose x2 is 6 are the four points, matched to the graphs in drawing order.
    const auto points = calls_where(visit, [](const DrawCall& c) { return c.kind == DrawKind::Circle && c.x2 == 6; });
    ASSERT_EQ(points.size(), 4u);
    // The expected numbers fit an origin at (760, 320) with 30 px per unit. For example, ② y =
    // 16/x passes x = 4, y = 4, which is (760 + 120, 320 - 120) = (880, 200).
    const float expected[4][2] = {{790, 350}, {880, 200}, {850, 170}, {910, 230}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(points[k].second.x1, expected[k][0]);
        EXPECT_EQ(points[k].second.y1, expected[k][1]);
        EXPECT_EQ(points[k].second.colour, 5);
        EXPECT_EQ(points[k].first, 1);
    }
    expect_glyph(visit, "①", 1000, 560, 3, 1);
    expect_glyph(visit, "②", 1000, 260, 3, 1);
    // ④ is 60 px above its line's right-hand end at y 176.
    expect_glyph(visit, "④", 1000, 176 - 60, 3, 1);
    const auto third =
        calls_where(visit, [](const DrawCall& c) { return c.kind == DrawKind::Text && c.text == "③" && c.colour == 3; });
    ASSERT_EQ(third.size(), 1u);
    EXPECT_NEAR(third.front().second.y1, 80, 0.5) << "at the top edge";
    // ③, y = 5/3 x, leaves the frame through its top edge at y 80, eight units above the axis. 5/3
    // x = 8 gives x = 4.8, and 760 + 30 × 4.8 = 904.
    EXPECT_NEAR(third.front().second.x1, 760 + 30 * 4.8, 0.5);
    // Between x = -2 and 2 y = 16/x leaves the frame: no dot there in the curve's colour.
    const auto dots = calls_where(visit, [](const DrawCall& c) { return c.kind == DrawKind::Circle && c.x2 == 1; });
    // Every dot of every curve stays between the frame's top 80 and bottom 560.
    for (const auto& [step, dot] : dots) EXPECT_TRUE(dot.y1 >= 80 && dot.y1 <= 560);
    // The answers come in step 2, after the page's single pause.
    expect_fragments(visit, {
                                {2, 0, at(121, 100), "① "},
                                {2, 5, same_row(), "イ y=-x"},
                                {2, 0, at(121, 170), "② "},
                                {2, 5, same_row(), "オ y=ﾀ16/xﾀ"},
                                {2, 0, at(121, 240), "③ "},
                                {2, 5, same_row(), "ウ y=ﾀ5/3ﾀx"},
                                {2, 0, at(121, 310), "④ "},
                                {2, 5, same_row(), "エ y=ﾀ3/5ﾀx"},
                            });
}

TEST(FuncoraSection5, Exercise3) {
    FuncoraRun run(open_page(3));
    const Visit visit = single_visit(run, 5);
    EXPECT_TRUE(visit.pauses.empty());
    // The "x=" and the answer are in colour 5 and the working fraction between them in colour 0,
    // all on one row.
    expect_fragments(visit, {
                                {1, 3, at(40, 90), "y=6 を代入したときの、xの値を求めればよい。"},
                                {1, 7, at(40, 140), "(1)"},
                                {1, 0, at(121, 140), "6=4x"},
                                {1, 0, at(121, 200), "4x=6"},
                                {1, 5, at(121, 280), "x="},
                                {1, 0, same_row(), "ﾀ6/4ﾀ="},
                                {1, 5, same_row(), "ﾀ3/2ﾀ"},
                                {1, 7, at(40, 360), "(2)"},
                                {1, 0, at(121, 360), "6=-ﾀ24/xﾀ"},
                                {1, 0, at(121, 420), "6x=-24"},
                                {1, 5, at(121, 500), "x="},
                                {1, 0, same_row(), "ﾀ-24/6ﾀ="},
                                {1, 5, same_row(), "-4"},
                            });
}

TEST(FuncoraSection5, Exercise4) {
    FuncoraRun run(open_page(4));
    const Visit visit = single_visit(run, 5);
    // One pause: part (1) at x 40 in step 1, part (2) at x 600 in step 2.
    EXPECT_EQ(visit.pauses.size(), 1u);
    expect_fragments(visit, {
                                {1, 3, at(40, 80), "(1)"},
                                {1, 0, at(40, 130), "yはxに比例するから、"},
                                {1, 0, at(40, 180), "求める式を y=axとする。"},
                                {1, 0, at(40, 230), "点(-5,-30)を通るから"},
                                {1, 0, at(40, 280), "x=-5,y=-30 を代入して"},
                                {1, 0, at(40, 330), "-30=-5a"},
                                {1, 0, at(40, 410), "a=ﾀ-30/-5ﾀ"},
                                {1, 0, at(40, 470), "a=6"},
                                {1, 5, at(67, 530), "答 y=6x"},
                                {2, 3, at(600, 80), "(2)"},
                                {2, 0, at(600, 130), "yはxに反比例するから、"},
                                {2, 0, at(600, 200), "求める式を y=ﾀa/xﾀとする。"},
                                {2, 0, at(600, 260), "点(5,-8)を通るから"},
                                {2, 0, at(600, 320), "x=5,y=-8 を代入して"},
                                {2, 0, at(600, 390), "-8=ﾀa/5ﾀ"},
                                {2, 0, at(600, 450), "a=-8*5"},
                                {2, 0, at(600, 510), "a=-40"},
                                {2, 5, at(627, 590), "答 y=-ﾀ40/xﾀ"},
                            });
}

// The axes at width 3 before the working; y = -2x in step 1, y = 6/x in colour 7 after the key.
TEST(FuncoraSection5, Exercise5) {
    FuncoraRun run(open_page(5));
    const Visit visit = single_visit(run, 5);
    EXPECT_EQ(visit.pauses.size(), 1u);
    // Exercise 5's heading sits at x 30 rather than 40, so its number cell is at 420.
    expect_heading(visit, 30, 30, "5");
    expect_fragments(visit, {
                                {1, 3, at(30, 90), "(1)"},
                                {1, 0, same_row(), "yはxに比例し、"},
                                {1, 0, at(84, 140), "x=2のときy=-4 だから"},
                                {1, 0, at(84, 210), "比例定数は、ﾀ-4/2ﾀ="},
                                {1, 3, same_row(), "-2"},
                                {1, 0, at(84, 270), "したがって "},
                                {1, 3, same_row(), "y=-2x"},
                                {2, 3, at(30, 330), "(2)"},
                                {2, 0, same_row(), "yはxに反比例し、"},
                                {2, 0, at(84, 380), "x=-3のときy=-2 だから"},
                                {2, 0, at(84, 430), "比例定数は、-3*(-2)="},
                                {2, 3, same_row(), "6"},
                                {2, 0, at(84, 500), "したがって "},
                                {2, 3, same_row(), "y=ﾀ6/xﾀ"},
                            });
    // Axis lines are the lines drawn with pen width 4, and at least one must exist.
    const auto axes = calls_where(visit, [](const DrawCall& c) { return c.kind == DrawKind::Line && c.pen.width == 4; });
    ASSERT_FALSE(axes.empty());
    const auto dots = calls_where(visit, [](const DrawCall& c) { return c.kind == DrawKind::Circle && c.x2 == 1; });
    ASSERT_FALSE(dots.empty());
    // Dots of step 1 must be colour 3, and every later dot must be colour 7.
    for (const auto& [step, dot] : dots) {
        EXPECT_EQ(dot.colour, step == 1 ? 3 : 7);
        EXPECT_EQ(dot.pen.width, 5);
    }
    // The two graph labels are found by their "(": one in colour 3 at step 1 and one in colour 7
    // at step 2.
    expect_glyph(visit, "(", 910, 440, 3, 1);
    expect_glyph(visit, "(", 1000, 230, 7, 2);
}

// P moves one cell per key other than "1": B, then 1 to 10 cells (C), then B again; "1" ends the
// loop, and the final figure puts P eight cells from B whatever its place.
TEST(FuncoraSection5, MovingPointPerKey) {
    // Eleven keys that are not "1", including Enter, digits, a letter and the right arrow, so that
    // each kind is shown to move P.
    const Keys moves = {"k", rt::kEnterKey, "0", "2", "9", "a", rt::kRightKey, "k", "k", "k", "k"};
    // The "1" after the moves ends the loop, and the three "k" keys then answer the final figure's
    // pauses.
    Keys keys = choices({"5", "6"}) + moves + Keys{"1"};
    FuncoraRun run(keys + repeat("k", 3));
    const Visit visit = single_visit(run, 5);
    // P's mark is an open circle with x2 6 in colour 3.
    const auto p_marks = calls_where(visit, [](const DrawCall& c) {
        return c.kind == DrawKind::Circle && c.x2 == 6 && c.colour == 3 && !c.filled;
    });
    std::vector<float> xs;
    for (const auto& [step, mark] : p_marks) {
        xs.push_back(mark.x1);
        EXPECT_EQ(mark.y1, 400);
        EXPECT_EQ(mark.pen.width, 5);
    }
    // P starts at B (880), and the first ten keys move it 30 px each up to 1180. The eleventh key
    // brings it back to B, and the final figure puts it eight cells from B, at 880 + 8 × 30 =
    // 1120. That makes thirteen marks in all.
    std::vector<float> expected;
    for (int k = 0; k <= 10; ++k) expected.push_back(880.0f + 30 * k);
    expected.push_back(880);
    expected.push_back(1120);
    EXPECT_EQ(xs, expected);
    const auto triangles = calls_where(visit, [](const DrawCall& c) {
        return c.kind == DrawKind::Polyline && c.form == rt::PolyForm::Filled && c.fill == 14;
    });
    // There is one filled triangle A B P per mark, in fill 14, closed by repeating A (880, 100). B
    // stays at (880, 400), and P's x follows `expected`.
    ASSERT_EQ(triangles.size(), expected.size());
    for (std::size_t k = 0; k < triangles.size(); ++k) {
        const std::vector<rt::Point> corners = {{880, 100}, {880, 400}, {expected[k], 400}, {880, 100}};
        ASSERT_EQ(triangles[k].second.points.size(), 4u);
        for (std::size_t c = 0; c < 4; ++c) {
            EXPECT_EQ(triangles[k].second.points[c].x, corners[c].x);
            EXPECT_EQ(triangles[k].second.points[c].y, corners[c].y);
        }
    }
    // Eleven move keys erase the figure eleven times, then the final figure erases it once more;
    // each box runs past the page's right edge.
    const auto erasers = calls_where(visit, [](const DrawCall& c) {
        return c.kind == DrawKind::FilledBox && c.x1 == 830 && c.y1 == 50 && c.x2 == 2110 && c.y2 == 500;
    });
    EXPECT_EQ(erasers.size(), 12u);
    // The three pauses match the final figure's three, so the moves add none.
    EXPECT_TRUE(visit.pauses.size() == 3u);
    const auto p_letters = calls_where(visit, [](const DrawCall& c) { return c.kind == DrawKind::Text && c.text == "P" && c.colour == 3; });
    ASSERT_EQ(p_letters.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        // The letter P sits 14 px left of and 10 px below each mark's centre.
        EXPECT_EQ(p_letters[k].second.x1, expected[k] - 14);
        EXPECT_EQ(p_letters[k].second.y1, 410);
    }
}

TEST(FuncoraSection5, MovingPointFinalFigureAndAnswers) {
    // Runs entry 6 as open_page builds it and captures the finished page at the end.
    FuncoraRun run(open_page(6), true);
    const Visit visit = single_visit(run, 5);
    ASSERT_EQ(visit.pauses.size(), 3u);
    expect_heading(visit, 40, 30, "6");
    // The arcs: dots in colour 7 left of AB, below BP and above AD; labels in colour 3, the one
    // along AB shifted 27 px right.
    const auto dots = calls_where(visit, [](const DrawCall& c) { return c.kind == DrawKind::Circle && c.x2 == 0.5f; });
    ASSERT_FALSE(dots.empty());
    for (const auto& [step, dot] : dots) {
        EXPECT_EQ(dot.colour, 7);
        // Each dot must lie left of AB (x ≤ 880), below BP (y ≥ 400) or above AD (y ≤ 100).
        EXPECT_TRUE(dot.x1 <= 880.01f || dot.y1 >= 399.99f || dot.y1 <= 100.01f);
    }
    const auto labels = calls_where(visit, [](const DrawCall& c) {
        return c.kind == DrawKind::Text && (c.text == "1" || c.text == "x") && c.colour == 3;
    });
    // Of the "1" and "x" labels in colour 3, exactly three must be drawn in step 1, and any in
    // later steps are not counted here.
    const auto in_figure = std::count_if(labels.begin(), labels.end(), [](const auto& l) { return l.first == 1; });
    EXPECT_EQ(in_figure, 3) << visit.dump_all();
    // Step 1 ends with the area label, and the three answer parts follow in steps 2, 3 and 4, one
    // per pause.
    expect_fragments(visit, {
                                {1, 3, at(910, 205), "ycm^2"},
                                {2, 3, at(40, 90), "(1)"},
                                {2, 0, at(121, 90), "三角形ABPの底辺は、"},
                                {2, 3, same_row(), "xcm"},
                                {2, 0, at(121, 140), "高さは、"},
                                {2, 3, same_row(), "12cm"},
                                {2, 0, same_row(30), "だから"},
                                {2, 0, at(121, 210), "面積は、ﾀ1/2ﾀ*x*12="},
                                {2, 3, same_row(), "6x(cm^2)"},
                                {2, 0, at(121, 270), "したがって "},
                                {2, 5, same_row(), "y=6x"},
                                {3, 3, at(40, 330), "(2)"},
                                {3, 0, at(121, 330), "点PがBのとき、"},
                                {3, 3, same_row(), "x=0"},
                                {3, 0, at(121, 380), "点PがCのとき、"},
                                {3, 3, same_row(), "x=12"},
                                {3, 0, at(121, 430), "したがって、xの変域は、"},
                                {3, 5, same_row(), "0≦x≦12"},
                                {4, 3, at(40, 490), "(3)"},
                                {4, 0, at(121, 490), "y=6xに、y=30を代入して"},
                                {4, 0, at(121, 540), "30=6x  "},
                                {4, 3, same_row(), "x=5"},
                                {4, 5, at(121, 590), "5cm 進んだとき"},
                            });
    capture(run, "master_answer_6");
}

TEST(FuncoraSection5, DistanceGraph) {
    FuncoraRun run(open_page(7));
    const Visit visit = single_visit(run, 5);
    // Seven pauses give steps 1 to 8, and this page's heading sits at (30, 15).
    EXPECT_EQ(visit.pauses.size(), 7u);
    expect_heading(visit, 30, 15, "7");
    // Part (4)'s number is in step 5, but its working only comes in step 8 on the same row, after
    // the point and heads of steps 6 and 7.
    expect_fragments(visit, {
                                {2, 3, at(30, 75), "(1)"},
                                {2, 0, same_row(), "道のり=(速さ)*(時間) だから"},
                                {2, 5, at(84, 125), "y=300x"},
                                {3, 3, at(30, 185), "(2)"},
                                {3, 0, same_row(), "3000/300=10 だから"},
                                {3, 5, at(84, 235), "0≦x≦10"},
                                {5, 3, at(30, 295), "(4)"},
                                {8, 0, same_row(), "y=300x にy=1200を代入して"},
                                {8, 0, at(84, 345), "1200=300x"},
                                {8, 3, at(84, 395), "x=4"},
                                {8, 5, at(84, 445), "4分後"},
                            });
    const auto dots = calls_where(visit, [](const DrawCall& c) { return c.kind == DrawKind::Circle && c.x2 == 1; });
    ASSERT_FALSE(dots.empty());
    // Track the leftmost and rightmost dot of the line.
    float lowest_x = 1e9f, highest_x = -1e9f;
    for (const auto& [step, dot] : dots) {
        EXPECT_EQ(step, 4);
        EXPECT_TRUE(dot.y1 >= 125 && dot.y1 <= 600);
        lowest_x = std::min(lowest_x, dot.x1);
        highest_x = std::max(highest_x, dot.x1);
    }
    // With the axis at x 875 and 25 px per unit, the line runs from x = -1.2 to x = 11.1, which is
    // pixels 845 to 1152.5.
    EXPECT_NEAR(lowest_x, 875 + 25 * -1.2f, 0.5);
    EXPECT_NEAR(highest_x, 875 + 25 * 11.1f, 0.5);
    const auto point = calls_where(visit, [](const DrawCall& c) { return c.kind == DrawKind::Circle && c.x2 == 6; });
    ASSERT_EQ(point.size(), 1u);
    EXPECT_EQ(point.front().first, 6);
    // The point for x = 4 is at 875 + 25 × 4 = 975, at y 400.
    EXPECT_EQ(std::vector<float>({point.front().second.x1, point.front().second.y1}), std::vector<float>({975, 400}));
    // Heads: on the point (step 6) and on the x axis at x = 4 (step 7).
    const auto heads_on = [&](float x, float y) {
        return calls_where(visit, [&](const DrawCall& c) {
            return c.kind == DrawKind::Line && c.colour == 3 && c.x2 == x && c.y2 == y && c.x1 != c.x2 && c.y1 != c.y2;
        });
    };
    const auto point_head = heads_on(975, 400);
    // There are two strokes per head, and the first must be drawn in step 6 for the point and in
    // step 7 for the axis head at (975, 550).
    ASSERT_EQ(point_head.size(), 2u);
    EXPECT_EQ(point_head.front().first, 6);
    const auto axis_head = heads_on(975, 550);
    ASSERT_EQ(axis_head.size(), 2u);
    EXPECT_EQ(axis_head.front().first, 7);
}

TEST(FuncoraSection5, EqualRectangles) {
    FuncoraRun run(open_page(8));
    const Visit visit = single_visit(run, 5);
    // Seven pauses give steps 1 to 8, matching the explanation below.
    EXPECT_EQ(visit.pauses.size(), 7u);
    expect_heading(visit, 30, 15, "8");
    const auto fills = calls_where(visit, [](const DrawCall& c) { return c.kind == DrawKind::Polyline && c.form == rt::PolyForm::Filled; });
    ASSERT_EQ(fills.size(), 2u);
    // Both rectangles close on their first corner: 780..900 by 200..360 and 900..1140 by 360..440.
    // Each covers 120 × 160 = 240 × 80 = 19200 square px, the equality the page sets out to show.
    const std::vector<std::vector<float>> corners = {{900, 200, 780, 200, 780, 360, 900, 360, 900, 200},
                                                     {1140, 360, 900, 360, 900, 440, 1140, 440, 1140, 360}};
    for (int k = 0; k < 2; ++k) {
        std::vector<float> got;
        for (const rt::Point& p : fills[k].second.points) {
            // Corners are rounded to hundredths before the exact comparison, so tiny float error
            // does not fail it.
            got.push_back(std::round(p.x * 100) / 100);
            got.push_back(std::round(p.y * 100) / 100);
        }
        EXPECT_EQ(got, corners[k]);
        // The first rectangle is filled in 13 and the second in 11, both outlined in colour 0.
        EXPECT_EQ(fills[k].second.fill, k == 0 ? 13 : 11);
        EXPECT_EQ(fills[k].second.colour, 0);
    }
    struct Letter {
        const char* text;
        float x, y;
        int colour;
    };
    // Every letter is colour 0 and drawn in step 1, except the ①, which is in colour 3.
    for (const Letter& l : {Letter{"A", 904, 150, 0}, Letter{"B", 1126, 310, 0}, Letter{"P", 750, 175, 0},
                            Letter{"Q", 750, 335, 0}, Letter{"R", 886, 444, 0}, Letter{"S", 1126, 444, 0},
                            Letter{"M", 870, 364, 0}, Letter{"①", 930, 310, 3}}) {
        expect_glyph(visit, l.text, l.x, l.y, l.colour, 1);
    }
    // The right-angle marks, each two strokes of 20 px inside its corner.
    const auto wedges = calls_where(visit, [](const DrawCall& c) {
        // Open colour-3 polylines are the right-angle marks: exactly four of them, in the order
        // below.
        return c.kind == DrawKind::Polyline && c.form == rt::PolyForm::Open && c.colour == 3;
    });
    ASSERT_EQ(wedges.size(), 4u);
    // Each mark runs 20 px out along one side of its corner, turns and returns to the other side.
    // For example, the first starts at (780, 220) and ends at (800, 200).
    const float marks[4][6] = {{780, 220, 800, 220, 800, 200},
                               {800, 360, 800, 340, 780, 340},
                               {920, 440, 920, 420, 900, 420},
                               {1140, 420, 1120, 420, 1120, 440}};
    for (int k = 0; k < 4; ++k) {
        ASSERT_EQ(wedges[k].second.points.size(), 3u);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(wedges[k].second.points[c].x, marks[k][2 * c], 0.05) << "mark " << k;
            EXPECT_NEAR(wedges[k].second.points[c].y, marks[k][2 * c + 1], 0.05) << "mark " << k;
        }
    }
    // No dot of the curve left of the y axis; the label 120 left of and 180 above the last dot.
    const auto dots = calls_where(visit, [](const DrawCall& c) { return c.kind == DrawKind::Circle && c.x2 == 1; });
    ASSERT_FALSE(dots.empty());
    // The y axis is at x 780, so every curve dot must be at or right of it.
    for (const auto& [step, dot] : dots) EXPECT_GE(dot.x1, 780);
    expect_glyph(visit, "y", dots.back().second.x1 - 120, dots.back().second.y1 - 180, 0, 1);
    const auto arc_dots = calls_where(visit, [](const DrawCall& c) { return c.kind == DrawKind::Circle && c.x2 == 0.5f; });
    ASSERT_FALSE(arc_dots.empty());
    // The arc dots are drawn only in steps 3 and 6.
    for (const auto& [step, dot] : arc_dots) EXPECT_TRUE(step == 3 || step == 6);
    // The explanation builds over steps 1 to 8, and rows continue across pauses, as when step 8's
    // sentence follows step 7's "8" on y 515.
    expect_fragments(visit, {
                                {1, 0, at(30, 75), "色のついた部分の面積と斜線の部分の面積は"},
                                {1, 3, at(30, 125), "①の部分"},
                                {1, 0, same_row(), "が共通だから、黄色と水色の長方形"},
                                {1, 0, at(30, 175), "の面積が等しいことをいえばよい。"},
                                {2, 0, at(30, 225), "点Aのx座標を"},
                                {2, 3, same_row(), "a"},
                                {2, 0, same_row(), "とすると、y座標は"},
                                {2, 3, same_row(), "ﾀ8/aﾀ"},
                                {3, 3, at(30, 285), "AP=a,PO=ﾀ8/aﾀ"},
                                {3, 0, same_row(), "だから、"},
                                {4, 0, at(30, 345), "長方形APORの面積は、"},
                                {4, 0, same_row(), "a*ﾀ8/aﾀ="},
                                {4, 3, same_row(), "8"},
                                {5, 0, at(30, 395), "点Bのx座標を"},
                                {5, 3, same_row(), "b"},
                                {5, 0, same_row(), "とすると、y座標は"},
                                {5, 3, same_row(), "ﾀ8/bﾀ"},
                                {6, 3, at(30, 455), "OS=b,BS=ﾀ8/bﾀ"},
                                {6, 0, same_row(), "だから、"},
                                {7, 0, at(30, 515), "長方形BSOQの面積は、"},
                                {7, 0, same_row(), "b*ﾀ8/bﾀ="},
                                {7, 3, same_row(), "8"},
                                {8, 0, same_row(30), "したがって、長方形APORの面積と"},
                                {8, 0, at(30, 575), "長方形BSOQの面積は等しく、長方形QORMは共通だから"},
                                {8, 3, at(30, 625), "長方形APQMと長方形BSRMの面積は等しい。"},
                            });
}

// The page calls its rectangles, filled in 13 and 11, yellow (黄色) and light blue (水色): each
// colour is light and plainly of its hue, and the yellow is told from the gold of 14 by its
// lightness where other pages draw the two side by side.
TEST(FuncoraSection5, TheRectanglesLookAsThePageNamesThem) {
    // Each named colour's hue must fall in the range given: 50..65° for yellow and 180..200° for
    // light blue.
    const struct {
        int colour;
        const char* name;
        double hue_from, hue_to;
    } named[] = {{13, "yellow", 50, 65}, {11, "light blue", 180, 200}};
    for (const auto& n : named) {
        // The palette is indexed by the colour number.
        const Look colour = look(rt::palette()[static_cast<std::size_t>(n.colour)]);
        EXPECT_GE(colour.hue, n.hue_from) << n.colour << " is " << n.name;
        EXPECT_LE(colour.hue, n.hue_to) << n.colour << " is " << n.name;
        EXPECT_GE(colour.chroma, 0.35) << n.colour << " is plainly " << n.name << ", not a tint of white";
        EXPECT_GE(colour.lightness, 0.6) << n.colour << " is light";
    }
    EXPECT_GE(testing_support::contrast_ratio(13, 14), 1.5) << "13 is told from the gold of 14";
}

TEST(FuncoraSection5, SecondVisitDrawsTheSamePage) {
    // Each entry is visited twice, as in open_page, but entry 6 gets two move keys before "1"
    // here. Both compared visits therefore show the same moves and their final figure, followed by
    // the three pause keys.
    Keys keys = choose("5");
    for (int round = 0; round < 2; ++round) {
        for (int entry = 1; entry <= 8; ++entry) {
            keys = keys + choose(std::to_string(entry));
            if (entry == 6) keys = keys + Keys{"k", "k", "1"};
            keys = keys + repeat("k", kPauses[entry]);
        }
    }
    FuncoraRun run(keys);
    const std::vector<Visit> all = visits(run.log, submenu_text(5));
    // Sixteen visits: eight entries in two rounds, so all[page + 8] is the second visit of
    // all[page].
    ASSERT_EQ(all.size(), 16u);
    for (int page = 0; page < 8; ++page) EXPECT_TRUE(same_page_drawn(all[page], all[page + 8])) << "entry " << page + 1;
}

TEST(FuncoraSection5, CapturesOfFinishedPages) {
    for (int entry = 1; entry <= 8; ++entry) {
        if (entry == 6) continue;  // captured with its own test
        // A fresh run per entry, so each capture holds only that page and its own log.
        FuncoraRun run(open_page(entry), true);
        capture(run, "master_answer_" + std::to_string(entry));
        EXPECT_TRUE(page_shows_log(run.runtime, run.log)) << "entry " << entry;
    }
}

}  // namespace
