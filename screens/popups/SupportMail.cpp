/*
 * Gathers facts about the device and game into a Report and lays them out as a plain-text mail.
 * Collect fills the report, ReportLine joins its fields, Body frames that line, and Draft adds
 * recipient and subject. Only Collect reads the platform and the game state; the others work on
 * their arguments alone.
 */
#include "screens/popups/SupportMail.h"

#include <map>

#include "platform/device/AppVersion.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/device/Screen.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"

namespace support_mail {
namespace {

constexpr const char* kRule = "------------------------------------------------------";
constexpr int kBlankLines = 20;

std::string WithoutGuest(std::string id) {
    const std::string guest = "Guest_";
    // After a cut the search goes on from the same position, which now holds the following text,
    // so adjacent markers all go: "Guest_Guest_12" becomes "12".
    for (size_t at = id.find(guest); at != std::string::npos; at = id.find(guest, at)) {
        id.erase(at, guest.size());
    }
    return id;
}

}  // namespace

// Names must match a key exactly, including case. The table is static, so it is built once, on the
// first call.
std::string LanguageCode(const std::string& systemLanguage, const std::string& fallback) {
    static const std::map<std::string, std::string> kCodes = {
        {"Afrikaans", "AF"}, {"Arabic", "AR"},    {"Czech", "CS"},      {"Danish", "DA"},
        {"Dutch", "NL"},     {"Finnish", "FI"},   {"French", "FR"},     {"German", "DE"},
        {"Greek", "EL"},     {"Hungarian", "HU"}, {"Indonesian", "ID"}, {"Italian", "IT"},
        {"Norwegian", "NO"}, {"Polish", "PL"},    {"Portuguese", "PT"}, {"Russian", "RU"},
        {"Spanish", "ES"},   {"Swedish", "SV"},   {"Turkish", "TR"},
    };
    const auto found = kCodes.find(systemLanguage);
    return found != kCodes.end() ? found->second : fallback;
}

// Fields are not escaped, so the line cannot be split safely at each dash: eight fields need seven
// separators, but a screen size such as "1080-1920" brings an eighth dash. An empty field leaves
// two dashes side by side.
std::string ReportLine(const Report& r) {
    return r.deviceId + "-" + r.operatingSystem + "-" + r.deviceModel + "-" + r.screenSize + "-" +
           r.languageCode + "-" + r.levelOrder + "-" + r.version + "-" + r.countryCode;
}

// The blank lines come first, so the report stands below them; no newline follows the closing
// rule.
std::string Body(const Report& report) {
    std::string body(kBlankLines, '\n');
    body += kRule;
    body += '\n';
    body += ReportLine(report);
    body += '\n';
    body += kRule;
    return body;
}

Report Collect() {
    Report r;
    r.deviceId = WithoutGuest(GameData::GetDeviceId());
    r.operatingSystem = engine::DeviceInfo::OperatingSystem();
    r.deviceModel = engine::DeviceInfo::DeviceModel();
    r.screenSize =
        std::to_string(engine::Screen::width()) + "-" + std::to_string(engine::Screen::height());
    // The game's own language code is used when the table does not list the system language.
    r.languageCode =
        LanguageCode(engine::DeviceLanguage::System(), BackgroundControl::GetLanguageCode());
    // The live GameData answers when there is one; otherwise the static lookup does, so a report
    // can be made without an instance.
    const int order = GameData::Instance ? GameData::Instance->LastPlayingLevelOrder()
                                         : GameData::TryGetLastPlayingLevelOrder();
    r.levelOrder = std::to_string(order);
    r.version = engine::kAppVersion;
    r.countryCode = GameData::GetISOCountryCode();
    return r;
}

engine::MailDraft Draft(const std::string& address, const Report& report) {
    return engine::MailDraft{{address}, kSubject, Body(report)};
}

}  // namespace support_mail
