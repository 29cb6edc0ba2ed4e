/*
 * Sends every plain and nothrow operator new through allocate, which throws std::bad_alloc and
 * counts a refusal for any request at or above the shared threshold, and otherwise takes memory
 * from std::malloc; every delete form gives it back with std::free to match. A RefusedAllocations
 * lowers the threshold while it lives and puts back the largest size_t afterwards.
 */
#include "tests/memory/refused_allocations.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

std::atomic<std::size_t> smallest_refused{std::numeric_limits<std::size_t>::max()};
std::atomic<int> refused_count{0};

void* allocate(std::size_t size) {
    if (size >= smallest_refused.load(std::memory_order_relaxed)) {
        refused_count.fetch_add(1, std::memory_order_relaxed);
        throw std::bad_alloc();
    }
    // A zero-byte request takes one byte so that it still gets its own pointer; a failure of
    // malloc itself throws without being counted.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

// The program's operator new and delete, replaced for the whole test program; the aligned forms
// keep the library's own, which pair with one another.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        // A refused nothrow request gives null instead, and is still counted.
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace testing_support {

RefusedAllocations::RefusedAllocations(std::size_t smallest) {
    // The count is cleared before the threshold drops, so refused() counts from this point on.
    refused_count = 0;
    smallest_refused = smallest;
}

RefusedAllocations::~RefusedAllocations() { smallest_refused = std::numeric_limits<std::size_t>::max(); }

int RefusedAllocations::refused() const { return refused_count; }

}  // namespace testing_support
