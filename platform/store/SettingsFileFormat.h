#pragma once
// The text form of a settings file:
//
//   tessaly-settings 1
//   i <key> <decimal int32>
//   f <key> <shortest round-trip float>
//   s <key> <text>
//   checksum <crc32 of every byte above, 8 lower-case hex digits>
//
// Keys and texts are escaped so that they hold no blank, line break, control
// byte or lone backslash; any other byte (UTF-8 included) is written as is.
// A file that is cut short, garbled, of another version or whose checksum does
// not match is refused as a whole.
#include <string>
#include <string_view>

#include "platform/store/ISettingsBackend.h"

namespace engine {

class SettingsFileFormat {
  public:
    static constexpr int kVersion = 1;

    static std::string Encode(const SettingsValues& values);
    static SettingsLoadResult Decode(std::string_view content);

    static std::string EscapeField(std::string_view raw);
    // False when the text is not a valid escaped field.
    static bool UnescapeField(std::string_view escaped, std::string& out);
};

}  // namespace engine
