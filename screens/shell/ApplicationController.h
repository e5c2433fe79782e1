#pragma once
// The application shell around the scene states: the back key (Escape),
// polled every frame, closes the topmost popup first and otherwise goes to
// the presented state's back operation; it is locked for 0.7 s after every
// switch and while the last word of a level has just been found. It also
// handles the application being paused, resumed and quit: reminders, the
// pause interstitial and the banner position. It is the ad layer's view of
// the shell (IAdShell): an ad show, the store page or the mail app marks the
// next pause as the game's own.
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/ObjectId.h"
#include "screens/shell/SceneType.h"
#include "services/ads/IAdShell.h"
#include "toolkit/singleton/SingleInstance.h"

// The world's IApplicationPause and IAdShell while it exists:
// MarkNextPauseAsOwn sets applicationPauseByAd.
class ApplicationController : public SingleInstance<ApplicationController>, public IAdShell {
  public:
    static constexpr float kEscapeLockSeconds = 0.7f;

    engine::Event<> onApplicationQuitAction;
    engine::Event<> onApplicationPauseAction;
    static inline bool AboutToQuit = false;
    engine::Event<> onDisableEscapeValueChanged;
    engine::ObjectId shownView;
    bool didshow = false;
    bool applicationPauseByAd = false;
    int pauseCnt = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void MarkNextPauseAsOwn() override { applicationPauseByAd = true; }

    bool disableEscape() const { return _disableEscape; }
    // Stores the value and raises onDisableEscapeValueChanged, changed or not.
    void SetDisableEscape(bool value);
    void EnableEscape();

    // IAdShell
    bool InGame() override;

    void Close();
    void Cancel();
    void ShowQuitAlertView() {}

  private:
    void onPresentingSceneChangeAction(SceneType source, SceneType destination);
    void HandleBackKey();

    bool _disableEscape = false;
};
