#pragma once
// Counts heap allocations while a scope asks, for tests that check that a hot
// loop allocates nothing. Global operator new is replaced (every form, so
// that no allocation made by one allocator is released by another) in the
// test programs that link this library.
namespace testing_support {

class AllocationCount {
  public:
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    // Allocations since the scope began.
    long count() const;

  private:
    long start_;
};

}  // namespace testing_support
