#include "tests/support/page_tour.h"

#include <algorithm>

#include "framework/core/errors.h"
#include "tests/support/page_model.h"
#include "tests/support/program_driver.h"

namespace testing_support {
namespace {

// The status a tour ends with when it meets a wait it cannot answer.
constexpr int kStuck = 2;
// Virtual time that may pass between two waits: far more than the longest animation.
constexpr double kWatchdogSeconds = 300;
// Moves made on an interactive page before the key that ends it.
constexpr int kMovesPerInteractivePage = 3;

struct Wait {
    WaitKind kind;
    std::string text{};  // a sub-menu's list, or the message of a message box
};

bool is_message_box(const DrawCall& call) { return is_box(call, 16, 657, 496, 693, 13, 4); }

// The first character of the main menu's prompt "番号を入力して下さい。".
bool is_main_menu_prompt_start(const DrawCall& call) {
    return call.kind == DrawKind::Text && call.text == "番" && near(call.x1, 816) && near(call.y1, 648);
}

// The first character of a sub-menu's list of pages, drawn at the start of the bottom strip.
bool is_submenu_list_start(const DrawCall& call) {
    return call.kind == DrawKind::Text && near(call.x1, 16) && near(call.y1, 666) && call.colour == 0;
}

// The text that one character a call draws on the row at y, from `from` on.
std::string row_text(const DrawLog& log, std::size_t from, float y) {
    std::string text;
    for (std::size_t k = from; k < log.size() && log[k].kind == DrawKind::Text && near(log[k].y1, y); ++k) {
        text += log[k].text;
    }
    return text;
}

// The wait whose prompt was drawn last.
Wait wait_of(const DrawLog& log) {
    for (std::size_t k = log.size(); k-- > 0;) {
        const DrawCall& call = log[k];
        if (is_key_pause_box(call)) return {WaitKind::KeyPause};
        if (is_next_step_box(call)) return {WaitKind::NextStep};
        if (is_message_box(call)) return {WaitKind::Message, row_text(log, k + 1, 666)};
        if (is_submenu_list_start(call)) return {WaitKind::SubMenu, row_text(log, k, 666)};
        if (is_main_menu_prompt_start(call)) return {WaitKind::MainMenu};
    }
    return {WaitKind::Unknown};
}

// The highest circled number of a list ("①" to "⑳"): its last entry.
int last_entry(const std::string& list) {
    static const std::string circled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩",
                                          "⑪", "⑫", "⑬", "⑭", "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};
    int last = 0;
    for (const std::string& character : characters(list)) {
        const auto* found = std::find(std::begin(circled), std::end(circled), character);
        if (found != std::end(circled)) last = std::max(last, static_cast<int>(found - std::begin(circled)) + 1);
    }
    return last;
}

class TouringRuntime : public rt::OffscreenRuntime {
public:
    TouringRuntime(bool with_page, int main_menu_entries, const TourVisitor& visit)
        : OffscreenRuntime(with_page), main_menu_entries_(main_menu_entries), visit_(visit) {}

    rt::DrawLog log;
    std::string stuck_at;
    std::vector<TourKey> keys;

protected:
    std::string next_key() override {
        if (keys_left() == 0) answer_wait();
        return OffscreenRuntime::next_key();
    }

    // A timed pause shows a frame of an animation.
    void wait_until(double due) override {
        stop_.ends_at = WaitKind::Pause;
        if (visit_) visit_(stop_, log, *this);
        log.clear();
        ++stop_.frame;
        OffscreenRuntime::wait_until(due);
    }

private:
    void answer_wait() {
        const Wait wait = wait_of(log);
        stop_.ends_at = wait.kind;
        if (visit_) visit_(stop_, log, *this);
        if (wait.kind == WaitKind::Unknown) {
            stuck_at = stop_.describe() + ", after:\n" + dump(log, log.size() > 40 ? log.size() - 40 : 0);
            throw fw::ProgramEnd{kStuck};
        }
        log.clear();
        const TourStop answered = stop_;
        const Keys answer = answer_to(wait);
        for (const std::string& key : answer) keys.push_back({key, answered});
        add_keys(answer);
    }

    // The keys that answer a wait; the place moves on to what they open.
    Keys answer_to(const Wait& wait) {
        switch (wait.kind) {
            case WaitKind::MainMenu: return choose_section();
            case WaitKind::SubMenu: return choose_page(last_entry(wait.text));
            case WaitKind::KeyPause: return next_step({kAnyKey});
            case WaitKind::NextStep: return next_step(choose("1"));
            case WaitKind::Message: return next_step({message_answer(wait.text)});
            case WaitKind::Pause:
            case WaitKind::Unknown: break;
        }
        return {};
    }

    Keys choose_section() {
        const int entry = std::min(next_section_++, main_menu_entries_);
        stop_ = {entry, 0, 1};
        next_page_ = 1;
        return choose(std::to_string(entry));
    }

    // Each page of the list in turn, then the list's last entry back to the main menu.
    Keys choose_page(int last) {
        const int entry = std::min(next_page_++, last);
        stop_ = entry < last ? TourStop{stop_.section, entry, 1} : TourStop{0, 0, 1};
        moves_ = 0;
        return choose(std::to_string(entry));
    }

    Keys next_step(const Keys& keys) {
        ++stop_.step;
        stop_.frame = 0;
        return keys;
    }

    // An interactive page is moved a few times before the key that ends it: the arrows and
    // Enter where it says "←→", other keys and "1" where it says "1で次へ".
    std::string message_answer(const std::string& message) {
        const bool arrows = message.rfind("←", 0) == 0;
        const bool one_ends = message.rfind("１", 0) == 0;
        if (!arrows && !one_ends) return kAnyKey;
        const int move = moves_++;
        if (move >= kMovesPerInteractivePage) return arrows ? rt::kEnterKey : "1";
        if (!arrows) return kAnyKey;
        return move + 1 < kMovesPerInteractivePage ? rt::kRightKey : rt::kLeftKey;
    }

    const int main_menu_entries_;
    const TourVisitor& visit_;
    TourStop stop_{0, 0, 1};
    int next_section_ = 1;
    int next_page_ = 1;
    int moves_ = 0;
};

}  // namespace

std::string TourStop::describe() const {
    if (section == 0) return "main menu";
    std::string place = "section " + std::to_string(section);
    place += page == 0 ? ", sub-menu" : ", page " + std::to_string(page);
    place += ", step " + std::to_string(step);
    return frame == 0 ? place : place + ", frame " + std::to_string(frame);
}

TourResult tour_program(const fw::ProgramSetup& setup, fw::Routine reset_own_globals, bool with_page,
                        const TourVisitor& visit, const std::function<void(rt::OffscreenRuntime&)>& prepare) {
    TouringRuntime runtime(with_page, static_cast<int>(setup.menu_entries.size()), visit);
    runtime.set_watchdog(kWatchdogSeconds);
    if (prepare) prepare(runtime);
    TourResult result;
    result.status = run_program(setup, reset_own_globals, runtime, runtime.log, {});
    result.error_page = runtime.waited_for_close();
    result.stuck_at = runtime.stuck_at;
    result.keys = std::move(runtime.keys);
    return result;
}

}  // namespace testing_support
