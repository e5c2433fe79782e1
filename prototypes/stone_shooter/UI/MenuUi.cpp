/*
 * Shows the game's state on the canvas: MenuUi answers the pause, resume and game-over events by
 * switching one shared panel, and ScoreUi rewrites its label when the score changes. MenuUi
 * subscribes in Start, finds its objects by name there and keeps their ids. Each later use
 * resolves the id and skips an object that is gone.
 */
#include "prototypes/stone_shooter/UI/MenuUi.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"
#include "prototypes/stone_shooter/Controller.h"
#include "prototypes/stone_shooter/GameProcessHandler.h"
#include "prototypes/stone_shooter/UI/ButtonActions.h"

namespace stone_shooter::UI {

void MenuUi::Start() {
    if (auto* game = world().Find<GameProcessHandler>())
        game->OnPaused.Add(this, [this] { Pause(); });
    if (auto* buttons = world().Find<ButtonActions>())
        buttons->OnResumed.Add(this, [this] { Resume(); });
    if (auto* ship = world().Find<Controller>())
        ship->OnGameOver.Add(this, [this] { GameOverPanel(); });
    if (engine::GameObject* panel = world().Find("PausePanel")) _pausePanel = panel->id();
    if (engine::GameObject* resume = world().Find("Resume")) _resumeButton = resume->id();
    // Hidden last, once both ids are stored; the later calls reach the panel and the button by id.
    if (engine::GameObject* panel = world().Get(_pausePanel)) panel->SetActive(false);
}

void MenuUi::SetTitle(const char* text) {
    engine::GameObject* panel = world().Get(_pausePanel);
    engine::Transform* title = panel ? panel->transform()->Find("Title") : nullptr;
    if (auto* label = title ? title->gameObject()->GetComponent<engine::ui::Text>() : nullptr)
        label->text = text;
}

void MenuUi::Pause() {
    if (engine::GameObject* panel = world().Get(_pausePanel)) panel->SetActive(true);
    if (engine::GameObject* resume = world().Get(_resumeButton)) resume->SetActive(true);
    SetTitle("Paused");
}

void MenuUi::Resume() {
    if (engine::GameObject* panel = world().Get(_pausePanel)) panel->SetActive(false);
}

void MenuUi::GameOverPanel() {
    if (engine::GameObject* panel = world().Get(_pausePanel)) panel->SetActive(true);
    // This leaves Restart as the panel's one button. Pause switches Resume on again itself,
    // because both states share the panel.
    if (engine::GameObject* resume = world().Get(_resumeButton)) resume->SetActive(false);
    SetTitle("Game over");
}

void ScoreUi::Subscribe() {
    if (subscribed_) return;
    engine::GameObject* process = world().Find("GameProcess");
    auto* game = process ? process->GetComponent<GameProcessHandler>() : nullptr;
    if (!game) return;
    game->OnScoreChanged.Add(this, [this] { Show(); });
    // Set only after a real subscription, so when the handler is missing at OnEnable, Start gets a
    // second try.
    subscribed_ = true;
}

void ScoreUi::OnEnable() {
    Subscribe();
}

void ScoreUi::Start() {
    Subscribe();
    // Draws the current score at once, without waiting for the first change to be raised.
    Show();
}

void ScoreUi::Show() {
    engine::GameObject* process = world().Find("GameProcess");
    auto* game = process ? process->GetComponent<GameProcessHandler>() : nullptr;
    if (auto* label = GetComponent<engine::ui::Text>())
        label->text = "Score: " + std::to_string(game ? game->Score() : 0);
}

}  // namespace stone_shooter::UI
