#include "platform/engine/TimerQueue.h"

#include <algorithm>

namespace engine {
namespace {
// A repeating call never runs more often than this, however small its period.
constexpr double kMinPeriod = 0.001;
// One frame never runs more timed calls than this (a runaway catch-up guard).
constexpr int kMaxCallsPerFrame = 100000;
}  // namespace

void TimerQueue::Push(std::shared_ptr<Entry> e) {
    e->seq = nextSeq_++;
    heap_.push_back(std::move(e));
    std::push_heap(heap_.begin(), heap_.end(), Later());
}

uint64_t TimerQueue::Add(uint64_t ownerSerial, std::string name, double due, double period,
                         std::function<void()> call) {
    auto e = std::make_shared<Entry>();
    e->due = due;
    e->owner = ownerSerial;
    e->name = std::move(name);
    e->period = period > 0 ? std::max(period, kMinPeriod) : 0;
    e->call = std::move(call);
    Push(e);
    return e->seq;
}

void TimerQueue::Cancel(uint64_t ownerSerial) {
    for (auto& e : heap_) {
        if (e->owner == ownerSerial) e->cancelled = true;
    }
}

void TimerQueue::Cancel(uint64_t ownerSerial, const std::string& name) {
    for (auto& e : heap_) {
        if (e->owner == ownerSerial && e->name == name) e->cancelled = true;
    }
}

bool TimerQueue::Has(uint64_t ownerSerial) const {
    return std::any_of(heap_.begin(), heap_.end(),
                       [&](const auto& e) { return !e->cancelled && e->owner == ownerSerial; });
}

bool TimerQueue::Has(uint64_t ownerSerial, const std::string& name) const {
    return std::any_of(heap_.begin(), heap_.end(), [&](const auto& e) {
        return !e->cancelled && e->owner == ownerSerial && e->name == name;
    });
}

void TimerQueue::RunDue(double now, const std::function<bool(uint64_t)>& alive) {
    int budget = kMaxCallsPerFrame;
    while (!heap_.empty() && budget-- > 0) {
        if (heap_.front()->due > now) break;
        std::pop_heap(heap_.begin(), heap_.end(), Later());
        std::shared_ptr<Entry> e = std::move(heap_.back());
        heap_.pop_back();
        if (e->cancelled) continue;
        if (e->owner != 0 && !alive(e->owner)) continue;
        // Keep the entry visible to IsInvoking while a repeating call runs.
        if (e->period > 0) {
            e->due += e->period;
            Push(e);
        }
        auto call = e->call;  // the callback may cancel or replace its own entry
        call();
        if (e->period <= 0) e->cancelled = true;
    }
    // Drop cancelled entries so the heap does not fill with them.
    if (std::any_of(heap_.begin(), heap_.end(), [](const auto& e) { return e->cancelled; })) {
        std::erase_if(heap_, [](const auto& e) { return e->cancelled; });
        std::make_heap(heap_.begin(), heap_.end(), Later());
    }
}

size_t TimerQueue::Size() const {
    return static_cast<size_t>(
        std::count_if(heap_.begin(), heap_.end(), [](const auto& e) { return !e->cancelled; }));
}

void TimerQueue::Clear() {
    heap_.clear();
}

}  // namespace engine
