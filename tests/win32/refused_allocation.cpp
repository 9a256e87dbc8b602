// SPDX-License-Identifier: MIT
#include "refused_allocation.h"

#include <cstdlib>
#include <new>

namespace {

// Replaces global new and delete with malloc and free so that one chosen allocation can fail. The
// constructor arms its thread's plan, Allocate counts down and throws, and the destructor disarms
// it.
struct Plan {
    bool armed = false;
    int skip = 0;
    bool refused = false;
};
// Per thread: a test's watcher thread allocates while the form is being made.
thread_local Plan plan;

void* Allocate(std::size_t size)
{
    // With skip 2 the allocations meet 2, 1 and 0, so the third throws. Once refused is set, the
    // countdown stops.
    if (plan.armed && !plan.refused && plan.skip-- == 0) {
        plan.refused = true;
        throw std::bad_alloc();
    }
    // malloc(0) may return null, which would pass for exhausted memory, so at least one byte is
    // asked for.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size)
{
    return Allocate(size);
}

void* operator new[](std::size_t size)
{
    return Allocate(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

RefusedAllocation::RefusedAllocation(int skip)
{
    plan = Plan{true, skip, false};
}

RefusedAllocation::~RefusedAllocation()
{
    plan.armed = false;
}

bool RefusedAllocation::refused() const
{
    return plan.refused;
}
