#include "screens/loading/Loading.h"

#include <gtest/gtest.h>

#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "state/config/GameConfig.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"
#include "support/WorldFixture.h"

namespace {

// The loading screen alone: no configuration object, so the test reports the
// start-up work itself; "Scene/main" records when it is opened.
class LoadingTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        world().RegisterScene(Loading::kMainScene, [this](engine::World& w) {
            mainOpenedAt_ = w.time().time;
            w.CreateGameObject("Main");
        });
    }

    Loading* MakeLoading() {
        engine::GameObject* canvas = world().CreateUIObject("Loading");
        bar_ =
            world().CreateUIObject("Bar", canvas->transform())->AddComponent<engine::ui::Image>();
        bar_->type = engine::ui::ImageType::Filled;
        bar_->fillAmount = 0;
        wallpaper_ = world()
                         .CreateUIObject("Wallpaper", canvas->transform())
                         ->AddComponent<engine::ui::Image>();
        auto* loading = canvas->AddComponent<Loading>();
        loading->loadingprocess = bar_->gameObject()->id();
        loading->bgimg = wallpaper_->gameObject()->id();
        loading->canvas = canvas->id();
        return loading;
    }

    // A report of the start-up work, as the fetch and the pull make it.
    void Report(LoadingStep step) {
        ILoadingProgress* loading = world().Find<ILoadingProgress>();
        ASSERT_NE(loading, nullptr);
        loading->AddLoadingCompleteFlag(step);
    }
    void FinishStartup() {
        Report(LoadingStep::Configuration);
        Report(LoadingStep::PlayerData);
        ++Loading::initflag;
    }

    engine::ui::Image* bar_ = nullptr;
    engine::ui::Image* wallpaper_ = nullptr;
    double mainOpenedAt_ = -1;
};

TEST_F(LoadingTest, WorkDoneAtOnceStillStepsOnceThenLoadsWithinOneAndAHalfSeconds) {
    MakeLoading();
    FinishStartup();
    Advance(0.21);  // the first step: 0.1 s wait, 0.1 s fill
    // One step of 1/60 was shown; the final fill has only just begun.
    EXPECT_GE(bar_->fillAmount, 1.0f / 60.0f - 1e-6f);
    EXPECT_LT(bar_->fillAmount, 2.0f / 60.0f);
    EXPECT_LT(mainOpenedAt_, 0);
    Advance(1.6);
    ASSERT_GE(mainOpenedAt_, 0);
    EXPECT_GE(mainOpenedAt_, 0.2 + 1.0 - 0.05);
    EXPECT_LE(mainOpenedAt_, 0.2 + 1.5 + 0.05);
    EXPECT_EQ(world().activeSceneName(), Loading::kMainScene);
}

TEST_F(LoadingTest, EachStartupReportCountsOnceWhateverTheOrder) {
    MakeLoading();
    // The fetch's time limit and its download's end both report; the pull has not.
    Report(LoadingStep::Configuration);
    Report(LoadingStep::Configuration);
    ++Loading::initflag;
    Advance(3);
    EXPECT_LT(mainOpenedAt_, 0) << "the pull is still running";
    Report(LoadingStep::PlayerData);
    Report(LoadingStep::PlayerData);
    Advance(2);
    EXPECT_GE(mainOpenedAt_, 0);
}

TEST_F(LoadingTest, WaitsForTheInitEventAsWellAsBothReports) {
    MakeLoading();
    Report(LoadingStep::Configuration);
    Report(LoadingStep::PlayerData);
    Advance(3);
    EXPECT_LT(mainOpenedAt_, 0);
    ++Loading::initflag;
    Advance(2);
    EXPECT_GE(mainOpenedAt_, 0);
}

TEST_F(LoadingTest, AConfigurationThatNeverInitialisesKeepsTheBarWithinItsRange) {
    MakeLoading();
    Report(LoadingStep::Configuration);
    Report(LoadingStep::PlayerData);
    Advance(20);  // about 100 steps of 1/60
    EXPECT_LT(mainOpenedAt_, 0);
    EXPECT_FLOAT_EQ(bar_->fillAmount, 1.0f);
    ++Loading::initflag;
    Advance(2);
    EXPECT_GE(mainOpenedAt_, 0);  // the loading screen is gone with its scene
}

TEST_F(LoadingTest, TheLoadingScreenTakesReportsOnlyWhileItExists) {
    Loading* loading = MakeLoading();
    EXPECT_EQ(world().Find<ILoadingProgress>(), static_cast<ILoadingProgress*>(loading));
    world().Destroy(loading->gameObject());
    Frame();
    EXPECT_EQ(world().Find<ILoadingProgress>(), nullptr);
}

TEST_F(LoadingTest, ShowsTheWallpaperOfTheLastPlayedLevelAndCountsTheLaunch) {
    engine::PlayerPrefs::SetInt(GameData::lastPlayingLevelOrderKey, 12);
    const int opens = GameData::GetGameOpenCount();
    MakeLoading();
    Frame();
    EXPECT_EQ(wallpaper_->spritePath(),
              "bg/wallpaper" + std::to_string(BackgroundControl::bgIdxByLevel(12)));
    EXPECT_EQ(GameData::GetGameOpenCount(), opens + 1);
}

}  // namespace
