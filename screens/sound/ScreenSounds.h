#pragma once
// The screens' sounds:
//   AFXButton        - its button's click plays an interface sound of its kind
//                      (SoundManager::PlayUISoundEffect, which honours the
//                      sound switch);
//   BGMControl       - the background music "bgm" on its own sound source
//                      while the music switch is on; switching music on again
//                      restarts it from the beginning;
//   CoinSoundControl - the coin and coin-done sounds of every coin flight
//                      (the world's ICoinSounds), on two small pools of sound
//                      sources of its own: each sound takes the first source
//                      of its pool that is not playing, and is dropped when
//                      all are busy. The sound switch is read when a sound is
//                      asked for; a sound already waiting for its delay plays.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"
#include "state/app/SoundKey.h"
#include "state/coins/ICoinSounds.h"
#include "toolkit/singleton/SingleInstance.h"

namespace engine {
class SoundSource;
}

class AFXButton : public engine::Component {
  public:
    UIAFX UIAFXType = UIAFX::ui_click;

    void Start() override;
};

class BGMControl : public engine::Component {
  public:
    engine::SoundSource* audioSource = nullptr;

    void Start() override;

    void OnSettingChange(const std::string& name, bool on);

  private:
    void PlayFromStart();
};

class CoinSoundControl : public SingleInstance<CoinSoundControl>, public ICoinSounds {
  public:
    // Objects with a sound source each (set in the scene).
    std::vector<engine::ObjectId> coinAudio;
    std::vector<engine::ObjectId> coinDoneAudio;

    void Awake() override;

    void PlayCoinSound(float delay) override;
    void PlayCoinDoneSound(float delay) override;
    void PlayCoinAudio() { PlayFirstIdle(coinAudio); }
    void PlayCoinDoneAudio() { PlayFirstIdle(coinDoneAudio); }

  private:
    void PlayFirstIdle(const std::vector<engine::ObjectId>& pool);
};
