/*
 * Holds one replaceable set of device readers and calls them so that a failure ends in an empty
 * value instead of an exception.
 */
#include "state/identity/DeviceProbe.h"

#include <exception>

#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"

namespace {

// A function-local static is built on first use, so the order in which files set up their statics
// does not matter.
DeviceProbe& Slot() {
    static DeviceProbe probe;
    return probe;
}

const bool kResetRegistered =
    engine::ResetRegistry::Add("DeviceProbe", [] { Slot() = DeviceProbe{}; });

template <class T, class Call>
T Guarded(const char* what, const Call& call) {
    try {
        // An unset std::function is passed over and gives the same empty value as a throw.
        if (call) return call();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Device: reading the ") + what + " failed: " + e.what());
    } catch (...) {
        engine::Log::Warning(std::string("Device: reading the ") + what + " failed");
    }
    return T{};
}

}  // namespace

const DeviceProbe& DeviceProbe::Current() {
    return Slot();
}

void DeviceProbe::Replace(DeviceProbe probe) {
    (void)kResetRegistered;
    Slot() = std::move(probe);
}

engine::DeviceBuild DeviceProbe::ReadBuild() {
    return Guarded<engine::DeviceBuild>("build fields", Current().build);
}

std::optional<std::string> DeviceProbe::ReadSerial() {
    return Guarded<std::optional<std::string>>("serial number", Current().serial);
}

std::string DeviceProbe::ReadNetworkCountryIso() {
    return Guarded<std::string>("network country", Current().networkCountryIso);
}
