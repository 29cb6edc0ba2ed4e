#include "tests/support/page_ink.h"

#include <algorithm>

#include "framework/runtime/runtime.h"

namespace testing_support {

std::ostream& operator<<(std::ostream& out, const Bounds& b) {
    return out << "x " << b.left << ".." << b.right << ", y " << b.top << ".." << b.bottom;
}

Ink::Ink(const std::vector<rt::DrawCall>& calls) {
    rt::Page page;
    for (const rt::DrawCall& call : calls) rt::paint(page, call);
    read(page);
}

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
    return x >= 0 && y >= 0 && x < rt::kPageWidth && y < rt::kPageHeight && inked_[index(x, y)];
}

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
    Bounds b{rt::kPageWidth, rt::kPageHeight, -1, -1};
    for (int y = 0; y < rt::kPageHeight; ++y) {
        for (int x = 0; x < rt::kPageWidth; ++x) {
            if (!at(x, y)) continue;
            b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
        }
    }
    return b;
}

}  // namespace testing_support
