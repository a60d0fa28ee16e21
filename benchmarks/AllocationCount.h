#pragma once

namespace bench {

// Heap allocations made by this thread while counting was on.
class AllocationCount {
public:
    AllocationCount();   // starts counting on this thread
    ~AllocationCount();  // stops
    long count() const;

private:
    long start_;
};

}  // namespace bench
