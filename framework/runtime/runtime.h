#pragma once
// The drawing and input runtime: the one interface through which the lessons and the framework
// reach the page, the keyboard, the clock and the random generator.
//
// The drawing verbs are the same for every runtime: they check their coordinates, record the
// call in the draw log when one is attached, and paint on the page (a Cairo image of 1440 x 900
// logical pixels) when there is one. Input, time and the window are what the two runtimes do
// differently: WindowRuntime shows the page in an SDL window and reads real keys;
// OffscreenRuntime replays a key script with a virtual clock, for tests.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "framework/runtime/draw_log.h"
#include "framework/runtime/page.h"
#include "framework/runtime/repaint_record.h"

namespace rt {

// Keys as the poll reports them: printable keys are their own character (cp932), the others
// these one-byte codes.
inline const std::string kBackspaceKey = "\x08";
inline const std::string kClearKey = "\x0c";  // Delete and Escape
inline const std::string kEnterKey = "\x0d";
inline const std::string kRightKey = "\x1c";
inline const std::string kLeftKey = "\x1d";
inline const std::string kUpKey = "\x1e";
inline const std::string kDownKey = "\x1f";
// Any other key that types nothing: function keys, PageUp and PageDown (the keys of a
// presentation remote), Home, End, Insert. No page gives it a meaning of its own.
inline const std::string kOtherKey = "\x7f";

class Runtime {
public:
    // page may be null: then nothing is painted, only validated and logged.
    explicit Runtime(std::unique_ptr<Page> page);
    virtual ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Window set-up; pixel units and a maximised window are this runtime's only modes.
    void set_map_mode(int mode);
    void maximize_window();

    // Font and pen state for the verbs that follow.
    void set_font_name(const std::string& cp932_name);
    void set_font_size(float size);
    void set_font_bold(bool on);
    void set_font_italic(bool on);
    void set_draw_width(float width);
    void set_flat_line_ends(bool on);
    float draw_width() const { return state_.width; }
    const PenState& pen_state() const { return state_; }

    // Drawing. Colours are palette indices 0 to 15; corners and centres are page pixels.
    // A call with a coordinate that is not finite or lies absurdly far off the page is skipped
    // (it still keeps the window serviced, so that a long run of such calls can be ended).
    void text(float x, float y, const std::string& cp932, int h, int v, int colour);
    void line(float x1, float y1, float x2, float y2, int colour);
    void box(float x1, float y1, float x2, float y2, int colour);
    void filled_box(float x1, float y1, float x2, float y2, int outline, int fill);
    // aspect > 1 shrinks the x radius to r / aspect, aspect < 1 the y radius to r * aspect.
    // A filled circle's interior takes fill when it is given (0 to 15), else the outline colour.
    // Round circles of one colour drawn one after another with the same radius and pen (the
    // dots of a curve, a plot of points) are painted together when the next other call comes
    // or the page is shown, as one entry of the repaint record.
    void circle(float x, float y, float r, int colour, float aspect, bool filled, int fill = -1);
    // Angles in radians, counter-clockwise from the positive x axis as seen on the page.
    void arc(float x, float y, float r, int colour, float start, float end, float aspect);
    void sector(float x, float y, float r, int colour, float start, float end, float aspect);
    void polyline(const std::vector<Point>& points, int colour, PolyForm form, int fill = 0);
    // Clears the whole window to the clear colour (black).
    void clear_window();

    // Input and time.
    // One key's text, or the empty text when no key is waiting. May block so that an idle
    // program sleeps; paints and shows what has been drawn before it looks for keys.
    std::string poll_key();
    // Shows the page and waits units x 10 ms, keeping the window serviced; keys pressed
    // meanwhile are queued for the next polls. The pauses of an animation (one after another,
    // no key read between them) keep one timetable: the frame that a pause ends is due units x
    // 10 ms after the previous one was due, so the time spent drawing the frames does not add
    // up. A timetable more than kTimetableSlack behind starts again from the present.
    void pause(int units);
    static constexpr double kTimetableSlack = 0.5;  // seconds
    // The clock as "hh:mm:ss".
    virtual std::string clock_text() = 0;
    // Whether the blinking answer cursor is in its visible half-period now.
    virtual bool cursor_phase_visible() { return true; }
    // Keeps the window serviced during long work that may draw nothing (counting loops); ends
    // the program when the window has been closed.
    void keep_serviced() { after_drawing(); }
    // Keeps the window serviced until the user closes it; ends the program then.
    [[noreturn]] void wait_until_closed();
    // Ends the program (status 0).
    [[noreturn]] void end_program();

    void randomize(int seed);
    // A value v with 0 <= v < 1.
    float rnd();

    // The page image, with every call made so far painted, for PNG capture; null when this
    // runtime paints nothing, or while it has lost its page for want of memory (the calls are
    // still kept, and the next rescale_page draws them on a new page).
    Page* page() {
        paint_pending_circles();
        return page_.get();
    }
    // Draws the page again at a scale (device pixels per page pixel) on a new page, sharp: from
    // the calls made since the last one that covered the whole page. Throws PageAllocationError,
    // and has no page, when not even a page of the logical size can be had.
    void rescale_page(double scale);
    // The calls that a rescale paints again.
    const DrawLog& repaint_record() const { return record_.calls(); }
    // Attaches a draw log (not owned); null detaches it.
    void attach_log(DrawLog* log) { log_ = log; }
    DrawLog* draw_log() { return log_; }

protected:
    // The next key, or the empty text when none is waiting; what has been drawn is painted.
    virtual std::string next_key() = 0;
    // Seconds on the runtime's clock, for the timetable of pauses.
    virtual double now() = 0;
    // Shows the page and waits until the clock reads `due` (returns at once when it is past).
    virtual void wait_until(double due) = 0;
    // Services the window until it is closed (or, offscreen, until nothing more can happen).
    virtual void service_until_closed() = 0;
    // Called by every drawing verb: lets a runtime keep its window serviced during long
    // drawing loops (and end the program when it has been closed).
    virtual void after_drawing() {}
    // A new, white page at the scale, for drawing the page again at a new size; its long paints
    // stop when the window leaves that size.
    virtual std::unique_ptr<Page> make_page(double scale) { return std::make_unique<Page>(scale, size_left_check()); }
    // Looks at the window's events, now and then (a close request ends the program there), and
    // says whether the window has left the size the page is drawn for. Asked between the calls
    // of a page drawn again and between the bands of the page's long paints; painting for that
    // size then stops, and the page is given up, as when it is lost.
    virtual bool service_and_check_size_left() { return false; }
    // What long paints (of the pages this runtime makes, and of its window) ask before each band.
    StopCheck size_left_check() {
        return [this] { return service_and_check_size_left(); };
    }
    // Gives up the page (its pixels are about to go); the calls made from then on are kept for
    // the next rescale_page.
    void drop_page() { page_.reset(); }
    // Before the pixels that the page is drawn in go: the page takes pixels of its own. One that
    // the next rescale_page draws again from its record keeps only a quick picture, at most at
    // `scale`, to show meanwhile; one that it does not keeps its pixels at their scale, to be
    // scaled well. Without memory for them, or when the window changes size again meanwhile,
    // the page is given up.
    void detach_page(double scale);

private:
    // Paints a call on the page with the pen in force, keeps it for repainting, logs it and
    // services the window.
    void draw(DrawCall call);
    // Paints a call on the page, when there is one, and keeps it for repainting.
    void paint_and_keep(const DrawCall& call);
    void paint_on_page(const DrawCall& call);
    // Logs a call whose pen is set and services the window.
    void note(DrawCall call);
    void gather_circle(const DrawCall& circle);
    // Paints the circles gathered for painting together: before any other call, before a key is
    // read or a pause shows the page, and before the page is looked at.
    void paint_pending_circles();

    std::unique_ptr<Page> page_;
    const bool paints_;  // whether this runtime was given a page to paint
    // Circles waiting to be painted together: a call of kind Circles, empty when none waits.
    DrawCall pending_circles_{.kind = DrawKind::Circles};
    RepaintRecord record_;
    DrawLog* log_ = nullptr;
    PenState state_;
    // When the last pause of the running animation ended its frame; none after a key poll.
    std::optional<double> last_frame_due_;
    std::mt19937 random_;
};

// Paints one recorded call on a page: how every verb draws, and how a page is drawn again.
void paint(Page& page, const DrawCall& call);

// The runtime in force. Programs install one at start; tests install an offscreen one. The
// runtime in force also keeps its window serviced on every pass of a counting loop.
Runtime& runtime();
void install_runtime(Runtime* runtime);

}  // namespace rt
