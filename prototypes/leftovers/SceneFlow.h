#pragma once
// Moving between the leftover scenes: a loader with a progress bar, a splash
// that moves on to the menu, and a start button.
#include <memory>
#include <string>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace leftovers {

class LoadingManager : public engine::Component {
  public:
    engine::ObjectId loadingScreen;
    engine::ObjectId sliderLoading;  // the object with the Slider
    engine::ObjectId progressText;   // the object with the Text

    void LoadLevel(const std::string& sceneName);
    void QuitApp();
    // What the bar shows for a load progress (0..0.9 is 0..100 %).
    static float Shown(float progress);
    static std::string PercentText(float shown);

  private:
    engine::Routine Follow(std::shared_ptr<engine::AsyncOperation> op);
};

// Waits 4 s, then loads "Menu".
class Change_scene : public engine::Component {
  public:
    void Start() override;

  private:
    engine::Routine Wait();
};

class Press_Start : public engine::Component {
  public:
    void click();
};

}  // namespace leftovers
