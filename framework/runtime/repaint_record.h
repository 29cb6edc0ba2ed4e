#pragma once
// What the page shows, as the drawing calls that paint it, for drawing the page again at another
// size: the calls since the last one that covered the whole page, less those whose every pixel
// a later call has painted over, so that the record follows what is on the page and not how long
// the program has been drawing on it.
#include <vector>

#include "framework/runtime/draw_log.h"

namespace rt {

class RepaintRecord {
public:
    // Keeps a call that has just been painted.
    void keep(const DrawCall& call);
    // The calls, in the order they are to be painted again.
    const DrawLog& calls() const { return calls_; }
    // False once the record outgrew its bound or the memory it had: then the page can only be
    // scaled as pixels, until the next call that covers the whole page starts the record again.
    bool complete() const { return complete_; }

private:
    // The page pixels that a call may paint, with a margin for its smoothed edges.
    struct Extent {
        float x1, y1, x2, y2;
    };
    static Extent extent_of(const DrawCall& call);
    void start_again();
    // Gives the calls up: the record stays incomplete until the next page-wide call.
    void give_up();
    void drop_same_shape(const DrawCall& call);
    void drop_hidden_under(const DrawCall& box);
    void drop(std::size_t index);

    DrawLog calls_;
    std::vector<Extent> extents_;  // one for each call
    bool complete_ = true;
};

}  // namespace rt
