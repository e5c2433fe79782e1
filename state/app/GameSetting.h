#pragma once
// The player's three switches (sound, music, reminders), stored as booleans
// (1 or 0, on when absent). Every set raises SettingChange(name, value), also
// when the value does not change.
#include <string>

#include "platform/engine/Event.h"
#include "toolkit/singleton/SingleInstance.h"

class GameSetting : public SingleInstance<GameSetting> {
  public:
    static constexpr const char* SoundSettingKey = "lumen_tile_sound_setting";
    static constexpr const char* MusicSettingKey = "lumen_tile_music_setting";
    static constexpr const char* NotificationSettingKey = "notification_setting";
    static constexpr const char* Sound = "Sound";
    static constexpr const char* Music = "Music";
    static constexpr const char* Notification = "Notification";

    engine::Event<const std::string&, bool> SettingChange;

    bool SoundOn() const;
    void SetSoundOn(bool value);
    bool MusicOn() const;
    void SetMusicOn(bool value);
    bool NotificaitonOn() const;
    void SetNotificaitonOn(bool value);

    // The stored sound switch, also when no GameSetting object exists.
    static bool StoredSoundOn();

  private:
    void Store(const char* key, const char* name, bool value);
};
