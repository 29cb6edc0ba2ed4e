#pragma once
// Memory that runs out: while a RefusedAllocations lives, every request of operator new for at
// least its number of bytes fails with std::bad_alloc, as when the system has none left to give.
// Smaller requests, and memory that C libraries take with malloc, are served as always.
#include <cstddef>

namespace testing_support {

class RefusedAllocations {
public:
    explicit RefusedAllocations(std::size_t smallest_refused);
    ~RefusedAllocations();
    RefusedAllocations(const RefusedAllocations&) = delete;
    RefusedAllocations& operator=(const RefusedAllocations&) = delete;

    // How many requests have been refused since this began.
    int refused() const;
};

}  // namespace testing_support
