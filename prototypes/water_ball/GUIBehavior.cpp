/*
 * Counts goals, ends the match and draws the labels. AddPointToScore switches the shared state to
 * WinScreen; Update sees that state, lets the timer run and finally loads the match again. The
 * labels are rewritten in full on each update, so a change of score needs no extra call.
 */
#include "prototypes/water_ball/GUIBehavior.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "prototypes/water_ball/GameStateManager.h"
#include "prototypes/water_ball/SwimmerBehavior.h"
#include "prototypes/water_ball/WaterBallScenes.h"

namespace water_ball {
namespace {

void Write(engine::World& world, engine::ObjectId id, const std::string& text) {
    engine::GameObject* o = world.Get(id);
    // An id without an object, or an object without a text, is skipped.
    if (auto* label = o ? o->GetComponent<engine::ui::Text>() : nullptr) label->text = text;
}

}  // namespace

void GUIBehavior::AddPointToScore(bool isRedTeam) {
    (isRedTeam ? redScore : blueScore) += 1;
    // With MaxScore at 10 the tenth point of either team gets past this line.
    if (redScore < MaxScore && blueScore < MaxScore) return;
    if (GameStateManager* m = GameStateManager::singleton()) m->State = GameState::WinScreen;
    WinScreenMessage = redScore >= MaxScore ? "Red Team Wins" : "Blue Team Wins";
}

void GUIBehavior::Update() {
    const bool winScreen = CurrentGameState() == GameState::WinScreen;
    // The win pause runs on frame time.
    if (winScreen) WinScreenTimer += world().time().deltaTime;
    Draw();
    // Keys pressed during the first two seconds are ignored, so play still going on does not skip
    // the win screen.
    if (!winScreen || WinScreenTimer <= 2 || !engine::Input::anyKeyDown()) return;
    // The state goes back to Play before the load, so that the new match does not read WinScreen
    // from it.
    if (GameStateManager* m = GameStateManager::singleton()) m->State = GameState::Play;
    world().LoadScene(kMatchScene);
}

void GUIBehavior::Draw() {
    Write(world(), scoreLabel,
          "Red " + std::to_string(redScore) + " : " + std::to_string(blueScore) + " Blue");
    const bool winScreen = CurrentGameState() == GameState::WinScreen;
    // Outside the win screen this stays empty, which clears the label.
    std::string message;
    if (winScreen) {
        message = WinScreenMessage;
        if (WinScreenTimer > 2) message += "\nPress any key for a new match";
    }
    Write(world(), messageLabel, message);
    // The same index joins a swimmer to its turbo label, so both arrays have to be filled in the
    // same order.
    for (size_t i = 0; i < swimmers.size(); ++i) {
        engine::GameObject* o = world().Get(swimmers[i]);
        auto* s = o ? o->GetComponent<SwimmerBehavior>() : nullptr;
        if (s) Write(world(), turboLabels[i], "Turbo " + std::to_string(s->TurboAmount()));
    }
}

}  // namespace water_ball
