#pragma once
// Typed access to the settings store, adding 64-bit whole numbers, dates and
// booleans to the store's own integers, floats and texts.
//   long: decimal text; date: "en-US" general text (1/5/2024 3:07:09 PM);
//   bool: integer 1 or 0 (true exactly when the stored integer is 1).
// A stored text that does not parse reads as the caller's default (with a
// warning) instead of failing the caller.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/DateTime.h"

namespace GUI::DevPackage {

class GUIPlayerPrefs {
  public:
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int32_t value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetLong(std::string_view key, int64_t value);
    static int64_t GetLong(std::string_view key, int64_t defaultValue = 0);
    static void SetDate(std::string_view key, engine::DateTime value);
    static engine::DateTime GetDate(std::string_view key, engine::DateTime defaultValue);
    static void SetBool(std::string_view key, bool v);
    static bool GetBool(std::string_view key, bool v = false);
    static void DeleteKey(std::string_view key);
    static void DeleteKeys(const std::vector<std::string>& keys);
    static bool HasKey(std::string_view key);
    static void Clear();
    static void Save();

    // The "en-US" general date and time text and its reader.
    static std::string FormatDate(engine::DateTime value);
    static bool TryParseDate(std::string_view text, engine::DateTime* out);
};

}  // namespace GUI::DevPackage

// The settings switches use a twin of the class in another namespace; one
// implementation serves both.
namespace zGUI::DevPackage {
using GUIPlayerPrefs = GUI::DevPackage::GUIPlayerPrefs;
}
