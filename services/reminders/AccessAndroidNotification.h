#pragma once
// The local reminders, over the phone's notification service (the desktop
// stand-in engine::LocalNotifications). One scheduler for the process
// (Instance()), with no state of its own: the service holds what is
// scheduled. The main scene makes it the world's IReminders.
//
// SendNotice (the game goes to the background, or quits from home), when
// reminders are on and the player is not within five levels of the last one:
// cancels everything, then schedules "Tessaly" reminders at one hour of the
// day, 24, 48 and 72 hours after today's base. The base is the launch hour or
// 19:00, with even odds; it may lie in the past. The second and third name a
// word drawn from the current level's unfound words, and are left out when
// there is none. The texts are the interface texts "notification1" to
// "notification3"; a text that is missing leaves its reminder out.
// CancelNotification (the game comes back, home appears) cancels everything.
//
// UpdateInviteTask is a second schedule, driven by the configuration's
// notification items, that only Set(true) starts; it keeps the ids it
// scheduled in the settings store. Delays never go below zero.
#include <string>

#include "platform/engine/Math.h"
#include "services/reminders/IReminders.h"

class AccessAndroidNotification : public IReminders {
  public:
    static constexpr const char* AppName = "Tessaly";
    static constexpr const char* key_invite_notification_id = "key_invite_notification_id";
    static constexpr const char* key_invite_notification_id2 = "key_invite_notification_id2";
    static constexpr const char* key_invite_notification_id3 = "key_invite_notification_id3";
    static constexpr const char* key_invite_notification_id4 = "key_invite_notification_id4";
    static constexpr const char* key_invite_notification_id5 = "key_invite_notification_id5";
    static constexpr engine::Color kSmallIconColor{0, 0.6f, 1, 1};
    // The player gets no reminders this close to the last level.
    static constexpr int kLastLevelsWithoutReminders = 5;

    static AccessAndroidNotification& Instance();

    void SendNotice() override;
    void CancelNotification() override;

    // Schedules one reminder `dtSeconds` from now with `value` as its message
    // and the heart icon; answers the service's id (0: not scheduled). `id`
    // is not used.
    static int notice(int id, double dtSeconds, const std::string& value);

    void Set(bool on);
    void UpdateTasks();
    void UpdateInviteTask();

  private:
    static int Schedule(double delaySeconds, const std::string& text, int icon);
};
