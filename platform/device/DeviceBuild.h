#pragma once
// Stand-ins for the phone's build description (android.os.Build) and its
// telephony network, on a desktop. Fields that cannot be read are empty.
#include <optional>
#include <string>

namespace engine {

struct DeviceBuild {
    std::string board;
    std::string brand;
    std::string cpuAbi;
    std::string device;
    std::string manufacturer;
    std::string model;
    std::string product;

    // Board and product names from the firmware tables, the processor
    // architecture from uname.
    static DeviceBuild Read();

    // The hardware serial number. A desktop does not hand it out (it would
    // identify the machine for good), so this is always absent.
    static std::optional<std::string> Serial();

    // The country code of the mobile network; empty, as a desktop has none.
    static std::string NetworkCountryIso();
};

}  // namespace engine
