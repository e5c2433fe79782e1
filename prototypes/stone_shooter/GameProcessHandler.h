#pragma once
// On the object named "GameProcess": the score with its time bonus, the
// pause (Escape or the application going to the background) and the game
// over. Provides itself as a world service.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "prototypes/stone_shooter/Settings.h"

namespace stone_shooter {

class GameProcessHandler : public engine::Component {
  public:
    engine::Event<> OnScoreChanged;
    engine::Event<> OnPaused;

    int Score() const { return _score; }
    void SetScore(int value);

    // Raises OnPaused and stops time.
    void Pause();
    void GameOver();
    void Resume();
    bool isPaused() const { return _isPaused; }
    bool inGame() const { return _inGame; }

    SciptableObjects::GeneralSettingsPtr _settings;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

  private:
    engine::Routine Bonus();
    void Subscribe();

    int _score = 0;
    int _points = 0;
    float _period = 1;
    bool _isPaused = false;
    bool _inGame = false;
    engine::Connection gameOver_ = 0, resumed_ = 0;
    bool subscribed_ = false;
};

}  // namespace stone_shooter
