#pragma once
// Shows the pause panel (with its resume button) on pause, hides it on
// resume, and shows it without the resume button at the game's end.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace stone_shooter::UI {

class MenuUi : public engine::Component {
  public:
    void Start() override;
    void Pause();
    void Resume();
    void GameOverPanel();

  private:
    void SetTitle(const char* text);
    engine::ObjectId _pausePanel;
    engine::ObjectId _resumeButton;
};

class ScoreUi : public engine::Component {
  public:
    void OnEnable() override;
    void Start() override;

  private:
    void Subscribe();
    void Show();
    bool subscribed_ = false;
};

}  // namespace stone_shooter::UI
