#pragma once
// Timed calls keyed by (due time, insertion order). An entry belongs to a
// component (by serial) and is skipped once that component is gone. A
// repeating entry catches up when one frame spans several periods, but stops
// at once when its callback cancels it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TimerQueue {
  public:
    // Returns the entry's id.
    uint64_t Add(uint64_t ownerSerial, std::string name, double due, double period,
                 std::function<void()> call);
    void Cancel(uint64_t ownerSerial);
    void Cancel(uint64_t ownerSerial, const std::string& name);
    bool Has(uint64_t ownerSerial) const;
    bool Has(uint64_t ownerSerial, const std::string& name) const;
    // Runs every entry due at or before `now`, in order. `alive` tells whether
    // an owner still exists (serial 0 is the world itself, always alive).
    void RunDue(double now, const std::function<bool(uint64_t)>& alive);
    size_t Size() const;
    void Clear();

  private:
    struct Entry {
        double due;
        uint64_t seq;
        uint64_t owner;
        std::string name;
        double period;  // <= 0: once
        std::function<void()> call;
        bool cancelled = false;
    };
    struct Later {
        bool operator()(const std::shared_ptr<Entry>& a, const std::shared_ptr<Entry>& b) const {
            return a->due != b->due ? a->due > b->due : a->seq > b->seq;
        }
    };
    void Push(std::shared_ptr<Entry> e);

    std::vector<std::shared_ptr<Entry>> heap_;
    uint64_t nextSeq_ = 1;
};

}  // namespace engine
