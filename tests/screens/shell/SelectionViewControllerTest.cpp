/*
 * Checks how the chapter and level selection screens fade their canvas in and out, by stepping the
 * clock and reading alpha, sorting order and active state. A shown screen rises to alpha 1 and
 * order 1; a hidden one falls to 0 and is then switched off. The chapter screen also has a
 * switch-off two seconds after creation, which must give way once it is shown.
 */
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "screens/shell/SelectChapterViewController.h"
#include "screens/shell/SelectLevelViewController.h"
#include "support/WorldFixture.h"

namespace {

using engine::GameObject;

class SelectionViewControllerTest : public testing_support::WorldFixture {
  protected:
    // A selection screen: controller, canvas object with its group and canvas.
    template <class Controller>
    Controller* MakeScreen(const char* name) {
        // Group, canvas and object sit on one game object, so the controller's three references
        // hold the same id. Alpha starts at 0 to make a fade-in visible.
        GameObject* screen = Make(name);
        canvasObject_ = Make("Canvas", screen);
        group_ = canvasObject_->AddComponent<engine::ui::CanvasGroup>();
        group_->alpha = 0;
        canvas_ = canvasObject_->AddComponent<engine::ui::Canvas>();
        auto* controller = screen->AddComponent<Controller>();
        controller->ViewCanvasGroup = canvasObject_->id();
        controller->CanvasObject = canvasObject_->id();
        controller->canvas = canvasObject_->id();
        return controller;
    }

    // These describe the screen made last; another MakeScreen call replaces them.
    GameObject* canvasObject_ = nullptr;
    engine::ui::CanvasGroup* group_ = nullptr;
    engine::ui::Canvas* canvas_ = nullptr;
};

TEST_F(SelectionViewControllerTest, ChapterScreenFadesInAfterADelayAndOut) {
    auto* chapter = MakeScreen<SelectChapterViewController>("Chapter");
    int appears = 0, disappears = 0;
    chapter->onViewWillAppear.Add([&] { ++appears; });
    chapter->onViewWillDisAppear.Add([&] { ++disappears; });

    chapter->ViewWillAppear();
    EXPECT_EQ(appears, 1);  // raised as the fade starts
    // Still within the delay, so alpha has hardly moved. At 0.65 s delay and fade are both over.
    Advance(0.1);
    EXPECT_LT(group_->alpha, 0.1f);
    Advance(0.55);
    EXPECT_FLOAT_EQ(group_->alpha, 1.0f);
    EXPECT_EQ(canvas_->sortingOrder, 1);

    chapter->ViewWillDisappear();
    EXPECT_EQ(disappears, 1);
    // The canvas must stay on during the fade-out, or the fade would not be seen.
    EXPECT_TRUE(canvasObject_->activeSelf());
    Advance(0.55);
    EXPECT_FLOAT_EQ(group_->alpha, 0.0f);
    EXPECT_EQ(canvas_->sortingOrder, 0);
    EXPECT_FALSE(canvasObject_->activeSelf());
}

TEST_F(SelectionViewControllerTest, ChapterCanvasIsSwitchedOffTwoSecondsAfterCreation) {
    MakeScreen<SelectChapterViewController>("Chapter");
    Advance(1.9);
    EXPECT_TRUE(canvasObject_->activeSelf());
    Advance(0.2);
    EXPECT_FALSE(canvasObject_->activeSelf());
}

TEST_F(SelectionViewControllerTest, ChapterCanvasStaysOnWhileShown) {
    auto* chapter = MakeScreen<SelectChapterViewController>("Chapter");
    Advance(0.5);
    chapter->ViewWillAppear();  // shown before the 2 s switch-off comes
    // 2.5 s after creation, past the switch-off at 2 s.
    Advance(2.0);
    EXPECT_TRUE(canvasObject_->activeSelf());

    // Leaving and coming back quickly: the fade-out must not switch it off.
    chapter->ViewWillDisappear();
    // Partway through the fade-out, which takes up to 0.55 s. The 1.0 s after the return runs past
    // its end, where it would have switched the canvas off.
    Advance(0.2);
    chapter->ViewWillAppear();
    Advance(1.0);
    EXPECT_TRUE(canvasObject_->activeSelf());
    EXPECT_FLOAT_EQ(group_->alpha, 1.0f);
    EXPECT_EQ(canvas_->sortingOrder, 1);
}

TEST_F(SelectionViewControllerTest, LevelScreenShowsTheBackgroundAndFadesAtOnce) {
    auto* manager = Make("SceneManager")->AddComponent<ApplicationSceneManager>();
    GameObject* background = Make("Background");
    auto* backgroundGroup = background->AddComponent<engine::ui::CanvasGroup>();
    backgroundGroup->alpha = 0;
    background->SetActive(false);
    manager->BackgroundCanvas = background->id();
    auto* level = MakeScreen<SelectLevelViewController>("Level");

    level->ViewWillAppear();
    EXPECT_TRUE(background->activeSelf());
    // Alpha is already rising here, where the chapter screen still waits.
    Advance(0.1);
    EXPECT_GT(group_->alpha, 0.0f);
    Advance(0.45);
    EXPECT_FLOAT_EQ(group_->alpha, 1.0f);
    EXPECT_FLOAT_EQ(backgroundGroup->alpha, 1.0f);

    // A marker value: a second fade-in would carry it back to 1 within the 0.6 s below.
    backgroundGroup->alpha = 0.5f;
    manager->ShowBackgroundCanvas();  // already shown: nothing happens
    Advance(0.6);
    EXPECT_FLOAT_EQ(backgroundGroup->alpha, 0.5f);
}

}  // namespace
