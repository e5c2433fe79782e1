#pragma once
// The main scene's shell for the screens tests: a level list and progress,
// the scene manager, the guide presenter, the interface root and the
// application controller, with fake screen controllers that log when they are
// told to appear or disappear. Fakes of the ad services and the reminders are
// at hand (ads_, reminders_); a test provides them when it needs them.
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/input/InputPump.h"
#include "platform/input/ScriptedInput.h"
#include "screens/guide/GuideViewController.h"
#include "screens/root/UIViewController.h"
#include "screens/shell/ApplicationController.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "screens/shell/ButtonInterfaces.h"
#include "screens/shell/IViewControllerDelegate.h"
#include "screens/shell/UISceneStateMachine.h"
#include "screens/support/FakeServices.h"
#include "state/support/ProgressFixture.h"

namespace screens_test {

struct ViewCall {
    std::string controller;
    std::string call;  // "appear" or "disappear"
    double time;
    bool operator==(const ViewCall&) const = default;
};

class FakeScreenController : public engine::Component, public IViewControllerDelegate, public IDic {
  public:
    FakeScreenController(std::string name, std::vector<ViewCall>* log)
        : name_(std::move(name)), log_(log) {}

    void ViewWillAppear() override { Record("appear"); }
    void ViewWillDisappear() override { Record("disappear"); }
    void OnDictionaryBtnTap() override { ++dictionaryTaps; }

    int dictionaryTaps = 0;

  private:
    void Record(const char* call) { log_->push_back({name_, call, world().time().time}); }

    std::string name_;
    std::vector<ViewCall>* log_;
};

class ShellFixture : public state_test::ProgressFixture {
  protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        MakeState(100);
        pump_ = std::make_unique<engine::InputPump>(world(), &input_);
        manager_ = Make("SceneManager")->AddComponent<ApplicationSceneManager>();
        const char* names[] = {"Home", "Play", "Complete", "Level", "Chapter"};
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* screen = Make(std::string("Screen/") + names[i]);
            screen->SetActive(false);
            screens_.push_back(screen);
            manager_->SceneObjects.push_back(screen->id());
        }
        for (SceneType type : {SceneType::Home, SceneType::GamePlay, SceneType::GameComplete,
                               SceneType::LevelSelect, SceneType::ChapterSelect}) {
            Publish(type);
        }
        guides_ = Make("Guide")->AddComponent<GuideViewController>();
        root_ = Make("UIRoot")->AddComponent<UIViewController>();
        app_ = Make("App")->AddComponent<ApplicationController>();
    }

    void TearDown() override {
        pump_.reset();
        engine::Input::Reset();
        ProgressFixture::TearDown();
    }

    // Puts a fake controller on the state's screen object and publishes it.
    FakeScreenController* Publish(SceneType type) {
        static const char* names[] = {"home", "play", "complete", "level", "chapter"};
        engine::GameObject* screen = screens_[SceneIndex(type)];
        auto* fake = screen->AddComponent<FakeScreenController>(names[SceneIndex(type)], &calls_);
        fakes_[SceneIndex(type)] = fake;
        manager_->PublishController(type, fake);
        return fake;
    }

    void PressBack() {
        input_.Push(engine::InputEvent::KeyDown(engine::kBackKey));
        Frame();
        input_.Push(engine::InputEvent::KeyUp(engine::kBackKey));
        Frame();
    }

    SceneType Presented() const {
        UISceneStateMachine* state = manager_->PresentingSceneFSM();
        return state ? state->type : SceneType::Undefined;
    }

    std::vector<ViewCall> calls_;
    std::vector<engine::GameObject*> screens_;
    FakeScreenController* fakes_[5] = {};
    engine::ScriptedInput input_;
    std::unique_ptr<engine::InputPump> pump_;
    // Provides the fake ad controller and ad manager, and the fake reminders.
    void UseFakeServices() {
        world().Provide<IAdPolicy>(&ads_);
        world().Provide<IAdService>(&ads_);
        world().Provide<IReminders>(&reminders_);
    }

    ApplicationSceneManager* manager_ = nullptr;
    GuideViewController* guides_ = nullptr;
    UIViewController* root_ = nullptr;
    FakeAds ads_;
    FakeReminders reminders_;
    ApplicationController* app_ = nullptr;
};

}  // namespace screens_test
