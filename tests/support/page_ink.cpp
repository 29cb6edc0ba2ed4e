/*
 * Turns pages into ink masks and compares pages pixel by pixel. Ink reads a page, or calls painted
 * on a fresh page at scale 1, into one flag for each logical pixel, which at, within and bounds
 * then query. page_difference takes the largest channel difference over the device area both pages
 * share. smoothed_difference first finds where two pages differ, box-averages both pages over that
 * area widened by reach, and compares the averages. copy_of and painted_page make pages for these
 * comparisons.
 */
#include "tests/support/page_ink.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/runtime/runtime.h"

namespace testing_support {

std::ostream& operator<<(std::ostream& out, const Bounds& b) {
    return out << "x " << b.left << ".." << b.right << ", y " << b.top << ".." << b.bottom;
}

// The page is painted at scale 1, so each device pixel is one logical pixel; the temporary page is
// destroyed once read returns.
Ink::Ink(const std::vector<rt::DrawCall>& calls) { read(*painted_page(calls, 1)); }

Ink::Ink(rt::Page& page) { read(page); }

void Ink::read(rt::Page& page) {
    inked_.assign(rt::kPageWidth * rt::kPageHeight, false);
    for (int y = 0; y < rt::kPageHeight; ++y) {
        const unsigned char* row = page.pixels() + y * page.stride();
        for (int x = 0; x < rt::kPageWidth; ++x) {
            const unsigned char* p = row + 4 * x;
            // Fringes fainter than about a tenth of full ink do not count.
            inked_[index(x, y)] = std::min({p[0], p[1], p[2]}) < 230;
        }
    }
}

std::size_t Ink::index(int x, int y) { return static_cast<std::size_t>(y) * rt::kPageWidth + x; }

bool Ink::at(int x, int y) const {
    // Points outside the page are never inked, which lets within probe neighbours across the edge
    // without extra checks.
    return x >= 0 && y >= 0 && x < rt::kPageWidth && y < rt::kPageHeight && inked_[index(x, y)];
}

// Checks the square of side 2·distance + 1 around every inked pixel of this page against the
// other; distance 0 asks only whether the two share a pixel. The cost grows with the page area
// times that square.
bool Ink::within(int distance, const Ink& other) const {
    for (int y = 0; y < rt::kPageHeight; ++y) {
        for (int x = 0; x < rt::kPageWidth; ++x) {
            if (!at(x, y)) continue;
            for (int dy = -distance; dy <= distance; ++dy) {
                for (int dx = -distance; dx <= distance; ++dx) {
                    if (other.at(x + dx, y + dy)) return true;
                }
            }
        }
    }
    return false;
}

Bounds Ink::bounds() const {
    // Starts inverted, with left at the page width and right at -1, so a page without ink keeps
    // right < left.
    Bounds b{rt::kPageWidth, rt::kPageHeight, -1, -1};
    for (int y = 0; y < rt::kPageHeight; ++y) {
        for (int x = 0; x < rt::kPageWidth; ++x) {
            if (!at(x, y)) continue;
            b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
        }
    }
    return b;
}

std::ostream& operator<<(std::ostream& out, const PageDifference& d) {
    return out << "largest difference " << d.largest << " at device pixel (" << d.x << ", " << d.y << ")";
}

PageDifference page_difference(rt::Page& a, rt::Page& b) {
    PageDifference worst;
    // Only the overlap of the two device sizes is compared; pixels beyond the smaller page are
    // ignored.
    for (int y = 0; y < std::min(a.device_height(), b.device_height()); ++y) {
        const unsigned char* row_a = a.pixels() + y * a.stride();
        const unsigned char* row_b = b.pixels() + y * b.stride();
        for (int x = 0; x < std::min(a.device_width(), b.device_width()); ++x) {
            for (int channel = 0; channel < 3; ++channel) {  // the fourth byte is unused
                const int difference = std::abs(row_a[4 * x + channel] - row_b[4 * x + channel]);
                // Strictly greater keeps the first pixel, in row order, that has the largest
                // difference. Equal pages give 0 at (0, 0).
                if (difference > worst.largest) worst = {difference, x, y};
            }
        }
    }
    return worst;
}

namespace {

struct Area {
    int left, top, right, bottom;  // device pixels, right and bottom excluded
};

// The smallest area that holds every pixel where two pages of one size differ; empty (right
// not beyond left) when they are equal.
Area differing_area(rt::Page& a, rt::Page& b) {
    // Starts inverted, so equal pages give right 0 ≤ left. Page b is read with a's size, so both
    // pages must share it.
    Area area{a.device_width(), a.device_height(), 0, 0};
    for (int y = 0; y < a.device_height(); ++y) {
        const unsigned char* row_a = a.pixels() + y * a.stride();
        const unsigned char* row_b = b.pixels() + y * b.stride();
        for (int x = 0; x < a.device_width(); ++x) {
            // Compares the three colour bytes and skips the fourth.
            if (std::equal(row_a + 4 * x, row_a + 4 * x + 3, row_b + 4 * x)) continue;
            // right and bottom lie one past the pixel, so a single differing pixel at (5, 7) gives
            // x 5..6 and y 7..8.
            area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x + 1), std::max(area.bottom, y + 1)};
        }
    }
    return area;
}

// Each colour channel of the page inside the area averaged over the square of 2·reach + 1
// device pixels around every pixel (clipped at the area's edges): sums across each row, then
// down each column.
std::vector<float> smoothed(rt::Page& page, const Area& area, int reach) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    // Indexes the packed buffer for the area, which holds three floats for each pixel and nothing
    // for the fourth byte.
    const auto at = [width](int x, int y, int c) { return (static_cast<std::size_t>(y) * width + x) * 3 + c; };
    std::vector<float> across(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = page.pixels() + (area.top + y) * page.stride() + 4 * area.left;
        for (int x = 0; x < width; ++x) {
            // The window is clipped to the area: with reach 2 at x 0 it covers 0..2 and divides by
            // 3.
            const int left = std::max(0, x - reach), right = std::min(width - 1, x + reach);
            for (int c = 0; c < 3; ++c) {
                float total = 0;
                for (int k = left; k <= right; ++k) total += row[4 * k + c];
                across[at(x, y, c)] = total / static_cast<float>(right - left + 1);
            }
        }
    }
    std::vector<float> averages(across.size());
    // Every row used the same horizontal window, so averaging the row averages down each column
    // gives the mean over the clipped square.
    for (int y = 0; y < height; ++y) {
        const int top = std::max(0, y - reach), bottom = std::min(height - 1, y + reach);
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 3; ++c) {
                float total = 0;
                for (int k = top; k <= bottom; ++k) total += across[at(x, k, c)];
                averages[at(x, y, c)] = total / static_cast<float>(bottom - top + 1);
            }
        }
    }
    return averages;
}

}  // namespace

PageDifference smoothed_difference(rt::Page& a, rt::Page& b, int reach) {
    const Area differing = differing_area(a, b);
    // Equal pages return a zero difference at once.
    if (differing.right <= differing.left) return {};
    // Widening by reach takes in every pixel whose square touches a difference; smoothed then
    // clips its windows at this widened area's edges.
    const Area area{std::max(0, differing.left - reach), std::max(0, differing.top - reach),
                    std::min(a.device_width(), differing.right + reach), std::min(a.device_height(), differing.bottom + reach)};
    const std::vector<float> smoothed_a = smoothed(a, area, reach), smoothed_b = smoothed(b, area, reach);
    PageDifference worst;
    const int width = area.right - area.left;
    for (std::size_t k = 0; k < smoothed_a.size(); ++k) {
        // Rounding to whole channel levels makes a smoothed difference below 0.5 count as 0.
        const int difference = static_cast<int>(std::lround(std::fabs(smoothed_a[k] - smoothed_b[k])));
        // There are three floats for each pixel, so k / 3 is the pixel, and pixel % width and
        // pixel / width give its place in the area.
        const int pixel = static_cast<int>(k / 3);
        if (difference > worst.largest) worst = {difference, area.left + pixel % width, area.top + pixel / width};
    }
    return worst;
}

std::unique_ptr<rt::Page> copy_of(rt::Page& page) {
    // The copy has the same scale, hence the same device size; rows are copied through each page's
    // own stride, 4 bytes for each device pixel.
    auto copy = std::make_unique<rt::Page>(page.scale());
    for (int y = 0; y < page.device_height(); ++y) {
        std::copy_n(page.pixels() + y * page.stride(), 4 * page.device_width(),
                    const_cast<unsigned char*>(copy->pixels()) + y * copy->stride());
    }
    return copy;
}

std::unique_ptr<rt::Page> painted_page(const std::vector<rt::DrawCall>& calls, double scale) {
    auto page = std::make_unique<rt::Page>(scale);
    // Calls are painted in log order, so later calls lie over earlier ones.
    for (const rt::DrawCall& call : calls) rt::paint(*page, call);
    return page;
}

}  // namespace testing_support
