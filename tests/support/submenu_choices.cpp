/*
 * Finds what a sub-menu choice opens by comparing what its Enter draws with what the entry typed
 * as a whole number draws. Each lookup plays the program twice, once without and once with the
 * Enter, and keeps the calls after the Enter erases the bottom strip. Whether the whole-number
 * entry draws above the strip shows whether it opened anything.
 */
#include "tests/support/submenu_choices.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/page_model.h"

namespace testing_support {

namespace {

// The top of the bottom strip, where the sub-menu and its answer field are drawn.
constexpr float kStripTop = 639;

// Pause calls never count as drawing above the strip, whatever their y1.
bool above_strip(const rt::DrawCall& call) { return call.kind != rt::DrawKind::Pause && call.y1 < kStripTop; }

testing::AssertionResult same_calls(const rt::DrawLog& drawn, const rt::DrawLog& expected) {
    const std::size_t common = std::min(drawn.size(), expected.size());
    std::size_t k = 0;
    while (k < common && same_drawing(drawn[k], expected[k])) ++k;
    if (k == drawn.size() && k == expected.size()) return testing::AssertionSuccess();
    // The dumps start five calls before the first difference, clamped at 0: a split at call 12
    // shows calls 7 to 26, one at call 3 shows calls 0 to 19.
    const std::size_t from = k < 5 ? 0 : k - 5;
    return testing::AssertionFailure() << "the drawings part at call " << k << " (" << drawn.size() << " and "
                                       << expected.size() << " calls); drawn:\n"
                                       << dump(drawn, from, 20) << "expected:\n"
                                       << dump(expected, from, 20);
}

}  // namespace

// The run without Enter marks where the Enter's own drawing begins in the run with it; min keeps
// that start inside the second log. The strip erase itself is left out, and when none is found the
// result is empty besides the recorded failure.
rt::DrawLog drawn_after_choice(ProgramRunner runner, const Keys& before, const std::string& typed) {
    Keys typing = before;
    for (const char character : typed) typing.emplace_back(1, character);
    rt::OffscreenRuntime until_enter, with_enter;
    rt::DrawLog typed_log, log;
    runner(until_enter, typed_log, typing);
    runner(with_enter, log, typing + Keys{rt::kEnterKey});
    const auto after_typing = log.begin() + static_cast<long>(std::min(typed_log.size(), log.size()));
    const auto strip_erase = std::find_if(after_typing, log.end(), is_bottom_strip_erase);
    EXPECT_NE(strip_erase, log.end()) << "the Enter erases the bottom strip\n" << dump(log, typed_log.size());
    return strip_erase == log.end() ? rt::DrawLog{} : rt::DrawLog(strip_erase + 1, log.end());
}

void expect_submenu_choices(ProgramRunner runner, const std::vector<SubmenuChoice>& choices) {
    for (const SubmenuChoice& choice : choices) {
        SCOPED_TRACE("section " + choice.section + ", typed \"" + choice.typed + "\", entry " +
                     std::to_string(choice.entry));
        const Keys section = choose(choice.section);
        const std::string whole = std::to_string(choice.entry);
        // The reference is the entry typed as digits, e.g. entry 2 typed as "2".
        const rt::DrawLog expected = drawn_after_choice(runner, section, whole);
        EXPECT_EQ(std::any_of(expected.begin(), expected.end(), above_strip), choice.entry > 0)
            << "typed \"" << whole << "\" opens " << (choice.entry > 0 ? "an entry" : "nothing") << "\n"
            << dump(expected, 0, 40);
        // Two logs agree only when they have the same length and match call by call.
        EXPECT_TRUE(same_calls(drawn_after_choice(runner, section, choice.typed), expected));
    }
}

}  // namespace testing_support
