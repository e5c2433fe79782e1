/*
 * Shows the stored points and animates rises, using the number on the label itself as the starting
 * point. OnEnable() subscribes to changes, each change restarts CountUp(), and OnDisable() undoes
 * the subscription and stops the routines.
 */
#include "screens/labels/BrilliancePointText.h"

#include <string>

#include "platform/engine/World.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Text.h"
#include "screens/labels/LabelKit.h"
#include "state/progress/GameData.h"

namespace {

int StoredPoints() {
    return GameData::Instance ? GameData::Instance->BrilliancePoint() : 0;
}

}  // namespace

void BrilliancePointText::Awake() {
    pointText = gameObject()->id();
}

void BrilliancePointText::OnEnable() {
    label_kit::WhenConfigReady(*this, [this] { Show(StoredPoints()); });
    // A nonzero `change_` means already subscribed, so a second enable does not add the handler
    // twice.
    if (GameData* data = GameData::Instance; data && change_ == 0) {
        change_ = data->onBrilliancePointChange.Add(this, [this] { OnBrilliancePointChange(); });
    }
}

void BrilliancePointText::OnDisable() {
    if (GameData::Instance && change_ != 0) GameData::Instance->onBrilliancePointChange.Remove(change_);
    change_ = 0;
    // This also ends a wait for the configuration that OnEnable() may have started on this label.
    StopAllCoroutines();
    countUp_ = 0;
}

void BrilliancePointText::Show(int value) {
    label_kit::Write(world(), pointText, engine::NumberText::ToText(value));
}

void BrilliancePointText::OnBrilliancePointChange() {
    StopCoroutine(countUp_);
    countUp_ = StartCoroutine(CountUp());
}

engine::Routine BrilliancePointText::CountUp() {
    engine::GameObject* object = world().Get(pointText);
    auto* label = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    const std::optional<int> shown =
        label ? engine::NumberText::TryParseInt(label->text) : std::nullopt;
    if (!shown) co_return;
    int value = *shown;
    // The target is read once; a change during the count restarts the routine, which reads it
    // anew.
    const int target = StoredPoints();
    const int delta = target - value;
    if (delta < 0) {
        Show(target);
        co_return;
    }
    if (delta > 9) {
        // From 100 to 137, step is 3 and rest is 7: ten frames show 103 to 130, then one more
        // shows 137.
        const int step = delta / kSteps;
        const int rest = delta % kSteps;
        for (int i = 0; i < kSteps; ++i) {
            if (i > 0) co_await engine::NextFrame();
            value += step;
            Show(value);
        }
        if (rest > 0) {
            co_await engine::NextFrame();
            Show(value + rest);
        }
        co_return;
    }
    for (int i = 0; i < delta; ++i) {
        if (i > 0) co_await engine::NextFrame();
        Show(++value);
    }
}
