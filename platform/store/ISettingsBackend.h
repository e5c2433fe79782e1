#pragma once
// Where a settings store keeps its values between runs.
#include <string>
#include <utility>

#include "platform/store/SettingsValue.h"

namespace engine {

// Outcome of a backend call: success, or a failure with a readable reason.
class SettingsStatus {
  public:
    static SettingsStatus Success() { return SettingsStatus(); }
    static SettingsStatus Failure(std::string reason) { return SettingsStatus(std::move(reason)); }

    bool Ok() const { return !failed_; }
    const std::string& Reason() const { return reason_; }

  private:
    SettingsStatus() = default;
    explicit SettingsStatus(std::string reason) : failed_(true), reason_(std::move(reason)) {}

    bool failed_ = false;
    std::string reason_;
};

// The values read by a backend; on failure the values are empty and the
// status says why.
struct SettingsLoadResult {
    SettingsValues values;
    SettingsStatus status = SettingsStatus::Success();
};

class ISettingsBackend {
  public:
    virtual ~ISettingsBackend() = default;

    // Reads the stored values. Nothing stored yet is a success with no values.
    virtual SettingsLoadResult Load() = 0;
    // Replaces the stored values with these, all or nothing.
    virtual SettingsStatus Save(const SettingsValues& values) = 0;
};

}  // namespace engine
