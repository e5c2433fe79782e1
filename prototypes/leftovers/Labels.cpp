/*
 * Writes scene state into text labels and shows or hides an overlay. Score changes its label only
 * when called, while QoGameController rewrites its rows and score line on each Update, so text put
 * there by other code does not last. A missing object or label is skipped.
 */
#include "prototypes/leftovers/Labels.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputMap.h"
#include "platform/ui/Text.h"

namespace leftovers {
namespace {

void SetText(engine::World& world, engine::ObjectId id, const std::string& text) {
    engine::GameObject* o = world.Get(id);
    if (auto* label = o ? o->GetComponent<engine::ui::Text>() : nullptr) label->text = text;
}

}  // namespace

Score* Score::scor() {
    engine::World* w = engine::World::Current();
    return w ? w->Find<Score>() : nullptr;
}

void Score::Awake() {
    world().Provide<Score>(this);
}

void Score::Update_Score(int score) {
    if (auto* label = GetComponent<engine::ui::Text>())
        label->text = "Score: " + std::to_string(score);
}

void InstructionsScript::Start() {
    if (engine::GameObject* o = world().Get(instructions)) o->SetActive(true);
}

void InstructionsScript::Update() {
    engine::InputMap& input = world().System<engine::InputMap>();
    for (int i = 0; i < input.touchCount(); ++i) {
        const engine::TouchInfo t = input.GetTouch(i);
        if (t.phase == engine::TouchPhase::Ended && t.tapCount > 0) touched = true;
    }
    if (!touched && !engine::Input::GetKeyDown(engine::KeyCode::Space)) return;
    if (engine::GameObject* o = world().Get(instructions)) o->SetActive(false);
    // Cleared after hiding, and the check goes on running, so a later tap hides the overlay again
    // if something has shown it.
    touched = false;
}

void QoGameController::Start() {
    for (int& n : textNums)
        n = engine::Random::Range(8, 24);
    score = 1;
    blockNum = prevBlockNum = 0;
}

void QoGameController::Update() {
    // Catches up by one per update: a blockNum that jumps from 2 to 5 raises the score over three
    // updates.
    if (prevBlockNum < blockNum) {
        ++prevBlockNum;
        ++score;
    }
    for (size_t i = 0; i < rowText.size(); ++i)
        SetText(world(), rowText[i], std::to_string(textNums[i]));
    SetText(world(), scoreText, "Score: " + std::to_string(score));
}

}  // namespace leftovers
