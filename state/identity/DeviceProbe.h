#pragma once
// Where the player identity reads the phone's build fields, serial number and
// network country: the platform's desktop stand-ins by default. Tests replace
// them (Replace) to play a given device; the world's reset restores them.
// Callers guard every call: a probe that throws counts as an empty answer.
#include <functional>
#include <optional>
#include <string>

#include "platform/device/DeviceBuild.h"

struct DeviceProbe {
    std::function<engine::DeviceBuild()> build = engine::DeviceBuild::Read;
    std::function<std::optional<std::string>()> serial = engine::DeviceBuild::Serial;
    std::function<std::string()> networkCountryIso = engine::DeviceBuild::NetworkCountryIso;

    static const DeviceProbe& Current();
    static void Replace(DeviceProbe probe);

    // The guarded calls: empty fields, no serial, empty country on any failure.
    static engine::DeviceBuild ReadBuild();
    static std::optional<std::string> ReadSerial();
    static std::string ReadNetworkCountryIso();
};
