#pragma once
// The loading screen of the loading scene: shows the wallpaper of the last
// played level, counts the launch, starts the configuration fetch and steps a
// progress bar until the start-up work is done, then loads "Scene/main".
//
// Start-up work: the configuration fetch and the player-data pull each count
// once in `completeflag` (a second report of the same one is ignored, so the
// fetch's time limit and its download's end can never stand in for the
// pull), and the configuration's init event counts in `initflag`. The bar
// steps by 1/60 (a 0.1 s fill, then a 0.1 s wait) until both are done, then
// fills to a random point at or above its progress in 0.5 s, waits a random
// 0 to 0.5 s, fills to full in 0.5 s and loads the main scene. The bar's
// target never passes 1.
//
// The loading screen is the world's ILoadingProgress while it exists: the
// configuration fetch and the player-data pull report to it there.
//
// The counters are static and kept for the whole run (a world's teardown
// resets them for the next test).
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"
#include "state/config/ILoadingProgress.h"

class Loading : public engine::Component, public ILoadingProgress {
  public:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr float kStepSeconds = 0.1f;
    static constexpr float kFinalFillSeconds = 0.5f;
    static constexpr float kMaxFinalDelay = 0.5f;
    static constexpr const char* kMainScene = "Scene/main";

    engine::ObjectId loadingprocess;  // the bar's filled image
    engine::ObjectId canvas;
    engine::ObjectId bgimg;  // the wallpaper image

    static inline float currentprogress = 0;
    static inline int completeflag = 0;
    static inline int initflag = 0;

    void Awake() override;
    void Start() override;

    void AddLoadingCompleteFlag(LoadingStep step) override;

    void showProgress();
    void loadToHome();
    // Sets the bar's fill (clamped to 0 .. 1); nothing calls it.
    void ondownload(float progress);
    // Switches to the home state and destroys `canvas`; nothing calls it.
    void loadToHomeDelay();

    // The two start-up reports; each counts once per run.
    static void CountConfigurationDone();
    static void CountPlayerDataDone();
    static bool IsStartupDone() { return completeflag >= 2 && initflag > 0; }

  private:
    static void EnsureResetRegistered();
    void AfterFill(float seconds, const char* name, std::function<void()> next);
    void FillTo(float amount, float seconds, float delay, const char* name,
                std::function<void()> next);

    static inline bool configCounted_ = false;
    static inline bool pullCounted_ = false;
};
