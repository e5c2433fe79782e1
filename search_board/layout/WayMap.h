#pragma once
// An insertion-ordered map from a key text to a placement: the grid
// generator's result (every placed word under its own text, then every filler
// under "Empty_{n}"). Enumeration follows insertion order, which the letter
// grid view and the saved grid text rely on; a key is held once.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/marks/PutWay.h"

class WayMap {
  public:
    using Entry = std::pair<std::string, PutWay>;

    // Adds the entry unless the key is held already; false then.
    bool Add(std::string key, PutWay way) {
        if (Find(key)) return false;
        entries_.emplace_back(std::move(key), std::move(way));
        return true;
    }
    const PutWay* Find(std::string_view key) const {
        for (const Entry& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    void Clear() { entries_.clear(); }
    void Reserve(size_t count) { entries_.reserve(count); }
    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    const Entry& operator[](size_t i) const { return entries_[i]; }

  private:
    std::vector<Entry> entries_;
};
