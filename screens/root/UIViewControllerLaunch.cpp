// The launch popups of the interface root: once per start of the main scene,
// the daily reward on a new day, otherwise perhaps the special offer drawn
// from the configuration. The popups themselves are scene objects
// (dailyRewardPanel, onSaleViewObject); a missing one is skipped.
#include <algorithm>

#include "platform/engine/DateTime.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/store/PlayerPrefs.h"
#include "screens/root/UIViewController.h"
#include "state/progress/ConfigAccess.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"
#include "toolkit/prefs/GUIDateTime.h"

namespace {

constexpr float kLaunchPopupDelay = 1.0f;
// Below this level order isPopupViewAboutToShow rejects every offer, so level 9 gets none and
// level 10 is the first that can.
constexpr int kFirstOfferLevel = 10;

bool IsNewDay() {
    auto* dateTime = GUI::GuiDateTime::GUIDateTime::Instance;
    return dateTime && dateTime->isNewDay;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Only one of the two is scheduled. The offer branch shows something only if
// isPopupViewAboutToShow has set lastchecksaleflag before the delay runs out.
void UIViewController::TryShowPopupViewOnLaunch() {
    if (IsNewDay()) {
        Invoke("ShowDailyReward", kLaunchPopupDelay, [this] { ShowDailyReward(); });
    } else {
        Invoke("OnSalePopupCheckOnLaunch", kLaunchPopupDelay,
               [this] { OnSalePopupCheckOnLaunch(); });
    }
}

// Answers the question and also records the result of the draw: lastchecksaleflag carries it to
// OnSalePopupCheckOnLaunch, so that the offer is not drawn a second time. A new day returns early,
// before any draw.
bool UIViewController::isPopupViewAboutToShow() {
    if (IsNewDay()) return true;
    lastchecksaleflag = false;
    const int order =
        GameData::Instance ? GameData::Instance->LastPlayingLevelOrder() : GameData::kDefaultLevel;
    if (order < kFirstOfferLevel) return false;
    const engine::DateTime now = engine::Clock::Now();
    const int today = dayOfWeekIndex(static_cast<int>(now.DayOfWeekValue()));
    const int hour = now.Hour();
    for (const SpecialOfferInLaunchConfig& offer : ConfigAccess::Values().PopupInLaunch) {
        if (!Contains(offer.days, today)) continue;
        if (offer.timespan.size() < 2) continue;
        // The window is half open: {18, 21} accepts hours 18, 19 and 20. The start must be below
        // the end, since a pair such as {22, 2} accepts no hour.
        if (hour < offer.timespan[0] || hour >= offer.timespan[1]) continue;
        const int draw = engine::Random::Range(0, 1000);
        // prob is a fraction: 0.25 gives 250, so draws up to and including 250 win. Each offer
        // that fits the day and hour has its own draw, and the first win ends the search.
        if (offer.prob * 1000 >= static_cast<float>(draw)) {
            lastchecksaleflag = true;
            return true;
        }
    }
    return false;
}

void UIViewController::ShowDailyReward() {
    ActivateIfSet(dailyRewardPanel);
}

void UIViewController::OnSalePopupCheckOnLaunch() {
    if (!lastchecksaleflag) return;
    // Clearing the flag uses up the draw, so a second call shows nothing until a new draw wins.
    lastchecksaleflag = false;
    ShowOnSaleView();
}

void UIViewController::ShowOnSaleView() {
    displayedOnsaleThisLaunch = true;
    ActivateIfSet(onSaleViewObject);
}

// Moves day 0 to the end of the week and leaves 1 to 6 as they are, so the days listed in an offer
// must run from 1 to 7.
int UIViewController::dayOfWeekIndex(int day) {
    return day == 0 ? 7 : day;
}

// Keeps a stored count of level starts in a row with a low balance. With CoinsLessThan at 100, a
// balance of 99 raises a count of 2 to 3, and 100 sets it to 0. No completed level, or one listed
// in ReviewLevels, leaves the count as it was.
void UIViewController::OnSalePopupCheckOnLevelStart() {
    const WordLevel* completed =
        GameInfoHolder::Instance ? GameInfoHolder::Instance->completedLevel() : nullptr;
    const int n = completed ? completed->order : 0;
    if (n <= 0 || Contains(ConfigAccess::Values().ReviewLevels, n)) return;
    const float coins = GameData::Instance ? GameData::Instance->CoinBalance() : 0;
    if (coins >= static_cast<float>(ConfigAccess::Values().PopupInGame.CoinsLessThan)) {
        SetLastXLevels(0);
    } else {
        SetLastXLevels(lastXLevels() + 1);
    }
}

int UIViewController::lastXLevels() {
    return engine::PlayerPrefs::GetInt(kLastXLevelsKey, 0);
}

void UIViewController::SetLastXLevels(int value) {
    engine::PlayerPrefs::SetInt(kLastXLevelsKey, value);
}
