#pragma once
// For each word index, its blocks in letter order. Words are kept in the
// order in which they were first added (the order the board met each word's
// first block), which is the order of the saved board text.
#include <algorithm>
#include <utility>
#include <vector>

class WordBlocksLetter;

class WordLayoutDic {
  public:
    using Blocks = std::vector<WordBlocksLetter*>;
    using Entry = std::pair<int, Blocks>;

    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    size_t Count() const { return entries_.size(); }
    bool ContainsKey(int word) const { return Find(word) != nullptr; }

    // The blocks of a word; null when it has none.
    Blocks* Find(int word) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [word](const Entry& e) { return e.first == word; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    const Blocks* Find(int word) const { return const_cast<WordLayoutDic*>(this)->Find(word); }
    void Add(int word, WordBlocksLetter* block) {
        if (Blocks* blocks = Find(word)) {
            blocks->push_back(block);
            return;
        }
        entries_.emplace_back(word, Blocks{block});
    }

    std::vector<Entry>::iterator begin() { return entries_.begin(); }
    std::vector<Entry>::iterator end() { return entries_.end(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

  private:
    std::vector<Entry> entries_;
};
