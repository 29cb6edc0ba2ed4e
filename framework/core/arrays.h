#pragma once
// Bounds-checked arrays indexed by numbers, as the shared arrays of the lessons are.
//
// An array is empty until it is dimensioned; indices run from 0 to the upper bound inclusive.
// An index outside that range, or one that is not a finite number, raises a run-time error
// carrying the line of the statement that used it, so a bad index shows the error page and
// never touches memory outside the array.
#include <cmath>
#include <source_location>
#include <vector>

#include "framework/core/errors.h"

namespace fw {

// Rounds an index the way the lessons' numbers become whole numbers, checking its range.
inline int checked_index(float index, int upper, std::source_location where) {
    if (!(std::fabs(index) < 1e9f)) raise_error(kIndexOutOfRange, where);
    const long whole = std::lround(index);
    if (whole < 0 || whole > upper) raise_error(kIndexOutOfRange, where);
    return static_cast<int>(whole);
}

template <class T>
class Array1 {
public:
    void dim(int upper) { cells_.assign(static_cast<std::size_t>(upper) + 1, T{}); }
    int upper() const { return static_cast<int>(cells_.size()) - 1; }

    T& operator()(float index, std::source_location where = std::source_location::current()) {
        return cells_[static_cast<std::size_t>(checked_index(index, upper(), where))];
    }

private:
    std::vector<T> cells_;
};

template <class T>
class Array2 {
public:
    void dim(int upper1, int upper2) {
        upper1_ = upper1;
        upper2_ = upper2;
        cells_.assign(static_cast<std::size_t>(upper1 + 1) * (upper2 + 1), T{});
    }

    T& operator()(float i, float j, std::source_location where = std::source_location::current()) {
        const int a = checked_index(i, upper1_, where);
        const int b = checked_index(j, upper2_, where);
        return cells_[static_cast<std::size_t>(a) * (upper2_ + 1) + b];
    }

private:
    int upper1_ = -1;
    int upper2_ = -1;
    std::vector<T> cells_;
};

}  // namespace fw
