#pragma once
// Where ink lands on a page: the pixels of a painted page, or of some drawing calls painted
// alone on an empty one, that are darker than a faint fringe.
#include <memory>
#include <ostream>
#include <vector>

#include "framework/runtime/draw_log.h"
#include "framework/runtime/page.h"

namespace testing_support {

struct Bounds {
    int left, top, right, bottom;  // inclusive; right < left when there is no ink
};

std::ostream& operator<<(std::ostream& out, const Bounds& b);

class Ink {
public:
    // The ink of some drawing calls painted on an empty page.
    explicit Ink(const std::vector<rt::DrawCall>& calls);
    // The ink of a painted page (at its logical size).
    explicit Ink(rt::Page& page);

    bool at(int x, int y) const;
    // Whether some ink of this lies within the distance (in pixels, also diagonally) of ink of
    // the other: 1 means touching, 2 leaves less than two clear pixels between them.
    bool within(int distance, const Ink& other) const;
    Bounds bounds() const;

private:
    void read(rt::Page& page);
    static std::size_t index(int x, int y);

    std::vector<bool> inked_;
};

// Where two pages of the same size differ most: the largest difference of a colour channel
// (0 to 255) and the device pixel where it is.
struct PageDifference {
    int largest = 0;
    int x = 0, y = 0;
};
std::ostream& operator<<(std::ostream& out, const PageDifference& d);
PageDifference page_difference(rt::Page& a, rt::Page& b);

// Where two pages of the same size differ most once each colour channel is averaged over the
// square of 2·reach + 1 device pixels around every pixel: smoothed edges that blend differently
// or lie a pixel apart differ little; a dot or a stroke missing or added differs much.
PageDifference smoothed_difference(rt::Page& a, rt::Page& b, int reach);

// A page of its own holding the pixels of `page`.
std::unique_ptr<rt::Page> copy_of(rt::Page& page);

// A page painted at `scale` from the calls, one at a time.
std::unique_ptr<rt::Page> painted_page(const std::vector<rt::DrawCall>& calls, double scale);

}  // namespace testing_support
