/*
 * Blinks the call to start and loads the match on the first shoot axis above zero. Start shows the
 * text and begins Blink, which flips it once and then hands over to a new Blink, while Update
 * polls the axes each frame.
 */
#include "prototypes/water_ball/SplashScreen.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/input/InputMap.h"
#include "prototypes/water_ball/WaterBallScenes.h"

namespace water_ball {

void SplashScreen::Start() {
    showPlayText = !showPlayText;
    Show();
    StartCoroutine(Blink());
}

engine::Routine SplashScreen::Blink() {
    co_await engine::WaitForSeconds(0.75f);
    showPlayText = !showPlayText;
    Show();
    StartCoroutine(Blink());
    engine::Log::Info(std::string("showPlayText: ") + (showPlayText ? "True" : "False"));
}

void SplashScreen::Show() {
    if (engine::GameObject* text = world().Get(splashTxt)) text->SetActive(showPlayText);
}

void SplashScreen::Update() {
    engine::InputMap& input = engine::InputMap::Current();
    for (const std::string& axis : ShootAxes) {
        // Has is asked first, so an axis name that is not defined is passed over.
        if (input.Has(axis) && input.GetAxis(axis) > 0) {
            world().LoadScene(kMatchScene);
            return;
        }
    }
}

}  // namespace water_ball
