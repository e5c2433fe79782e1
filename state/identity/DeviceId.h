#pragma once
// How a player id is made: "Guest_" followed by a UUID in its 36-character
// text form. With a serial number of 10 characters or more the UUID is fixed
// by the device (its high half the hash of the short device text, its low half
// the hash of the serial, each widened with its sign); otherwise it is random.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/device/DeviceBuild.h"

class DeviceId {
  public:
    static constexpr const char* kPrefix = "Guest_";

    // A stored id is kept only when it is longer than 10 characters.
    static bool IsUsable(std::string_view stored);
    // The 32-bit string hash of the phone's runtime (s[0]*31^(n-1) + ... over
    // UTF-16 code units, wrapping).
    static int32_t StringHash(std::string_view utf8);
    // Length in UTF-16 code units, as the phone counts characters.
    static size_t Utf16Length(std::string_view utf8);
    // "35" and one digit per build field: its length modulo 10, in the order
    // board, brand, CPU ABI, device, manufacturer, model, product.
    static std::string ShortDeviceText(const engine::DeviceBuild& build);
    // The UUID text fixed by the device text and the serial.
    static std::string DeviceUuid(std::string_view deviceText, std::string_view serial);
    // A new id for this device (`serial` empty when unknown).
    static std::string Make(const engine::DeviceBuild& build, std::string_view serial);
};
