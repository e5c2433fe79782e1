/*
 * Keeps all settings in memory and hands them to the backend as a whole. The constructor loads
 * them once; after that reads and changes touch only values_, and nothing reaches the backend
 * until Save or SaveIfDirty is called. Changes set dirty_ only if they alter something, and only a
 * successful save clears it.
 */
#include "platform/store/SettingsStore.h"

#include <cstring>

#include "platform/engine/Log.h"

namespace engine {
namespace {

// Floats compare by their bits, so that NaN and -0 count as stored values.
bool SameValue(const SettingsValue& a, const SettingsValue& b) {
    // The type is part of the value: replacing the integer 1 with the float 1.0 is a change.
    if (a.index() != b.index()) return false;
    if (const auto* fa = std::get_if<float>(&a)) {
        float fb = std::get<float>(b);
        // With == a stored NaN would differ from itself and mark the store dirty at every write,
        // and a change from 0 to -0 would be lost.
        return std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return a == b;
}

}  // namespace

// A failed load is logged, not thrown. The store then starts empty and not dirty, so SaveIfDirty
// writes nothing until a setting changes.
SettingsStore::SettingsStore(std::unique_ptr<ISettingsBackend> backend)
    : backend_(std::move(backend)) {
    SettingsLoadResult loaded = backend_->Load();
    if (!loaded.status.Ok()) {
        Log::Error("Settings: " + loaded.status.Reason() + "; starting from defaults");
        return;
    }
    values_ = std::move(loaded.values);
}

template <typename T>
const T* SettingsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    // Null also when the key holds another type, so GetInt on a float gives the default and
    // nothing is converted.
    return std::get_if<T>(&it->second);
}

int32_t SettingsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const auto* value = Find<int32_t>(key);
    return value ? *value : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int32_t value) {
    Put(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    // A text of exactly the limit is stored. A longer one leaves the key's earlier value as it
    // was.
    if (value.size() > kMaxTextBytes) {
        Log::Error("Settings: a text of " + std::to_string(value.size()) + " bytes for " +
                   std::string(key) + " is above the limit of " +
                   std::to_string(kMaxTextBytes >> 20) + " MB; not stored");
        return;
    }
    Put(key, std::string(value));
}

void SettingsStore::Put(std::string_view key, SettingsValue value) {
    // When the key exists, try_emplace changes nothing and `value` can still be compared and moved
    // in below.
    auto [it, inserted] = values_.try_emplace(std::string(key), value);
    if (!inserted) {
        if (SameValue(it->second, value)) return;
        it->second = std::move(value);
    }
    dirty_ = true;
}

// True whatever type is stored, so a getter of another type can still return its default for this
// key.
bool SettingsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SettingsStore::DeleteKey(std::string_view key) {
    // Removing a key that is not there is no change and causes no save.
    if (values_.erase(std::string(key)) > 0) dirty_ = true;
}

void SettingsStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

// Writes even when nothing has changed. After a failure dirty_ is left as it was, so pending
// changes are tried again by the next SaveIfDirty.
bool SettingsStore::Save() {
    SettingsStatus status = backend_->Save(values_);
    if (!status.Ok()) {
        Log::Error("Settings: save failed: " + status.Reason());
        return false;
    }
    dirty_ = false;
    return true;
}

bool SettingsStore::SaveIfDirty() {
    if (!dirty_) return true;
    return Save();
}

}  // namespace engine
