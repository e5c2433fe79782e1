#pragma once
// The splash: a blinking "press shoot" picture; any of the players' shoot
// controls starts the match.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"
#include "platform/engine/Routine.h"

namespace water_ball {

class SplashScreen : public engine::Component {
  public:
    std::vector<std::string> ShootAxes;
    engine::ObjectId splashTxt;  // shown while showPlayText is set
    std::string SplashStyle;     // not drawn
    bool showPlayText = false;

    void Start() override;
    void Update() override;

  private:
    // After 0.75 s: flips the text, starts a fresh blink, logs the value.
    engine::Routine Blink();
    void Show();
};

}  // namespace water_ball
