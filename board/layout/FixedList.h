#pragma once
// A list of at most N values stored in place: the cell graph keeps its
// neighbour and direction lists in these so that walking a layout never
// touches the heap. Order is kept; Remove takes the first equal entry.
#include <array>
#include <cstddef>
#include <initializer_list>

template <class T, size_t N>
class FixedList {
  public:
    constexpr FixedList() = default;
    constexpr FixedList(std::initializer_list<T> values) {
        for (const T& value : values)
            if (count_ < N) items_[count_++] = value;
    }

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    static constexpr size_t capacity() { return N; }

    T& operator[](size_t i) { return items_[i]; }
    const T& operator[](size_t i) const { return items_[i]; }
    T* begin() { return items_.data(); }
    T* end() { return items_.data() + count_; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + count_; }

    void clear() { count_ = 0; }
    // Appends when there is room; returns false (and keeps the list) when full.
    bool push_back(const T& value) {
        if (count_ == N) return false;
        items_[count_++] = value;
        return true;
    }
    // Position of the first entry equal to value; size() when there is none.
    // Any value comparable with T will do (a const pointer for a list of pointers).
    template <class U>
    size_t IndexOf(const U& value) const {
        size_t i = 0;
        while (i < count_ && !(items_[i] == value))
            ++i;
        return i;
    }
    template <class U>
    bool Contains(const U& value) const {
        return IndexOf(value) < count_;
    }
    // Removes the first entry equal to value; false when there is none.
    bool Remove(const T& value) {
        const size_t i = IndexOf(value);
        if (i == count_) return false;
        RemoveAt(i);
        return true;
    }
    void RemoveAt(size_t i) {
        for (size_t j = i + 1; j < count_; ++j)
            items_[j - 1] = items_[j];
        --count_;
    }

  private:
    std::array<T, N> items_{};
    size_t count_ = 0;
};
