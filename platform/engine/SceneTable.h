#pragma once
// The ordered list of scenes that one program can load: index 0 is the first
// scene, and names are looked up only within the table.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class World;

class SceneTable {
  public:
    using Builder = std::function<void(World&)>;
    struct Entry {
        std::string name;
        Builder builder;
    };

    // Appends a scene, or replaces the builder of one already listed.
    SceneTable& Add(std::string name, Builder builder) {
        for (Entry& e : entries_) {
            if (e.name == name) {
                e.builder = std::move(builder);
                return *this;
            }
        }
        entries_.push_back({std::move(name), std::move(builder)});
        return *this;
    }
    const std::vector<Entry>& entries() const { return entries_; }
    int size() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    // The index of a scene, or -1.
    int IndexOf(const std::string& name) const {
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }
    void Clear() { entries_.clear(); }

  private:
    std::vector<Entry> entries_;
};

}  // namespace engine
