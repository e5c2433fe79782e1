#pragma once
// Classifies the device by its memory: isDeviceHighPerformance is set before
// the first frame to whether the system memory is above 2048 MB (nothing reads
// it yet). getAvailMemory / getTotalMemory answer whole megabytes: on the
// phone from the activity manager's memory figures, elsewhere the system
// memory. Figures come from /proc/meminfo on a desktop.
#include <cstdint>

#include "toolkit/singleton/SingleInstance.h"

class SystemInfoAccess : public SingleInstance<SystemInfoAccess> {
  public:
    static constexpr int64_t kMegabyte = 1048576;
    static constexpr int64_t kHighPerformanceMegabytes = 2048;

    bool isDeviceHighPerformance = true;

    void Start() override;
    void CheckSystemInfo();

    static bool IsHighPerformance(int64_t systemMemoryMegabytes) {
        return systemMemoryMegabytes > kHighPerformanceMegabytes;
    }

    // Throw std::runtime_error when the phone's figures cannot be read.
    int64_t getAvailMemory() const;
    int64_t getTotalMemory() const;
};
