// Section 3 of funcora from start-up: the microwave page's lines step by step, its table, the
// erase at step 18 and the continuation of rows across key pauses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/funcora/funcora_driver.h"
#include "tests/support/painted_page.h"

namespace {

using namespace funcora_testing;
using rt::DrawCall;
using rt::DrawKind;

// Two menu choices open section 3, entry 1, and the twenty "k" keys answer the page's key pauses
// one each. That is why MicrowavePage expects 20 pauses and fragments up to step 21.
const Keys kPage = choices({"3", "1"}) + repeat("k", 20);

TEST(FuncoraSection3, MicrowavePage) {
    FuncoraRun run(kPage);
    const Visit visit = single_visit(run, 3);
    EXPECT_EQ(visit.pauses.size(), 20u);
    // Each fragment reads {step, colour, position, text}. at(x, y) fixes where a fragment starts,
    // and same_row() keeps it on the row of the fragment before, even across a key pause. So step
    // 4's "300 を代入して" follows step 3's text on y 195. Step 18 starts again near the top, at y 15,
    // after the erase checked below.
    expect_fragments(visit, {
                                {1, 0, at(30, 15), "電子レンジで食品が温まるまでの時間は、電子レンジの出力に反比例する。"},
                                {1, 0, at(30, 75), "出力を"},
                                {1, 3, same_row(), "xW"},
                                {1, 0, same_row(), ",時間を"},
                                {1, 3, same_row(), "y秒"},
                                {1, 0, same_row(), "とすると、"},
                                {1, 3, same_row(), "y=ﾀa/xﾀ"},
                                {1, 0, same_row(), "と表すことができる。"},
                                {2, 7, at(30, 135), "Q "},
                                {2, 0, same_row(), "表の"},
                                {2, 3, same_row(), "500W,5分"},
                                {2, 0, same_row(), "から、"},
                                {2, 3, same_row(), "aの値を求めよう。"},
                                {3, 0, at(66, 195), "y=ﾀa/xﾀ に x=500,y="},
                                {4, 0, same_row(), "300 を代入して"},
                                {5, 0, at(66, 265), "300=ﾀa/500ﾀ "},
                                {5, 3, same_row(), "a="},
                                {6, 3, same_row(), "150000"},
                                {7, 5, same_row(30), "y=ﾀ150000/xﾀ"},
                                {8, 7, at(30, 325), "問6 "},
                                {8, 3, same_row(), "600Wの出力で温めるときの時間は? "},
                                {9, 0, same_row(), "x=600 を代入して"},
                                {10, 0, at(66, 395), "y=ﾀ150000/600ﾀ="},
                                {11, 0, same_row(), "250(秒) だから "},
                                {12, 5, same_row(), "4分10秒"},
                                {13, 7, at(30, 455), "問7 "},
                                {13, 3, same_row(), "600Wの出力で2分30秒温める食品を、1000Wの出力で"},
                                {13, 3, at(66, 515), "温めるときの時間は? "},
                                {14, 0, same_row(), "y=ﾀa/xﾀ に x=600,y=150 を代入して"},
                                {15, 0, at(66, 585), "150=ﾀa/600ﾀ "},
                                {15, 3, same_row(), "a="},
                                {16, 3, same_row(), "90000"},
                                {17, 5, same_row(30), "y=ﾀ90000/xﾀ"},
                                {18, 0, at(66, 15), "x=1000 を代入して"},
                                {19, 0, at(66, 80), "y=ﾀ90000/1000ﾀ="},
                                {20, 0, same_row(), "90(秒) だから "},
                                {21, 5, same_row(), "1分30秒"},
                            });
    // The table: a header across both columns and two rows, all in step 1.
    struct Box {
        // Opposite corners of a filled box, compared exactly with the draw call's x1, y1, x2 and
        // y2, together with its fill colour.
        float x1, y1, x2, y2;
        int fill;
    };
    // The header runs the full width from 880 to 1210 in fill 13. Below it are two 50 px rows,
    // 185-235 and 235-285, each split at x 1030 into two cells of fill 15.
    const std::vector<Box> cells = {{880, 135, 1210, 185, 13}, {880, 185, 1030, 235, 15}, {1030, 185, 1210, 235, 15},
                                    {880, 235, 1030, 285, 15}, {1030, 235, 1210, 285, 15}};
    for (const Box& b : cells) {
        // Every cell must be drawn exactly once with border colour 3, so a second box at the same
        // place fails the count.
        const auto found = calls_where(visit, [&](const DrawCall& c) {
            return c.kind == DrawKind::FilledBox && c.x1 == b.x1 && c.y1 == b.y1 && c.x2 == b.x2 && c.y2 == b.y2 &&
                   c.colour == 3 && c.fill == b.fill;
        });
        ASSERT_EQ(found.size(), 1u) << b.x1 << "," << b.y1;
        // The first of the pair is the step in which the box is drawn.
        EXPECT_EQ(found.front().first, 1);
    }
    // 2分30秒 is centred in the right column, which is 180 px wide from 1030. Three digits of 27 px
    // and two characters of 34 px take 149 px, so the text starts (180 - 149) / 2 = 15.5 px in, at
    // x 1045.5, and 3 px below the row's top.
    expect_fragments(visit, {{1, 0, at(1030 + (180 - (3 * 27 + 2 * 34)) / 2.0f, 238), "2分30秒"}});
    // Step 18 erases the statement across the page and the working left of the table, down to
    // the top of question 6's row.
    const auto erasers = calls_where(visit, [](const DrawCall& c) {
        // White boxes starting at y 0. The two shapes excluded here, with right edge 1320.5 and
        // with corner (1320, 1300), are left out so that only the partial erasers are counted.
        return c.kind == DrawKind::FilledBox && c.fill == 15 && c.colour == 15 && c.y1 == 0 && c.x2 != 1320.5f &&
               !(c.x2 == 1320 && c.y2 == 1300);
    });
    ASSERT_EQ(erasers.size(), 2u);
    for (const auto& [step, box] : erasers) EXPECT_EQ(step, 18);
    // The first eraser reaches x 1320 and y 127, which is across the page and just above the
    // table's top at 135.
    EXPECT_EQ(std::vector<float>({erasers[0].second.x2, erasers[0].second.y2}), std::vector<float>({1320, 127}));
    // The second stops at x 840, left of the table's edge at 880, and reaches down to y 325, where
    // question 6's row starts.
    EXPECT_EQ(std::vector<float>({erasers[1].second.x2, erasers[1].second.y2}), std::vector<float>({840, 325}));
}

TEST(FuncoraSection3, SecondVisitDrawsTheSamePage) {
    // choose("1") opens the entry again after the first visit's twenty keys, and twenty more keys
    // answer the second visit's pauses. Both pages therefore reach their last step before they are
    // compared.
    FuncoraRun run(kPage + choose("1") + repeat("k", 20));
    const std::vector<Visit> all = visits(run.log, submenu_text(3));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(same_page_drawn(all[0], all[1]));
}

TEST(FuncoraSection3, CaptureOfFinishedPage) {
    FuncoraRun run(kPage, true);
    capture(run, "microwave");
    EXPECT_TRUE(page_shows_log(run.runtime, run.log));
}

}  // namespace
