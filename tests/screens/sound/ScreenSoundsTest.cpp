// The screens' sounds in the running game: the coin sounds of a coin flight
// from the coin sound control's own sources, the background music, the
// button sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/audio/SoundSource.h"
#include "platform/engine/World.h"
#include "platform/store/PlayerPrefs.h"
#include "screens/sound/ScreenSounds.h"
#include "screens/support/GameFixture.h"
#include "state/app/GUIEventHandler.h"
#include "state/app/GameSetting.h"
#include "state/app/SoundManager.h"
#include "state/coins/ICoinSounds.h"
#include "state/progress/GameData.h"

namespace {

// Plays the real game on headless audio and then reads which clips were started from which
// sources. Two logs are kept apart: Sources() reaches the world's recorder, where the coin sounds
// and the music arrive, while InterfaceSounds() reads SoundManager's own backend, where the button
// sounds arrive. A test brings the game to a scene, clears the recorder if earlier sounds would
// disturb the count, triggers a sound, advances the time and counts. Preferences that the start
// depends on are written before the scene is loaded.
class ScreenSoundsTest : public screens_test::GameFixture {
  protected:
    engine::HeadlessAudioBackend& Sources() {
        return world().System<engine::AudioOutput>().recorder();
    }
    // What the interface sounds of SoundManager played.
    std::vector<std::string> InterfaceSounds() {
        // Gives an empty list if the backend is not the headless one.
        auto* backend = dynamic_cast<engine::HeadlessAudioBackend*>(&SoundManager::Instance->backend());
        return backend ? backend->PlayedNames() : std::vector<std::string>{};
    }
    // Sounds of clip `clip` played from sources whose names start with `source`.
    int Played(const std::string& clip, const std::string& source) {
        int count = 0;
        for (const engine::PlayedSound& sound : Sources().Played())
            count += sound.clip == clip && sound.source.rfind(source, 0) == 0 ? 1 : 0;
        return count;
    }
};

TEST_F(ScreenSoundsTest, EveryCoinFlightPlaysBothCoinSoundsFromTheirOwnPools) {
    engine::PlayerPrefs::SetInt(GameData::firstPlayLevel1Key, 1);
    ASSERT_NO_FATAL_FAILURE(ReachPlay());
    ICoinSounds* sounds = world().Find<ICoinSounds>();
    ASSERT_NE(sounds, nullptr);
    EXPECT_NE(dynamic_cast<CoinSoundControl*>(sounds), nullptr);
    // Drops what was played on the way to the level, so the counts below belong to the reward
    // alone.
    Sources().ClearPlayed();

    // A rewarded video's coins: five coins within 0.08 s, three voices each
    // (the clips last longer than the flight's stagger).
    GUIEventHandler::Instance->RewardVideoCompleted();
    game().Advance(1.5);
    // The prefix "Coin" also fits sources named "CoinDone", so this count alone does not tell the
    // pools apart; the zero two lines down does.
    EXPECT_EQ(Played("coin", "Coin"), 3);
    EXPECT_EQ(Played("coindone", "CoinDone"), 3);
    EXPECT_EQ(Played("coin", "CoinDone"), 0);
}

TEST_F(ScreenSoundsTest, ABusyPoolDropsTheSoundAndTheSwitchIsReadWhenASoundIsAskedFor) {
    ASSERT_NO_FATAL_FAILURE(OpenMainScene());
    CoinSoundControl* control = CoinSoundControl::Instance;
    ASSERT_NE(control, nullptr);
    ASSERT_EQ(control->coinAudio.size(), 3u);
    Sources().ClearPlayed();
    // No time passes between the four requests, so none of the three sources can become free for
    // the last one.
    for (int i = 0; i < 4; ++i)
        control->PlayCoinAudio();
    EXPECT_EQ(Played("coin", "Coin"), 3) << "the fourth is dropped, not queued";
    // Gives the three voices time to end; a busy pool would drop the next sounds by itself, and
    // the empty log would say nothing about the switch.
    game().Advance(2);

    Sources().ClearPlayed();
    GameSetting::Instance->SetSoundOn(false);
    control->PlayCoinSound(0);
    control->PlayCoinDoneSound(0.1f);
    game().Advance(0.5);
    EXPECT_TRUE(Sources().Played().empty());

    GameSetting::Instance->SetSoundOn(true);
    // Asked for while the switch is on and due at 0.3 s; the switch goes off before that, and the
    // 0.5 s wait passes the due time.
    control->PlayCoinSound(0.3f);
    GameSetting::Instance->SetSoundOn(false);
    game().Advance(0.5);
    EXPECT_EQ(Played("coin", "Coin"), 1) << "a sound already waiting still plays";
}

TEST_F(ScreenSoundsTest, MusicPlaysWhileTheSwitchIsOnAndRestartsWhenSwitchedOnAgain) {
    ASSERT_NO_FATAL_FAILURE(OpenMainScene());
    EXPECT_EQ(Played("bgm", "Music"), 1);
    engine::GameObject* music = world().Find("Sounds/Music");
    ASSERT_NE(music, nullptr);
    auto* source = music->GetComponent<engine::SoundSource>();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop);

    GameSetting::Instance->SetMusicOn(false);
    EXPECT_FALSE(source->isPlaying());
    GameSetting::Instance->SetSoundOn(true);  // another switch changes nothing
    EXPECT_FALSE(source->isPlaying());
    GameSetting::Instance->SetMusicOn(true);
    EXPECT_TRUE(source->isPlaying());
    // One start came with the scene and one with switching the music back on; the sound switch
    // added none.
    EXPECT_EQ(Played("bgm", "Music"), 2);
}

TEST_F(ScreenSoundsTest, NoMusicWhenTheSwitchIsOffAtStart) {
    engine::PlayerPrefs::SetInt(GameSetting::MusicSettingKey, 0);
    ASSERT_NO_FATAL_FAILURE(OpenMainScene());
    EXPECT_EQ(Played("bgm", "Music"), 0);
}

TEST_F(ScreenSoundsTest, ButtonsSoundTheirKind) {
    engine::PlayerPrefs::SetInt(GameData::firstPlayLevel1Key, 1);
    // Through the loading screen: the configuration brings the daily reward.
    ASSERT_NO_FATAL_FAILURE(LoadThroughLoadingScene());
    game().Advance(2);
    ASSERT_TRUE(game().Click("Popups/DailyReward/Panel/CloseBtn"));
    EXPECT_EQ(InterfaceSounds().back(), "click");
    ASSERT_TRUE(game().Click("Home/PlayBtn"));
    EXPECT_EQ(InterfaceSounds().back(), "gotoplay");
    game().Advance(1.5);
    ASSERT_TRUE(game().Click("HUD/Btn1"));
    EXPECT_EQ(InterfaceSounds().back(), "click");

    // With the sound off no button sounds.
    const size_t before = InterfaceSounds().size();
    // The log's size is compared because its last entry is already "click" and would look the same
    // if the close button had sounded.
    GameSetting::Instance->SetSoundOn(false);
    ASSERT_TRUE(game().Click("Popups/Settings/Panel/CloseBtn"));
    EXPECT_EQ(InterfaceSounds().size(), before);
}

}  // namespace
