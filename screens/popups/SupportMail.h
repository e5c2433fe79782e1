#pragma once
// The support mail of the settings popup: a draft to the support address
// with the subject "Tessaly (Support)" and a body of 20 empty lines, then
// the device report between two rules of 54 dashes. The report line is the
// device id (without "Guest_"), operating system, device model, screen size
// ("1080-1920"), language code, last played level, version and country
// code, joined by "-" as plain text.
#include <string>

#include "platform/device/UrlOpener.h"

namespace support_mail {

inline constexpr const char* kSubject = "Tessaly (Support)";

struct Report {
    std::string deviceId, operatingSystem, deviceModel, screenSize, languageCode, levelOrder,
        version, countryCode;
};

// The language code of a system language name ("French" -> "FR"); any
// unlisted language gives `fallback` (the game language's own code).
std::string LanguageCode(const std::string& systemLanguage, const std::string& fallback);
std::string ReportLine(const Report& report);
std::string Body(const Report& report);
// The report of this device and game, as the platform answers it.
Report Collect();
engine::MailDraft Draft(const std::string& address, const Report& report);

}  // namespace support_mail
