/*
 * Builds a player id from the device's build fields and serial number, or from a random UUID when
 * the serial is too short. The build fields shrink to a short digit text, which is hashed like the
 * serial, and the two hashes form the halves of the UUID.
 */
#include "state/identity/DeviceId.h"

#include "platform/device/Uuid.h"
#include "platform/text/Utf8.h"

namespace {

constexpr size_t kMinimumIdLength = 11;
constexpr size_t kMinimumSerialLength = 10;

uint64_t WidenWithSign(int32_t value) {
    // Going through int64_t copies the sign bit upward, so -1 becomes 64 one bits.
    return static_cast<uint64_t>(static_cast<int64_t>(value));
}

}  // namespace

bool DeviceId::IsUsable(std::string_view stored) {
    return Utf16Length(stored) >= kMinimumIdLength;
}

size_t DeviceId::Utf16Length(std::string_view utf8) {
    size_t units = 0;
    for (char32_t c : engine::Utf8::Decode(utf8))
        units += c > 0xFFFF ? 2 : 1;
    return units;
}

int32_t DeviceId::StringHash(std::string_view utf8) {
    // Unsigned arithmetic wraps, where signed overflow would be undefined; "ab" gives 97 * 31 + 98
    // = 3105.
    uint32_t hash = 0;
    auto add = [&hash](uint32_t unit) { hash = hash * 31u + unit; };
    for (char32_t c : engine::Utf8::Decode(utf8)) {
        if (c <= 0xFFFF) {
            add(static_cast<uint32_t>(c));
            continue;
        }
        // Code points above U+FFFF count as their surrogate pair: U+1F600 adds 0xD83D and then
        // 0xDE00.
        const uint32_t v = static_cast<uint32_t>(c) - 0x10000;
        add(0xD800 + (v >> 10));
        add(0xDC00 + (v & 0x3FF));
    }
    return static_cast<int32_t>(hash);
}

std::string DeviceId::ShortDeviceText(const engine::DeviceBuild& build) {
    std::string text = "35";
    for (const std::string* field : {&build.board, &build.brand, &build.cpuAbi, &build.device,
                                     &build.manufacturer, &build.model, &build.product}) {
        text += static_cast<char>('0' + Utf16Length(*field) % 10);
    }
    return text;
}

std::string DeviceId::DeviceUuid(std::string_view deviceText, std::string_view serial) {
    return engine::UuidText(WidenWithSign(StringHash(deviceText)),
                            WidenWithSign(StringHash(serial)));
}

std::string DeviceId::Make(const engine::DeviceBuild& build, std::string_view serial) {
    if (Utf16Length(serial) < kMinimumSerialLength) return kPrefix + engine::RandomUuidText();
    return kPrefix + DeviceUuid(ShortDeviceText(build), serial);
}
