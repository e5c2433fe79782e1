#pragma once
// The home screen's controller (the Home state's view controller). Before
// the first frame it sets the wallpaper of the last played level and asks the
// interface root, 0.5 s later, for the launch popups. Appearing fades the
// screen in (sorting order 1 when done), refreshes the wallpaper and restarts
// the animations of waitForPresentObjects; disappearing fades it out and
// then drops the order to 0, switches those objects off (the first one's
// image made transparent) and switches the screen off.
#include <vector>

#include "platform/engine/ObjectId.h"
#include "screens/shell/FadingScreen.h"
#include "toolkit/singleton/SingleInstance.h"

class HomeViewController : public SingleInstance<HomeViewController>, public FadingScreen {
  public:
    static constexpr float kLaunchPopupDelay = 0.5f;

    std::vector<engine::ObjectId> waitForPresentObjects;
    engine::ObjectId bgimg;

    void Awake() override;
    void Start() override;

    void ViewWillAppear() override;
    void ViewWillDisappear() override;
    void setHomeBackground();
    void ResetCanvasGroupAlpha();

  private:
    void EnableAllWaitForPresentObjects();
    void DisableAllWaitForPresentObjects();
};
