#pragma once
// Static access to the current settings store for game code.
//
// With no current store, reads give the caller's default and writes are
// dropped; the first dropped write after Use() logs one error.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class SettingsStore;

class PlayerPrefs {
  public:
    // Routes every call to this store (not owned); nullptr detaches.
    static void Use(SettingsStore* store);
    static SettingsStore* Current();

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static bool Save();
    static bool SaveIfDirty();

  private:
    // The current store for a write, or nullptr after reporting the drop.
    static SettingsStore* ForWrite(std::string_view operation);
};

}  // namespace engine
