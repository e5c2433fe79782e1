/*
 * Keeps the coin total and copies it to the label each frame; other components reach it through
 * the world it registers with.
 */
#include "prototypes/lane_runner/GameAttribute.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"

namespace lane_runner {

GameAttribute* GameAttribute::instance() {
    engine::World* w = engine::World::Current();
    return w ? w->Find<GameAttribute>() : nullptr;
}

void GameAttribute::Awake() {
    world().Provide<GameAttribute>(this);
}

void GameAttribute::Start() {
    coin = 0;
}

void GameAttribute::AddCoin(int coinNUmber) {
    // The multiplier applies at the moment of adding, so coins already counted keep their value.
    coin += coinNUmber * multiply;
}

void GameAttribute::Update() {
    engine::GameObject* label = world().Get(Text_Coin);
    if (auto* text = label ? label->GetComponent<engine::ui::Text>() : nullptr)
        text->text = std::to_string(coin);
}

}  // namespace lane_runner
