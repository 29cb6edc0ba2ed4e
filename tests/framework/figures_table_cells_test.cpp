// Table cells: the framed filled box, the measured centring, the rows for plain text and for
// stacked fractions, and the pen each cell leaves for the next.
#include "tests/framework/figures_fixture.h"

namespace {

using namespace std::string_literals;

using figures_test::FiguresTest;
using figures_test::Xy;

// Widths in the formula renderer: a digit 27 outside a fraction and 32 inside one.
class TableCellTest : public FiguresTest {
protected:
    void set_cell(Xy at, float width, float height, const std::string& text) {
        fw::DSM1 = at.x;
        fw::DSM2 = at.y;
        fw::TANI = width;
        fw::X8 = height;
        fw::NO = 3;
        fw::TKAI2 = 15;
        fw::YMOTO = 0;
        fw::A_s = text;
    }

    void expect_box(const rt::DrawCall& box, Xy from, Xy to, int frame, int fill) const {
        EXPECT_EQ(box.kind, rt::DrawKind::FilledBox);
        EXPECT_TRUE(is_at(box.x1, box.y1, from));
        EXPECT_TRUE(is_at(box.x2, box.y2, to));
        EXPECT_EQ(box.colour, frame);
        EXPECT_EQ(box.fill, fill);
    }

    // The fraction bar drawn on the page.
    rt::DrawCall bar() const {
        for (const rt::DrawCall& line : lines()) {
            if (line.y1 < 1000 && line.pen.width == 4) return line;
        }
        ADD_FAILURE() << "no fraction bar on the page\n" << log_dump();
        return {};
    }
};

TEST_F(TableCellTest, NumberCentredInAWhiteCell) {
    set_cell({100, 200}, 70, 50, "12");
    fw::draw_table_cell();
    const auto boxes = calls(rt::DrawKind::FilledBox);
    ASSERT_EQ(boxes.size(), 1u) << log_dump();
    expect_box(boxes[0], {100, 200}, {170, 250}, 3, 15);
    EXPECT_EQ(boxes[0].pen.width, 3);
    const auto text = page_texts();
    ASSERT_EQ(text.size(), 2u) << log_dump();
    EXPECT_TRUE(is_at(text[0].x1, text[0].y1, {108, 203}));
    EXPECT_TRUE(is_at(text[1].x1, text[1].y1, {135, 203}));
    EXPECT_EQ(fw::BAI, 54);
    EXPECT_TRUE(is_at(fw::DSM1, fw::DSM2, {170, 200}));
    EXPECT_TRUE(fw::KKAI_s.empty());
    // The text lies over the fill, so a cell drawn again shows only its new text.
    std::size_t box_index = 0, text_index = 0;
    for (std::size_t i = 0; i < log_.size(); ++i) {
        if (log_[i].kind == rt::DrawKind::FilledBox) box_index = i;
        if (log_[i].kind == rt::DrawKind::Text && log_[i].y1 < 1000 && text_index == 0) text_index = i;
    }
    EXPECT_LT(box_index, text_index);
    EXPECT_EQ(fw::TANI, 70);
    EXPECT_EQ(fw::X8, 50);
    EXPECT_EQ(fw::NO, 3);
    EXPECT_EQ(fw::TKAI2, 15);
    EXPECT_EQ(runtime_.draw_width(), 3);
}

TEST_F(TableCellTest, RowOfCellsNeedsOnlyTheirTexts) {
    set_cell({50, 300}, 44, 50, "1");
    fw::draw_table_cell();
    fw::A_s = "2"s;
    fw::draw_table_cell();
    fw::A_s = "3"s;
    fw::draw_table_cell();
    const auto boxes = calls(rt::DrawKind::FilledBox);
    ASSERT_EQ(boxes.size(), 3u) << log_dump();
    for (int i = 0; i < 3; ++i) expect_box(boxes[i], {50 + 44.0f * i, 300}, {94 + 44.0f * i, 350}, 3, 15);
    EXPECT_TRUE(is_at(page_text("3").x1, page_text("3").y1, {138 + 8.5f, 303}));
    EXPECT_TRUE(is_at(fw::DSM1, fw::DSM2, {182, 300}));
}

TEST_F(TableCellTest, EmptyCellIsTheBoxAlone) {
    set_cell({100, 200}, 70, 50, "");
    fw::BAI = 9;
    fw::draw_table_cell();
    EXPECT_EQ(calls(rt::DrawKind::FilledBox).size(), 1u);
    EXPECT_TRUE(page_texts().empty()) << log_dump();
    EXPECT_EQ(fw::BAI, 0);
    EXPECT_TRUE(is_at(fw::DSM1, fw::DSM2, {170, 200}));
    EXPECT_TRUE(fw::A_s.empty());
    EXPECT_TRUE(fw::KKAI_s.empty());
}

TEST_F(TableCellTest, TextWiderThanTheCellStartsAtItsLeftEdge) {
    set_cell({100, 200}, 70, 50, "12345");
    fw::draw_table_cell();
    EXPECT_TRUE(is_at(page_text("1").x1, page_text("1").y1, {100, 203}));
    EXPECT_TRUE(is_at(fw::DSM1, fw::DSM2, {170, 200}));
}

// Plain text stands 22 px above the middle line; a fraction's bar lies on it.
TEST_F(TableCellTest, RowsForPlainTextAndForFractions) {
    struct Case {
        float height;
        float plain_top;
    };
    for (const Case& c : {Case{44, 200}, Case{46, 201}, Case{50, 203}, Case{90, 223}, Case{140, 248}}) {
        log_.clear();
        set_cell({100, 200}, 70, c.height, "7");
        fw::draw_table_cell();
        EXPECT_NEAR(page_text("7").y1, c.plain_top, 0.01f) << "height " << c.height;

        log_.clear();
        set_cell({100, 200}, 70, c.height, "ﾀ1/2ﾀ");
        fw::draw_table_cell();
        const rt::DrawCall line = bar();
        EXPECT_TRUE(is_line(line, {119, 200 + c.height / 2}, {151, 200 + c.height / 2}))
            << "height " << c.height;
        EXPECT_EQ(fw::SOSU1_label, 1);
        EXPECT_TRUE(is_at(fw::DSM1, fw::DSM2, {170, 200}));
    }
}

// The tall-parentheses flag is kept over the measuring, so "(2)" is drawn as it was measured.
TEST_F(TableCellTest, CellKeepsTallParenthesesForItsDrawing) {
    set_cell({100, 200}, 100, 50, "(2)");
    fw::AA1 = 1;
    fw::draw_table_cell();
    const rt::DrawCall open = page_text("(");
    EXPECT_TRUE(is_at(open.x1, open.y1, {100 + 9.5f - 4, 203 - 6}));
    EXPECT_EQ(open.h, 3);
    EXPECT_EQ(open.v, 4);
    EXPECT_EQ(fw::AA1, 0);  // the drawn tall ")" clears it
}

TEST_F(TableCellTest, TwoLineCell) {
    fw::YY_s = "12";
    fw::T_s = "345";
    set_cell({200, 100}, 150, 90, "");
    fw::draw_two_line_table_cell();
    const auto boxes = calls(rt::DrawKind::FilledBox);
    ASSERT_EQ(boxes.size(), 1u);
    expect_box(boxes[0], {200, 100}, {350, 190}, 3, 15);
    EXPECT_TRUE(is_at(page_text("1").x1, page_text("1").y1, {200 + 48, 100}));
    EXPECT_TRUE(is_at(page_text("3").x1, page_text("3").y1, {200 + 34.5f, 144}));
    EXPECT_TRUE(is_at(fw::DSM1, fw::DSM2, {350, 100}));
    EXPECT_EQ(fw::YY_s, "12");
    EXPECT_EQ(fw::T_s, "345");

    log_.clear();
    fw::T_s = "";
    set_cell({200, 100}, 150, 90, "");
    fw::draw_two_line_table_cell();
    EXPECT_TRUE(is_at(page_text("1").x1, page_text("1").y1, {248, 125}));
    EXPECT_EQ(page_texts().size(), 2u) << log_dump();
    EXPECT_TRUE(fw::A_s.empty());
}

// Each line of a two-line cell takes the fraction rule on half the height: in a cell 90 high a
// fraction's pen is 3 px above its half's top (INT((45 - 50) / 2)), the lower half starting
// 50 px down for a fraction and 44 for plain text; the bar lies 25 below the pen.
TEST_F(TableCellTest, TwoLineCellPlacesFractionsByTheirOwnRule) {
    const struct {
        const char* upper;
        const char* lower;
        std::vector<float> bars;
    } cases[] = {
        {"ﾀ1/2ﾀ", "ﾀ3/4ﾀ", {100 - 3 + 25, 100 + 50 - 3 + 25}},
        {"12", "ﾀ3/4ﾀ", {100 + 50 - 3 + 25}},
        {"ﾀ1/2ﾀ", "", {100 - 3 + 25 + 25}},  // a single line is lowered by 25
        {"ﾀ1/2ﾀ", "34", {100 - 3 + 25}},
    };
    for (const auto& c : cases) {
        log_.clear();
        fw::YY_s = c.upper;
        fw::T_s = c.lower;
        set_cell({200, 100}, 150, 90, "");
        fw::draw_two_line_table_cell();
        std::vector<float> bars;
        for (const rt::DrawCall& line : lines()) {
            if (line.y1 < 1000 && line.pen.width == 4) bars.push_back(line.y1);
        }
        EXPECT_EQ(bars, c.bars) << testing_support::utf8(c.upper) << " over " << testing_support::utf8(c.lower)
                                << "\n" << log_dump();
    }
    // The last case's plain line under a fraction keeps the plain rule: its top 44 below the
    // cell's, centred (54 wide in 150).
    EXPECT_TRUE(is_at(page_text("3").x1, page_text("3").y1, {200 + 48, 144}));
}

TEST_F(TableCellTest, CellAroundATextRow) {
    set_cell({300, 400}, 180, 50, "12");
    fw::TKAI2 = 13;
    fw::draw_table_cell_around_text();
    const auto boxes = calls(rt::DrawKind::FilledBox);
    ASSERT_EQ(boxes.size(), 1u);
    expect_box(boxes[0], {300, 397}, {480, 447}, 3, 13);
    EXPECT_TRUE(is_at(page_text("1").x1, page_text("1").y1, {300 + 63, 400}));
    EXPECT_TRUE(is_at(fw::DSM1, fw::DSM2, {480, 400}));

    // No fraction rule: a fraction keeps the row's top too.
    log_.clear();
    set_cell({300, 400}, 180, 50, "ﾀ1/2ﾀ");
    fw::draw_table_cell_around_text();
    EXPECT_NEAR(bar().y1, 425, 0.01f);
}

}  // namespace
