// The main menu: its drawing, and which typed choices end the program, redraw the menu or
// open a section.
#include <gtest/gtest.h>

#include "framework/globals.h"
#include "framework/shell/program.h"
#include "tests/support/offscreen_fixture.h"

namespace {

using testing_support::OffscreenTest;

int opened_section = 0;

template <int N>
void section() {
    opened_section = N;
}

const fw::ProgramSetup kSetup{
    .title = "recipra",
    .menu_entries = {"1　反比例(定義・a>0)", "2　反比例(a<0・a求め)", "3　反比例のグラフ",
                     "4　反比例の表・式・グラフ", "5　練習問題", "6　比例と反比例の特徴(まとめ)", "7　終了"},
    .sections = {section<1>, section<2>, section<3>, section<4>, section<5>, section<6>},
};

class MainMenu : public OffscreenTest {
protected:
    MainMenu() { opened_section = 0; }

    // Types one choice and Enter; the run stops at the next poll after it.
    void choose(const std::string& typed) {
        runtime_.type(typed);
        runtime_.add_keys({rt::kEnterKey});
        fw::run_lesson(kSetup);
    }

    int titles_drawn() const {
        int count = 0;
        for (const rt::DrawCall& call : texts()) count += call.x1 == 264 && call.y1 == 30;
        return count;
    }
};

TEST_F(MainMenu, DrawsPanelTitleEntriesAndPrompt) {
    runtime_.set_clock(8, 30, 0);
    fw::run_lesson(kSetup);  // no keys: the run stops at the first poll
    const auto boxes = calls(rt::DrawKind::FilledBox);
    ASSERT_GE(boxes.size(), 3u);
    EXPECT_EQ(std::vector<float>({boxes[0].x1, boxes[0].y1, boxes[0].x2, boxes[0].y2}),
              std::vector<float>({0, 54, 1440, 900}));
    EXPECT_EQ(std::vector<float>({boxes[1].x2, boxes[1].y2}), std::vector<float>({1760, 1800}));
    EXPECT_EQ(std::vector<float>({boxes[2].x1, boxes[2].y1, boxes[2].x2, boxes[2].y2}),
              std::vector<float>({22, 10, 1342, 610}));
    EXPECT_EQ(boxes[2].colour, 15);
    EXPECT_EQ(boxes[2].fill, 10);
    EXPECT_EQ(boxes[2].pen.width, 3) << "the panel is drawn at start-up's width";

    // The title and the entries go through the formula renderer glyph by glyph: the first
    // glyph of each sits at its pen, in its colour.
    const auto first_glyph_at = [&](float x, float y) -> rt::DrawCall {
        for (const rt::DrawCall& call : texts()) {
            if (call.x1 == x && call.y1 == y) return call;
        }
        ADD_FAILURE() << "nothing drawn at " << x << "," << y << "\n" << log_dump();
        return {};
    };
    EXPECT_EQ(first_glyph_at(264, 30).text, "＜");
    EXPECT_EQ(first_glyph_at(264, 30).colour, 15);
    for (int k = 1; k <= 7; ++k) {
        const rt::DrawCall glyph = first_glyph_at(44, 120 + 60 * (k - 1));
        EXPECT_EQ(glyph.text, std::to_string(k));
        EXPECT_EQ(glyph.colour, k % 2 ? 13 : 15) << "entry " << k;
    }
    // The prompt in plain text, 16 px a character, ending where the label "入力" begins.
    const rt::DrawCall prompt = text_call("番");
    EXPECT_EQ(prompt.x1, 816);
    EXPECT_EQ(prompt.y1, 648);
    EXPECT_EQ(prompt.colour, 0);
    const rt::DrawCall label = first_glyph_at(1008, 648);
    EXPECT_EQ(label.text, "入") << "the answer entry's label follows 32 px after the prompt";
}

TEST_F(MainMenu, ChoicesEndRedrawOrOpen) {
    enum Outcome { End, Redraw, Open };
    const struct {
        const char* typed;
        Outcome outcome;
        int section;
    } cases[] = {
        {"1", Open, 1},    {"6", Open, 6},      {"02", Open, 2},    {"2.0", Open, 2},
        {"2.", Open, 2},   {"7", End, 0},       {"14/2", End, 0},   {"7.0", End, 0},
        {"", Redraw, 0},   {"0", Redraw, 0},    {"-1", Redraw, 0},  {"0.5", Redraw, 0},
        {"7.5", Redraw, 0}, {"8", Redraw, 0},   {"10", Redraw, 0},
        // Values inside the range whose typed text names no entry: asked again, never a jump.
        {"6.6", Redraw, 0}, {"8/2", Redraw, 0}, {"12/2", Redraw, 0}, {"3/2", Redraw, 0},
        {"2.5", Redraw, 0},
        // A zero or empty denominator gives a value that no range test accepts.
        {"0/0", Redraw, 0}, {"1/0", Redraw, 0}, {"5/", Redraw, 0},
    };
    for (const auto& c : cases) {
        log_.clear();
        opened_section = 0;
        choose(c.typed);
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        EXPECT_EQ(opened_section, c.section);
        switch (c.outcome) {
            case End:
                EXPECT_EQ(titles_drawn(), 1);
                EXPECT_EQ(calls(rt::DrawKind::FilledBox).back().y1, 640) << "ends without clearing";
                break;
            case Redraw:
                EXPECT_EQ(titles_drawn(), 2);
                break;
            case Open:
                EXPECT_EQ(titles_drawn(), 2) << "the section returns to the menu";
                break;
        }
    }
}

}  // namespace
