#pragma once
// A settings backend that keeps its values in memory (tests). Failures can be
// scripted to exercise the store's error paths.
#include <optional>
#include <string>

#include "platform/store/ISettingsBackend.h"

namespace engine {

class MemorySettingsBackend : public ISettingsBackend {
  public:
    MemorySettingsBackend() = default;
    explicit MemorySettingsBackend(SettingsValues initial) : saved_(std::move(initial)) {}

    SettingsLoadResult Load() override;
    SettingsStatus Save(const SettingsValues& values) override;

    // The values of the last successful save (or the initial ones).
    const SettingsValues& Saved() const { return saved_; }
    // Successful saves so far.
    int SaveCount() const { return saveCount_; }

    // Every later Load / Save fails with this reason until cleared.
    void FailLoads(std::string reason) { loadFailure_ = std::move(reason); }
    void FailSaves(std::string reason) { saveFailure_ = std::move(reason); }
    void ClearFailures();

  private:
    SettingsValues saved_;
    int saveCount_ = 0;
    std::optional<std::string> loadFailure_;
    std::optional<std::string> saveFailure_;
};

}  // namespace engine
