/*
 * Load and Save copy the whole set of values, and a scripted failure is checked first, so a failed
 * save changes neither the kept values nor the count.
 */
#include "platform/store/MemorySettingsBackend.h"

namespace engine {

SettingsLoadResult MemorySettingsBackend::Load() {
    if (loadFailure_) return {{}, SettingsStatus::Failure(*loadFailure_)};
    return {saved_, SettingsStatus::Success()};
}

SettingsStatus MemorySettingsBackend::Save(const SettingsValues& values) {
    if (saveFailure_) return SettingsStatus::Failure(*saveFailure_);
    saved_ = values;
    ++saveCount_;
    return SettingsStatus::Success();
}

void MemorySettingsBackend::ClearFailures() {
    loadFailure_.reset();
    saveFailure_.reset();
}

}  // namespace engine
