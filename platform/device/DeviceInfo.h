#pragma once
// Stand-ins for what a phone reports about itself, read from Linux sources.
// Every call answers the empty text (or 0) when its source cannot be read;
// none throws.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/DeviceBuild.h"

namespace engine {

class DeviceInfo {
  public:
    // Maker and product name from the firmware tables ("LENOVO 20KH").
    static std::string DeviceModel();
    // The same text made of a build description's maker and model.
    static std::string DeviceModel(const DeviceBuild& build);
    // Kernel name, release and machine from uname ("Linux 6.1.0-13 x86_64").
    static std::string OperatingSystem();
    // Whole megabytes of installed and of available memory (/proc/meminfo).
    static int64_t SystemMemoryMegabytes();
    static int64_t AvailableMemoryMegabytes();

    // The text of /proc/meminfo (empty when it cannot be read).
    static std::string MemInfoText();
    // The value of `key` in /proc/meminfo text, in kilobytes or whole megabytes.
    static std::optional<int64_t> MemInfoKilobytes(std::string_view meminfo, std::string_view key);
    static std::optional<int64_t> MemInfoMegabytes(std::string_view meminfo, std::string_view key);
};

}  // namespace engine
