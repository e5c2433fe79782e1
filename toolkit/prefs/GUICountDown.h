#pragma once
// A countdown of whole seconds whose start moment lives in the settings store
// (in 100 ns ticks of the local clock), so it keeps counting while the game is
// closed. Ticks once a second: UpdateAction(minutes within the hour, seconds)
// while time remains, FinishCountDownAction once when it is up.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Component.h"

class GUICountDown : public engine::Component {
  public:
    std::function<void(int64_t, int64_t)> UpdateAction;
    std::function<void()> FinishCountDownAction;

    // Starts or resumes a countdown of `time` seconds whose start lives under `key`.
    void GetSetGo(const std::string& key, int time);
    int TimeToGo() const { return _time; }
    // Sets the length and starts ticking, leaving the start moment alone.
    void SetTimeToGo(int time);
    void StartCountDown();

    int64_t lastCountTime = 0;
    int64_t timeSpan = 0;

  private:
    void countDown();
    int _time = 0;
};
