#pragma once
// The shell of the main scene (scene manager, interface root, application
// controller over 100 generated levels) with the sound manager, the app hub
// and the interface texts, for the tests of the real screens. A test puts
// the screen it tests on the shell's screen object of its state.
#include <string>
#include <vector>

#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/support/ShellFixture.h"
#include "state/app/GUIEventHandler.h"
#include "state/app/SoundManager.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"

namespace screens_test {

class ScreenTestFixture : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        engine::GameObject* services = Make("Services");
        sound_ = services->AddComponent<SoundManager>();
        hub_ = services->AddComponent<GUIEventHandler>();
        background_ = services->AddComponent<BackgroundControl>();
        wallpaper_ = MakeImage("Wallpaper", services);
        background_->backgroundImage = wallpaper_->gameObject()->id();
        InterfaceTexts texts;
        texts.language_play = "PLAY";
        texts.language_level_x = "Level {0}";
        texts.language_comming_soon = "Coming soon";
        texts.language_wrong_word_length = "Wrong length";
        GameData::PublishInterfaceTexts(texts);
    }
    void TearDown() override {
        BackgroundControl::is_ar_language = false;
        ShellFixture::TearDown();
    }

    engine::GameObject* Screen(SceneType type) { return screens_[SceneIndex(type)]; }

    // A text label under `parent`.
    engine::ui::Text* MakeText(const std::string& name, engine::GameObject* parent) {
        return world().CreateUIObject(name, parent->transform())->AddComponent<engine::ui::Text>();
    }
    engine::ui::Image* MakeImage(const std::string& name, engine::GameObject* parent) {
        return world().CreateUIObject(name, parent->transform())->AddComponent<engine::ui::Image>();
    }

    std::vector<std::string> Sounds() const {
        auto* backend = dynamic_cast<engine::HeadlessAudioBackend*>(&sound_->backend());
        return backend ? backend->PlayedNames() : std::vector<std::string>{};
    }

    SoundManager* sound_ = nullptr;
    GUIEventHandler* hub_ = nullptr;
    BackgroundControl* background_ = nullptr;
    engine::ui::Image* wallpaper_ = nullptr;  // the background image; no sprite until set
};

}  // namespace screens_test
