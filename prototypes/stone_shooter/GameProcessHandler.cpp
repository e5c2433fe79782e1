/*
 * Keeps the score and the running, paused or finished state of a game, and stops or restarts time
 * to match. OnEnable ties GameOver to the ship's event and Resume to the button's, and Start
 * begins a coroutine that adds points for time played. Score changes pass through SetScore, so
 * listeners hear of each one.
 */
#include "prototypes/stone_shooter/GameProcessHandler.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "prototypes/stone_shooter/Controller.h"
#include "prototypes/stone_shooter/UI/ButtonActions.h"

namespace stone_shooter {

void GameProcessHandler::Awake() {
    world().Provide<GameProcessHandler>(this);
}

void GameProcessHandler::SetScore(int value) {
    _score = value;
    OnScoreChanged.Raise();
}

void GameProcessHandler::Subscribe() {
    if (subscribed_) return;
    Controller* ship = world().Find<Controller>();
    UI::ButtonActions* buttons = world().Find<UI::ButtonActions>();
    // The connections are kept so that OnDisable can remove exactly these two handlers.
    if (ship) gameOver_ = ship->OnGameOver.Add(this, [this] { GameOver(); });
    if (buttons) resumed_ = buttons->OnResumed.Add(this, [this] { Resume(); });
    subscribed_ = true;
}

void GameProcessHandler::OnEnable() {
    Subscribe();
}

void GameProcessHandler::OnDisable() {
    if (Controller* ship = world().Find<Controller>()) ship->OnGameOver.Remove(gameOver_);
    if (auto* buttons = world().Find<UI::ButtonActions>()) buttons->OnResumed.Remove(resumed_);
    subscribed_ = false;
}

void GameProcessHandler::Start() {
    _inGame = true;
    engine::Time::SetTimeScale(1);
    _points = _settings ? _settings->PointsPerPeriod : 0;
    _period = _settings ? _settings->ScorePeriod : 1;
    StartCoroutine(Bonus());
}

engine::Routine GameProcessHandler::Bonus() {
    for (;;) {
        co_await engine::NextFrame();
        co_await engine::WaitForSeconds(_period);
        // A period that ends during a pause pays its points only after Resume clears the flag.
        co_await engine::WaitUntil([this] { return !_isPaused; });
        SetScore(_score + _points);
    }
}

void GameProcessHandler::Pause() {
    // Listeners run before Update or OnApplicationPause sets _isPaused, so isPaused() still reads
    // false inside OnPaused.
    OnPaused.Raise();
    engine::Time::SetTimeScale(0);
}

void GameProcessHandler::GameOver() {
    // With this cleared, Escape can no longer open the pause panel over an ended game.
    _inGame = false;
    engine::Time::SetTimeScale(0);
}

void GameProcessHandler::Resume() {
    _isPaused = false;
    engine::Time::SetTimeScale(1);
}

void GameProcessHandler::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && _inGame && !_isPaused) {
        Pause();
        _isPaused = true;
    }
}

void GameProcessHandler::OnApplicationPause(bool paused) {
    // A dead game stays dead: going to the background after the game is
    // over shows no pause panel and offers no resume.
    if (!paused || _isPaused || !_inGame) return;
    Pause();
    _isPaused = true;
}

}  // namespace stone_shooter
