/*
 * Answers two language questions through replaceable functions held in one process-wide,
 * mutex-guarded record. A read copies the function under the lock and calls it after the lock is
 * released, falling back to the device's own lookup when the function is empty. The fake installs
 * two functions that share its values, so changing the values later needs no new installation.
 */
#include "platform/device/DeviceLanguage.h"

#include <mutex>
#include <utility>

#include "platform/device/AndroidLocale.h"
#include "platform/device/SystemLanguage.h"

namespace engine {
namespace {

struct Sources {
    std::mutex mutex;
    DeviceLanguage::Source system;
    DeviceLanguage::Source locale;
};

Sources& Current() {
    static Sources sources;
    return sources;
}

// Returns a copy so that the source runs outside the lock; a source that itself called a setter
// would otherwise lock the same mutex twice. The member pointer lets one function serve both
// fields.
DeviceLanguage::Source Copy(DeviceLanguage::Source Sources::*which) {
    std::lock_guard lock(Current().mutex);
    return Current().*which;
}

void Replace(DeviceLanguage::Source Sources::*which, DeviceLanguage::Source source) {
    std::lock_guard lock(Current().mutex);
    Current().*which = std::move(source);
}

}  // namespace

std::string DeviceLanguage::System() {
    const Source source = Copy(&Sources::system);
    return source ? source() : SystemLanguageName();
}

std::string DeviceLanguage::Locale() {
    const Source source = Copy(&Sources::locale);
    return source ? source() : DefaultLocaleLanguage();
}

void DeviceLanguage::SetSystemSource(Source source) {
    Replace(&Sources::system, std::move(source));
}

void DeviceLanguage::SetLocaleSource(Source source) {
    Replace(&Sources::locale, std::move(source));
}

struct FakeDeviceLanguage::Values {
    std::mutex mutex;
    std::string system;
    std::string locale;
};

FakeDeviceLanguage::FakeDeviceLanguage(std::string system, std::string locale)
    : values_(std::make_shared<Values>()) {
    // The values are filled in before the sources are installed, so no reader sees them empty in
    // between.
    Set(std::move(system), std::move(locale));
    // The function holds its own share of the values, so a copy still running in another thread
    // stays valid after the fake is gone.
    DeviceLanguage::SetSystemSource([values = values_] {
        std::lock_guard lock(values->mutex);
        return values->system;
    });
    DeviceLanguage::SetLocaleSource([values = values_] {
        std::lock_guard lock(values->mutex);
        return values->locale;
    });
}

FakeDeviceLanguage::~FakeDeviceLanguage() {
    // Goes back to the device's own lookup, not to a source that was set before the fake.
    DeviceLanguage::SetSystemSource(nullptr);
    DeviceLanguage::SetLocaleSource(nullptr);
}

void FakeDeviceLanguage::Set(std::string system, std::string locale) {
    std::lock_guard lock(values_->mutex);
    values_->system = std::move(system);
    values_->locale = std::move(locale);
}

}  // namespace engine
