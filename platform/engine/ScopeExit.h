#pragma once
// Runs a call once when the scope that holds it ends: normally, through an
// exception, or when a routine's frame holding it is destroyed.
//
//   ScopeExit counted([&] { ++count; });
#include <functional>
#include <utility>

namespace engine {

class ScopeExit {
  public:
    explicit ScopeExit(std::function<void()> call) : call_(std::move(call)) {}
    ~ScopeExit() {
        if (call_) call_();
    }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

  private:
    std::function<void()> call_;
};

}  // namespace engine
