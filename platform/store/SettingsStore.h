#pragma once
// The key/value settings store: 32-bit integers, floats and byte strings under
// string keys, held in memory and written through a backend on Save.
//
// A key holds one value of one type; a setter of another type replaces it, and
// a getter of another type gives the caller's default. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/ISettingsBackend.h"

namespace engine {

class SettingsStore {
  public:
    // A text above this size is refused (logged) and the key keeps its value,
    // so that the store always fits a settings file.
    static constexpr size_t kMaxTextBytes = size_t{1} << 20;

    // Loads the backend's values at once (the backend must not be null). When
    // they cannot be read the store starts empty and the reason is logged as an
    // error.
    explicit SettingsStore(std::unique_ptr<ISettingsBackend> backend);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every value through the backend. False (and logged) on failure;
    // the store then stays dirty so that a later save tries again.
    bool Save();
    // Saves only when something changed since the last successful save.
    bool SaveIfDirty();
    bool IsDirty() const { return dirty_; }

  private:
    template <typename T>
    const T* Find(std::string_view key) const;
    void Put(std::string_view key, SettingsValue value);

    std::unique_ptr<ISettingsBackend> backend_;
    SettingsValues values_;
    bool dirty_ = false;
};

}  // namespace engine
