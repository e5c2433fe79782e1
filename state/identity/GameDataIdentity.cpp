// The static side of GameData that identifies the player and counts usage:
// the player id, the network country code, the days played, the launches and
// the interstitials and rewarded videos shown. Every value lives in the
// settings store under the keys that GameData names.
#include <string>

#include "platform/engine/DateTime.h"
#include "platform/store/PlayerPrefs.h"
#include "state/identity/DeviceId.h"
#include "state/identity/DeviceProbe.h"
#include "state/progress/GameData.h"

using engine::PlayerPrefs;

std::string GameData::GetDeviceId() {
    if (PlayerPrefs::HasKey(KEY_DEVICE_ID)) {
        std::string stored = PlayerPrefs::GetString(KEY_DEVICE_ID);
        if (DeviceId::IsUsable(stored)) return stored;
    }
    const std::string id =
        DeviceId::Make(DeviceProbe::ReadBuild(), DeviceProbe::ReadSerial().value_or(""));
    PlayerPrefs::SetString(KEY_DEVICE_ID, id);
    return id;
}

std::string GameData::GetISOCountryCode() {
    return DeviceProbe::ReadNetworkCountryIso();
}

std::string GameData::CountryCode() const {
    return TryGetCountryCode();
}

std::string GameData::TryGetCountryCode() {
    return PlayerPrefs::GetString(countryCodeKey, "");
}

int GameData::GetUserDays() {
    int days = PlayerPrefs::GetInt(DAYS_CNT, 0);
    const int lastDay = PlayerPrefs::GetInt(LAST_DAY, 0);
    const int today = engine::Clock::Now().DayOfYear();
    if (today == lastDay) return days;
    ++days;
    PlayerPrefs::SetInt(DAYS_CNT, days);
    PlayerPrefs::SetInt(LAST_DAY, today);
    return days;
}

int GameData::GetGameOpenCount() {
    return PlayerPrefs::GetInt(GAME_OPEN_COUNT, 0);
}

void GameData::AddGameOpenCount() {
    PlayerPrefs::SetInt(GAME_OPEN_COUNT, GetGameOpenCount() + 1);
}

int GameData::GetFulladCnt() {
    return PlayerPrefs::GetInt(REPORT_FULLAD_CNT_KEY, 0);
}

void GameData::AddFulladCnt(int addvalue) {
    PlayerPrefs::SetInt(REPORT_FULLAD_CNT_KEY, GetFulladCnt() + addvalue);
    PlayerPrefs::Save();
}

int GameData::GetVideoadCnt() {
    return PlayerPrefs::GetInt(REPORT_VIDEOAD_CNT_KEY, 0);
}

void GameData::AddVideoadCnt(int addvalue) {
    PlayerPrefs::SetInt(REPORT_VIDEOAD_CNT_KEY, GetVideoadCnt() + addvalue);
    PlayerPrefs::Save();
}
