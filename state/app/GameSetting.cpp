/*
 * Reads the switches from the stored preferences on every call, with no copy kept in memory, and
 * sends every change through Store.
 */
#include "state/app/GameSetting.h"

#include "toolkit/prefs/GUIPlayerPrefs.h"

using zGUI::DevPackage::GUIPlayerPrefs;

bool GameSetting::StoredSoundOn() {
    return GUIPlayerPrefs::GetBool(SoundSettingKey, true);
}

bool GameSetting::SoundOn() const {
    return StoredSoundOn();
}

void GameSetting::SetSoundOn(bool value) {
    Store(SoundSettingKey, Sound, value);
}

bool GameSetting::MusicOn() const {
    return GUIPlayerPrefs::GetBool(MusicSettingKey, true);
}

void GameSetting::SetMusicOn(bool value) {
    Store(MusicSettingKey, Music, value);
}

bool GameSetting::NotificaitonOn() const {
    return GUIPlayerPrefs::GetBool(NotificationSettingKey, true);
}

void GameSetting::SetNotificaitonOn(bool value) {
    Store(NotificationSettingKey, Notification, value);
}

void GameSetting::Store(const char* key, const char* name, bool value) {
    // The value is stored before the event is raised, so a listener that reads the switch back
    // already sees the new one.
    GUIPlayerPrefs::SetBool(key, value);
    SettingChange.Raise(name, value);
}
