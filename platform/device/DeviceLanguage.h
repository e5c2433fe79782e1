#pragma once
// The device's languages as the game reads them: the system language as an
// English name ("German"; SystemLanguageName of the process locale) and the
// phone's default locale language code ("ur"; DefaultLocaleLanguage, empty
// when unknown). Tests replace the sources; the game reads System() and
// Locale(). Safe to use from any thread.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class DeviceLanguage {
  public:
    using Source = std::function<std::string()>;
    static std::string System();
    static std::string Locale();
    // Replaces a source; an empty source restores the device's own.
    static void SetSystemSource(Source source);
    static void SetLocaleSource(Source source);
};

// Fixed device languages for tests: installs itself as both sources while it
// lives, and restores the device's own sources when it goes.
class FakeDeviceLanguage {
  public:
    explicit FakeDeviceLanguage(std::string system, std::string locale = "");
    ~FakeDeviceLanguage();
    FakeDeviceLanguage(const FakeDeviceLanguage&) = delete;
    FakeDeviceLanguage& operator=(const FakeDeviceLanguage&) = delete;
    void Set(std::string system, std::string locale = "");

  private:
    struct Values;
    std::shared_ptr<Values> values_;
};

}  // namespace engine
