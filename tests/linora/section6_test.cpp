// Section 6 of linora (exercises), driven from start-up with scripted keys: the heading cells,
// the lines with their lattice points and labels, the matched formulas, and each page drawn
// alike on a second visit.
#include <gtest/gtest.h>

#include <string>

#include "tests/linora/linora_driver.h"
#include "tests/support/painted_page.h"

namespace {

using namespace linora_testing;

Keys open_page(const std::string& page) { return choices({"6", page}) + Keys{kAnyKey}; }

Visit visit_of(const ProgramRun& run) { return single_visit(run.log, kExercisesMenu); }

// Both pages: the heading cell at width 3, the number's cell beside it.
TEST(Exercises, HeadingCells) {
    for (const std::string page : {"1", "2"}) {
        SCOPED_TRACE("exercise " + page);
        ProgramRun run(open_page(page));
        const Visit visit = visit_of(run);
        EXPECT_EQ(visit.pauses.size(), 1u);
        const std::size_t heading =
            expect_cell(visit, visit.begin, {40, 30, 396, 46, 3, 13, 0, "P127 練習問題"}, 1);
        expect_cell(visit, heading, {476, 30, 38, 44, 4, 3, 13, page}, 1);
        const auto cells = calls_where(visit, [](const DrawCall& c) {
            return c.kind == DrawKind::FilledBox && c.y1 == 30 && (c.fill == 13 || c.fill == 3);
        });
        ASSERT_EQ(cells.size(), 2u);
        for (const auto& [step, cell] : cells) EXPECT_EQ(cell.pen.width, 3);
    }
}

// A line of an exercise: its lattice point, and its label where the line's last dot inside
// the grid lies, moved by the label's offset.
struct Line {
    const char* label;
    float point_x, point_y;
    float label_x, label_y;
    int step;
};

void expect_lines(const Visit& visit, const Frame& frame, std::initializer_list<Line> lines) {
    ASSERT_NE(find_axes(visit, frame), std::string::npos) << visit.dump_all();
    for (const Line& line : lines) {
        SCOPED_TRACE(line.label);
        const std::size_t label = find_label(visit, line.label, 3, line.label_x, line.label_y, 1);
        ASSERT_NE(label, std::string::npos) << visit.dump_all();
        EXPECT_EQ(visit.step_of(label), line.step);
        const std::size_t point = visit.find({circle_call(line.point_x, line.point_y, 6, 5, false)}, label);
        ASSERT_NE(point, std::string::npos);
        EXPECT_EQ(visit.step_of(point), line.step);
        EXPECT_EQ((*visit.log)[point].pen.width, 5);
    }
    for (const auto& [step, dot] : calls_where(visit, [](const DrawCall& c) { return is_dot(c, 1, 3); })) {
        ASSERT_TRUE(dot.y1 >= frame.top && dot.y1 <= frame.bottom) << rt::describe(dot);
    }
}

TEST(Exercises, TwoLinesOfExercise1) {
    ProgramRun run(open_page("1"));
    const Visit visit = visit_of(run);
    expect_lines(
        visit, {640, 370, 400, 130, 880, 610},
        {{"(1)y=ﾀ5/2ﾀx", 720, 170, 736 - 135, 130 - 50, 1}, {"(2)y=-ﾀ2/3ﾀx", 760, 450, 880, 530, 2}});
}

// Five lines at once; the steep line ④ leaves the grid at y = -7 and its label is raised by
// 60; the matched formulas come after the key.
TEST(Exercises, FiveLinesAndTheirFormulas) {
    ProgramRun run(open_page("2"));
    const Visit visit = visit_of(run);
    expect_lines(visit, {800, 360, 520, 80, 1080, 640},
                 {{"①", 1000, 280, 1080, 248, 1},
                  {"②", 920, 280, 1080, 173.3f, 1},
                  {"③", 880, 240, 986.7f, 80, 1},
                  {"④", 840, 520, 870, 580, 1},
                  {"⑤", 920, 400, 1080, 453.3f, 1}});
    expect_fragments(visit, {
                                {2, 0, at(40, 100), "(1) y=ﾀ3/2ﾀx "},
                                {2, 5, same_row(), "③"},
                                {2, 0, at(40, 170), "(2) y=-4x "},
                                {2, 5, same_row(), "④"},
                                {2, 0, at(40, 240), "(3) y=ﾀ2/5ﾀx "},
                                {2, 5, same_row(), "①"},
                                {2, 0, at(40, 310), "(4) y=-ﾀ1/3ﾀx "},
                                {2, 5, same_row(), "⑤"},
                            });
}

TEST(Exercises, SecondVisitDrawsTheSame) {
    ProgramRun run(open_page("1") + choose("2") + Keys{kAnyKey} + choose("1") + Keys{kAnyKey} + choose("2") +
                   Keys{kAnyKey});
    const std::vector<Visit> all = visits(run.log, kExercisesMenu);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_TRUE(same_page_drawn(all[0], all[2]));
    EXPECT_TRUE(same_page_drawn(all[1], all[3]));
}

TEST(Exercises, Captures) {
    for (const std::string page : {"1", "2"}) {
        ProgramRun run(open_page(page), true);
        run.capture("linora_section6_exercise" + page);
        EXPECT_TRUE(page_shows_log(run.runtime, run.log)) << "exercise " << page;
    }
}

}  // namespace
