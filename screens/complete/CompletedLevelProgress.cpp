/*
 * Shows how far the completed level has brought the player through its chapter. OnEnable colours
 * the bar and badge, works out the position and the chapter's length, and picks one of two views.
 * The view for a new level runs as a chain: a delay, the fill tween, the final text and, at the
 * chapter's end, the badge. Each link starts the next one, so the order does not rest on timers
 * running side by side.
 */
#include "screens/complete/CompletedLevelProgress.h"

#include "platform/engine/World.h"
#include "platform/text/Format.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "screens/complete/LevelCompletion.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"
#include "toolkit/views/Style.h"

namespace {

template <class T>
T* Find(engine::World& world, engine::ObjectId id) {
    engine::GameObject* object = world.Get(id);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void CompletedLevelProgress::OnEnable() {
    // The colour follows the last playing level, while the counts further down follow the
    // completed one. ColorByLevel is passed the order less one, so level 5 asks for 4.
    const int last =
        GameData::Instance ? GameData::Instance->LastPlayingLevelOrder() : GameData::kDefaultLevel;
    // The chapter's colour, darkened where white text on it would not read.
    const engine::Color color = style::WithContrast(BackgroundControl::ColorByLevel(last - 1),
                                                    style::palette::kWhite, 4.5f);
    if (auto* bar = Find<engine::ui::Image>(world(), progressFillImage)) bar->color = color;
    if (auto* badge = Find<engine::ui::Image>(world(), seriesCompletedObject)) badge->color = color;

    const int order = LevelCompletion::CompletedOrder();
    const int cur = BackgroundControl::ChapterLevelPosition(order);
    const int total = BackgroundControl::ChapterLevels(order);
    if (LevelCompletion::IsNewLevel()) {
        SetViewForNewCompletedLevel(cur, total);
    } else {
        SetViewForEarlyComletedLevel(cur, total);
    }
}

void CompletedLevelProgress::OnDisable() {
    SetShown(progressObject, false);
    SetShown(seriesCompletedObject, false);
}

void CompletedLevelProgress::SetShown(engine::ObjectId id, bool shown) {
    if (engine::GameObject* object = world().Get(id)) object->SetActive(shown);
}

void CompletedLevelProgress::SetText(int cur, int total) {
    if (auto* text = Find<engine::ui::Text>(world(), seriesNameProgressText)) {
        text->text = engine::Format("{0}/{1}", cur, total);
    }
}

void CompletedLevelProgress::SetFill(float amount) {
    if (auto* bar = Find<engine::ui::Image>(world(), progressFillImage)) bar->fillAmount = amount;
}

void CompletedLevelProgress::SetViewForNewCompletedLevel(int cur, int total) {
    // Guards the divisions below. With no chapter length the method returns before SetShown, so it
    // does not bring up the bar.
    if (total <= 0) return;
    // For level 3 of a chapter of 5 the bar starts at 2/5 = 0.4 and later fills to 0.6. The cast
    // matters, as integer division would give 0.
    SetFill(static_cast<float>(cur - 1) / total);
    SetText(cur - 1, total);
    SetShown(progressObject, true);
    Invoke("FillProgress", kFillDelay, [this, cur, total] {
        auto done = [this, cur, total] {
            SetText(cur, total);
            if (cur == total) {
                Invoke("ShowSeriesCompletedObject", kBadgeDelay,
                       [this] { ShowSeriesCompletedObject(); });
            }
        };
        auto* bar = Find<engine::ui::Image>(world(), progressFillImage);
        engine::TweenHandle fill =
            bar ? engine::tw::DOFillAmount(bar, static_cast<float>(cur) / total, kFillSeconds)
                : engine::TweenHandle();
        // Without a bar image or a running tween no completion would ever arrive, so the final
        // text and the badge step are run directly.
        if (!fill.IsActive()) {
            done();
            return;
        }
        // The tween can complete after this component is gone. The callback therefore carries the
        // serial and calls done, which uses this, only if the current world still finds the
        // component.
        const uint64_t serial = this->serial();
        fill.OnComplete([serial, done] {
            engine::World* w = engine::World::Current();
            if (w && w->FindComponentBySerial(serial)) done();
        });
    });
}

void CompletedLevelProgress::SetViewForEarlyComletedLevel(int cur, int total) {
    if (total <= 0) return;
    SetFill(static_cast<float>(cur) / total);
    SetText(cur, total);
    SetShown(progressObject, true);
}

void CompletedLevelProgress::ShowSeriesCompletedObject() {
    SetShown(progressObject, false);
    SetShown(seriesCompletedObject, true);
}
