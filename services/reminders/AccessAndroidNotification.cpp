/*
 * Plans local reminders in two independent schedules over one notification service. SendNotice
 * wipes everything the service holds and plans up to three reminders from the interface texts;
 * UpdateInviteTask cancels only the ids it stored earlier and plans up to four from the
 * configuration. Both take their words from UnfoundWords and end in Schedule, which fills in the
 * request and clamps the delay. Set has to store the switch before UpdateTasks reads it back
 * through RemindersOn.
 */
#include "services/reminders/AccessAndroidNotification.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/DateTime.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/store/PlayerPrefs.h"
#include "services/reminders/ReminderText.h"
#include "state/app/GameSetting.h"
#include "state/config/GameConfig.h"
#include "state/data/LevelData.h"
#include "state/data/WordDictionary.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"
#include "toolkit/prefs/GUIPlayerPrefs.h"

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;
constexpr int kEveningBase = 19 * kSecondsPerHour;  // 19:00:00
constexpr int kInviteHour = 20;
constexpr int kInviteItems = 4;

// The live GameSetting decides when there is one; before that the stored value is read, and a
// player who never chose counts as on.
bool RemindersOn() {
    if (GameSetting* setting = GameSetting::Instance) return setting->NotificaitonOn();
    return zGUI::DevPackage::GUIPlayerPrefs::GetBool(GameSetting::NotificationSettingKey, true);
}

// Without level data the count is 0, which makes the limit in SendNotice -5, so any level order
// from -5 up gets no reminders.
int LevelCount() {
    return LevelData::Instance ? LevelData::Instance->LevelCount() : 0;
}

// The unfound words of the level in play; empty pieces of the stored list
// name no word and are left out.
std::vector<std::string> UnfoundWords() {
    std::vector<std::string> words =
        GameData::stringToList(engine::PlayerPrefs::GetString(GameData::unmatchLevelWordKey, ""));
    std::erase_if(words, [](const std::string& word) { return word.empty(); });
    return words;
}

// The interface texts once the dictionary's worker has published them (a
// pause early in the run waits for the worker to finish).
std::shared_ptr<const InterfaceTexts> PublishedTexts() {
    if (WordDictionary* dictionary = WordDictionary::Instance) {
        if (!dictionary->TextsParsed()) dictionary->JoinWorker();
    }
    return GameData::Texts();
}

// The list must not be empty, as there would be no index to draw; both callers check first.
std::string Pick(const std::vector<std::string>& words) {
    return words[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(words.size())))];
}

// A delay that lies in the past means "now".
double Clamped(double seconds) {
    return std::max(0.0, seconds);
}

}  // namespace

AccessAndroidNotification& AccessAndroidNotification::Instance() {
    static AccessAndroidNotification instance;
    return instance;
}

// Both schedules pass through here, so callers may hand over a negative delay and get an immediate
// reminder.
int AccessAndroidNotification::Schedule(double delaySeconds, const std::string& text, int icon) {
    engine::LocalNotificationRequest request;
    request.title = AppName;
    request.text = text;
    request.smallIconColor = kSmallIconColor;
    request.smallIcon = icon;
    request.silent = false;
    request.delaySeconds = Clamped(delaySeconds);
    return engine::LocalNotifications::Schedule(request);
}

int AccessAndroidNotification::notice(int, double dtSeconds, const std::string& value) {
    return Schedule(dtSeconds, value, engine::NotificationIcons::kHeart);
}

void AccessAndroidNotification::SendNotice() {
    if (!RemindersOn()) return;
    engine::Log::Info("NOTIFY:REGISTER");
    // With 100 levels the reminders stop from order 95 on. Both early returns come before
    // CancelAll, so they leave what is already scheduled untouched.
    if (GameData::TryGetLastPlayingLevelOrder() >= LevelCount() - kLastLevelsWithoutReminders) {
        return;
    }
    engine::LocalNotifications::CancelAll();

    const engine::DateTime now = engine::Clock::Now();
    const int h = now.Hour(), m = now.Minute(), s = now.Second();
    const float r = engine::Random::value();
    // Seconds from now to today's base hour, negative once it has passed. Example for the 19:00
    // base at 21:30:15: 68400 - 1800 - 75600 - 15 = -9015, which splits into -2 hours, -30 minutes
    // and -15 seconds. after(24) is then 22 * 3600 - 1800 - 15 = 77385 seconds, which is 19:00:00
    // tomorrow.
    const int d = r <= 0.5f ? (GameConfig::LaunchHour - h) * kSecondsPerHour - m * 60 - s
                            : kEveningBase - m * 60 - h * kSecondsPerHour - s;
    // Hours, minutes and seconds each carry the sign of d; their signed sum
    // is d, so every reminder falls on the base hour of a later day.
    const int hours = d / kSecondsPerHour;
    // C++ division rounds toward zero and the remainder keeps the sign of d; rounding down instead
    // would still need the matching remainder for the sum to hold.
    const int rest = d % kSecondsPerHour;
    const int minutes = rest / 60, seconds = rest % 60;
    // With a launch hour from 0 to 23, d stays above -86400, so even after(24) lies at least one
    // second ahead.
    auto after = [&](int dayHours) {
        return static_cast<double>((hours + dayHours) * kSecondsPerHour + minutes * 60 + seconds);
    };

    const std::shared_ptr<const InterfaceTexts> texts = PublishedTexts();
    // A null `word` means the text is used as it stands, without completion.
    auto scheduleText = [&](const InterfaceTexts::Text& text, double delay,
                            const std::string* word) {
        if (!text) {
            engine::Log::Warning(
                "Reminders: a reminder text is missing; that reminder is left out");
            return;
        }
        notice(
            0, delay,
            word ? CompleteReminderText(*text, *word, BackgroundControl::is_ar_language) : *text);
    };
    scheduleText(texts->language_notification1, after(24), nullptr);

    const std::vector<std::string> words = UnfoundWords();
    // The first reminder needs no word and is already scheduled at this point; only the two that
    // name one are skipped.
    if (words.empty()) return;
    const std::string first = Pick(words);
    // Drawn independently, so both reminders may name the same word.
    const std::string second = Pick(words);
    scheduleText(texts->language_notification2, after(48), &first);
    scheduleText(texts->language_notification3, after(72), &second);
}

void AccessAndroidNotification::CancelNotification() {
    engine::Log::Info("NOTIFY:CANCELALL");
    engine::LocalNotifications::CancelAll();
}

// Switching off cancels the reminders of both schedules, and UpdateTasks then does nothing.
// Switching on plans only the invite items; the other reminders wait for the next SendNotice.
void AccessAndroidNotification::Set(bool on) {
    if (!on) engine::LocalNotifications::CancelAll();
    if (GameSetting* setting = GameSetting::Instance) {
        setting->SetNotificaitonOn(on);
    } else {
        zGUI::DevPackage::GUIPlayerPrefs::SetBool(GameSetting::NotificationSettingKey, on);
    }
    UpdateTasks();
}

void AccessAndroidNotification::UpdateTasks() {
    if (RemindersOn()) UpdateInviteTask();
}

void AccessAndroidNotification::UpdateInviteTask() {
    using engine::PlayerPrefs;
    // The position ties key, id and configuration item together: slot k belongs to items[k], and
    // the fourth slot is stored under the key ending in 5. Changing a key would lose track of ids
    // stored by an earlier run.
    const char* keys[kInviteItems] = {key_invite_notification_id, key_invite_notification_id2,
                                      key_invite_notification_id3, key_invite_notification_id5};
    int ids[kInviteItems];
    for (int k = 0; k < kInviteItems; ++k)
        ids[k] = PlayerPrefs::GetInt(keys[k], -1);
    // The first slot speaks for the whole set: -1 (never stored) or 0 (not scheduled) there means
    // no cancelling at all.
    if (ids[0] > 0) {
        for (int id : ids)
            engine::LocalNotifications::Cancel(id);
    }

    const engine::DateTime now = engine::Clock::Now();
    // The next 20:00 that is still ahead. At 19:59:59 it is one second away; at 20:00:00 sharp it
    // is already tomorrow's, so t is 86400.
    engine::DateTime base = now.Date().AddHours(kInviteHour);
    if (now.Hour() >= kInviteHour) base = base.AddDays(1);
    const double t = base.TotalSecondsSince(now);

    const std::vector<NotificationItem> items = GameConfig::Instance
                                                    ? GameConfig::Instance->Notifications
                                                    : std::vector<NotificationItem>{};
    // AfterDay 1 means the next 20:00. At 21:00, t is 82800, so AfterDay 2 gives 169200 seconds.
    // AfterDay 0 falls at or before now and is clamped to zero.
    auto delayOf = [&](size_t k) {
        return t + static_cast<double>(items[k].AfterDay - 1) * kSecondsPerDay;
    };
    // Starts from the stored ids, so a slot that is not planned again below keeps its old value
    // when all four are written back.
    int scheduled[kInviteItems] = {ids[0], ids[1], ids[2], ids[3]};
    if (items.size() > 0) {
        scheduled[0] = Schedule(delayOf(0), items[0].Content, engine::NotificationIcons::kHeart);
    }
    const std::vector<std::string> words = UnfoundWords();
    if (!words.empty()) {
        // Slots 1 and 2 name a word, each with its own draw; the second bound covers a
        // configuration with fewer items.
        for (size_t k = 1; k <= 2 && k < items.size(); ++k) {
            // False makes the word replace "{0}" whatever the interface language, whereas
            // SendNotice follows is_ar_language.
            scheduled[k] = Schedule(delayOf(k),
                                    CompleteReminderText(items[k].Content, Pick(words),
                                                         /*rightToLeft=*/false),
                                    engine::NotificationIcons::kMessage);
        }
    }
    if (items.size() > 3) {
        scheduled[3] = Schedule(delayOf(3), items[3].Content, engine::NotificationIcons::kMessage);
    }
    for (int k = 0; k < kInviteItems; ++k)
        PlayerPrefs::SetInt(keys[k], scheduled[k]);
}
