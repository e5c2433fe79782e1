#pragma once
// A map of bounded size that forgets its least recently used entry first.
// An optional callback hears of every entry it lets go.
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

template <typename Key, typename Value>
class LruCache {
  public:
    using Evicted = std::function<void(const Key&, Value&)>;

    explicit LruCache(size_t capacity, Evicted onEvict = {})
        : capacity_(capacity > 0 ? capacity : 1), onEvict_(std::move(onEvict)) {}
    ~LruCache() { Clear(); }
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    // The value under `key`, marked as just used; nothing when absent.
    Value* Find(const Key& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        return &found->second->second;
    }

    Value& Put(const Key& key, Value value) {
        if (Value* existing = Find(key)) return *existing = std::move(value);
        entries_.emplace_front(key, std::move(value));
        index_.emplace(key, entries_.begin());
        while (entries_.size() > capacity_)
            EvictOldest();
        return entries_.front().second;
    }

    void Clear() {
        while (!entries_.empty())
            EvictOldest();
    }

    size_t Size() const { return entries_.size(); }

  private:
    void EvictOldest() {
        auto& [key, value] = entries_.back();
        if (onEvict_) onEvict_(key, value);
        index_.erase(key);
        entries_.pop_back();
    }

    size_t capacity_;
    Evicted onEvict_;
    std::list<std::pair<Key, Value>> entries_;
    std::unordered_map<Key, typename std::list<std::pair<Key, Value>>::iterator> index_;
};

}  // namespace engine
