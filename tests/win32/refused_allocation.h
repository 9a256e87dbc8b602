// SPDX-License-Identifier: MIT
// Memory that runs out where a test says: this executable's global operator new is the
// test's own, and while a RefusedAllocation lives, the allocation of its thread after
// skip others throws std::bad_alloc, once; every other allocation is served.
#pragma once

class RefusedAllocation {
public:
    explicit RefusedAllocation(int skip);
    ~RefusedAllocation();
    RefusedAllocation(const RefusedAllocation&) = delete;
    RefusedAllocation& operator=(const RefusedAllocation&) = delete;

    bool refused() const;
};
