/*
 * Runs the home screen's play button from the saved progress. CaptionText() and Play() both
 * consult NeverPlayBefore() and AtLevelCap(), so a change to either test affects the caption and
 * the tap alike. OnEnable() clears the tap flag and writes the caption, Update() retries a caption
 * whose text was missing, and Start() may lock the button until a timer releases it.
 */
#include "screens/home/HomeViewManager.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/home/ScreenTexts.h"
#include "screens/root/UIViewController.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "services/reminders/IReminders.h"
#include "state/data/LevelData.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"

namespace {

int LevelCount() {
    return LevelData::Instance ? LevelData::Instance->LevelCount() : 0;
}

// With 10 levels a last played order of 7 gives 9, below the cap, while 8 gives 10 and reaches it.
// Without LevelData the count is 0, so any order from -2 up counts as the cap.
bool AtLevelCap(const GameData& data) {
    return data.LastPlayingLevelOrder() + 2 >= LevelCount();
}

}  // namespace

std::optional<std::string> HomeViewManager::CaptionText() {
    GameData* data = GameData::Instance;
    if (!data) return std::nullopt;
    if (data->NeverPlayBefore()) {
        const auto play = screen_texts::Find(&InterfaceTexts::language_play);
        if (!play) return std::nullopt;
        return screen_texts::Shaped(*play);
    }
    if (!AtLevelCap(*data)) {
        const auto label = screen_texts::Find(&InterfaceTexts::language_level_x);
        if (!label) return std::nullopt;
        return screen_texts::LevelCaption(*label, data->UnlockLevel());
    }
    const auto soon = screen_texts::Find(&InterfaceTexts::language_comming_soon);
    if (!soon) return std::nullopt;
    return screen_texts::Shaped(*soon);
}

void HomeViewManager::OnEnable() {
    playBtnClick = false;
    SetCaption();
    if (IReminders* reminders = world().Find<IReminders>()) reminders->CancelNotification();
}

void HomeViewManager::Start() {
    UIViewController* root = UIViewController::Instance;
    if (!root || !root->isPopupViewAboutToShow()) return;
    SetPlayButtonEnabled(false);
    // The release comes from this timer, whether or not the popup has closed by then.
    Invoke("EnablePlayBtn", kPopupLockSeconds, [this] { EnablePlayBtn(); });
}

void HomeViewManager::Update() {
    if (captionPending_) SetCaption();
}

void HomeViewManager::SetCaption() {
    const std::optional<std::string> caption = CaptionText();
    // A missing text blanks the label and leaves the flag set, so Update() tries again each frame
    // until one is found.
    captionPending_ = !caption;
    engine::GameObject* object = world().Get(LevelText);
    auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    if (text) text->text = caption.value_or("");
}

void HomeViewManager::SetPlayButtonEnabled(bool enabled) {
    engine::GameObject* object = world().Get(playBtn);
    if (auto* button = object ? object->GetComponent<engine::ui::Button>() : nullptr) {
        button->SetEnabled(enabled);
    }
}

void HomeViewManager::EnablePlayBtn() {
    SetPlayButtonEnabled(true);
}

void HomeViewManager::Play() {
    if (playBtnClick) return;
    // Set before the checks below, so even a tap that switches nothing uses up the button until
    // OnEnable().
    playBtnClick = true;
    GameData* data = GameData::Instance;
    if (!data) return;
    if (data->NeverPlayBefore()) data->SetNeverPlayBefore(false);
    if (AtLevelCap(*data)) return;
    LevelData* levels = LevelData::Instance;
    if (levels && !levels->allLevelsData.empty() && GameInfoHolder::Instance) {
        const int count = levels->LevelCount();
        // Orders count from 1 and the list from 0: order 12 with 10 levels is clamped to 10 and
        // takes index 9.
        const int order = std::clamp(data->UnlockLevel(), 1, count);
        GameInfoHolder::Instance->SetCurrentLevel(levels->allLevelsData[order - 1]);
    }
    if (ApplicationSceneManager* manager = ApplicationSceneManager::Instance) {
        manager->SwitchToPlayGameScene();
    }
}
