/*
 * Shows the coin balance and pulses the parent when it grows. Begin() runs once the configuration
 * is ready, writes the first balance and only then subscribes, so the first change is compared
 * with a value already shown.
 */
#include "screens/labels/PlayerCoinText.h"

#include "platform/engine/World.h"
#include "platform/tween/TransformTweens.h"
#include "screens/labels/LabelKit.h"
#include "state/progress/GameData.h"

void PlayerCoinText::Awake() {
    coinText = gameObject()->id();
    // Without a parent `rt` stays unset and a rise only changes the text.
    if (engine::Transform* parent = transform()->parent()) rt = parent->gameObject()->id();
}

void PlayerCoinText::Start() {
    label_kit::WhenConfigReady(*this, [this] { Begin(); });
}

void PlayerCoinText::Begin() {
    GameData* data = GameData::Instance;
    if (!data) return;
    lastCoinValue = data->CoinBalance();
    label_kit::Write(world(), coinText, label_kit::Number(lastCoinValue));
    data->onCoinBalanceChange.Add(this, [this] { OnCoinBalanceChange(); });
}

void PlayerCoinText::OnCoinBalanceChange() {
    GameData* data = GameData::Instance;
    if (!data) return;
    const float balance = data->CoinBalance();
    label_kit::Write(world(), coinText, label_kit::Number(balance));
    engine::GameObject* parent = world().Get(rt);
    if (lastCoinValue < balance && parent) {
        scaleTween.Kill();
        engine::Transform* t = parent->transform();
        // The callback checks the id before using `t`, since the parent may be gone when the
        // growth ends.
        scaleTween = engine::tw::DOScale(t, kPulseScale, kGrowSeconds).OnComplete([t, id = rt] {
            engine::World* w = engine::World::Current();
            if (w && w->Get(id)) engine::tw::DOScale(t, 1.0f, kShrinkSeconds);
        });
    }
    // Stored on a fall too: going 100, 80, 90 pulses at 90.
    lastCoinValue = balance;
}
