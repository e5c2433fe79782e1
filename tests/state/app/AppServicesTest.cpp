/*
 * Covers the app-wide services: the event hub, the player's switches, and the sound manager, which
 * obeys the sound switch. The hub and the switches are checked through listeners that record what
 * is raised. The sound tests read a headless audio backend, which lists each clip played together
 * with its source, so they can tell a replaced sound from one played alongside. That backend must
 * be in place before the SoundManager is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/store/PlayerPrefs.h"
#include "state/app/GUIEventHandler.h"
#include "state/app/GameSetting.h"
#include "state/app/SoundManager.h"
#include "support/WorldFixture.h"

namespace {

using engine::PlayerPrefs;

class AppServicesTest : public testing_support::WorldFixture {};

TEST_F(AppServicesTest, HubMethodsRaiseTheirOwnEvent) {
    auto* hub = Make("Hub")->AddComponent<GUIEventHandler>();
    using Raise = void (GUIEventHandler::*)();
    // Each row pairs an event with the method that must raise it and nothing else.
    const std::vector<std::pair<engine::Event<>*, Raise>> pairs = {
        {&hub->onEnterPlayGameView, &GUIEventHandler::EnterPlayGameView},
        {&hub->onRewardVideoCompleted, &GUIEventHandler::RewardVideoCompleted},
        {&hub->onRewardVideoInterrupted, &GUIEventHandler::RewardVideoInterrupted},
        {&hub->onRateViewDisplay, &GUIEventHandler::DisplayRateView},
        {&hub->onRateCompleted, &GUIEventHandler::RateCompleted},
        {&hub->onBannerADAboutToShow, &GUIEventHandler::BannerADAboutToShow},
        {&hub->onFinishSeriesAtChapterSelectPage,
         &GUIEventHandler::FinishSeriesAtChapterSelectPage},
        {&hub->onInterstitialCompleted, &GUIEventHandler::InterstitialCompleted},
        {&hub->onFeedbackCompleted, &GUIEventHandler::FeedbackCompleted},
        {&hub->testOnAdHeightChange, &GUIEventHandler::TestAdHeightChange},
    };
    std::vector<int> counts(pairs.size(), 0);
    for (size_t i = 0; i < pairs.size(); ++i) {
        (hub->*pairs[i].second)();  // no listeners yet: nothing happens
        // The index is captured by value because the loop variable is gone by the time the
        // listener runs. The listener is added after the first raise, so that raise must not be
        // counted.
        pairs[i].first->Add([&counts, i] { ++counts[i]; });
    }
    for (size_t i = 0; i < pairs.size(); ++i) {
        (hub->*pairs[i].second)();
        // After step i the entries 0 to i are 1 and the rest 0; for i = 1 that is {1, 1, 0, ...}.
        // A method that raises a wrong or an additional event is caught at its own step.
        std::vector<int> expected(pairs.size(), 0);
        for (size_t j = 0; j <= i; ++j)
            expected[j] = 1;
        EXPECT_EQ(counts, expected) << i;
    }
    EXPECT_EQ(GUIEventHandler::Instance, hub);
}

TEST_F(AppServicesTest, SwitchesAreOnAtFirstLaunchAndAnnounceEverySet) {
    auto* setting = Make("Setting")->AddComponent<GameSetting>();
    EXPECT_TRUE(setting->SoundOn());
    EXPECT_TRUE(setting->MusicOn());
    EXPECT_TRUE(setting->NotificaitonOn());
    std::vector<std::pair<std::string, bool>> changes;
    setting->SettingChange.Add(
        [&](const std::string& name, bool value) { changes.emplace_back(name, value); });
    setting->SetMusicOn(false);
    // Setting the same value again is announced again, so a listener cannot take a call as proof
    // that the value changed.
    setting->SetMusicOn(false);
    setting->SetSoundOn(false);
    // The switch was already on, and the set is still announced. The name handed to listeners is
    // "Notification", spelled differently from the method.
    setting->SetNotificaitonOn(true);
    EXPECT_EQ(changes,
              (std::vector<std::pair<std::string, bool>>{
                  {"Music", false}, {"Music", false}, {"Sound", false}, {"Notification", true}}));
    EXPECT_FALSE(setting->MusicOn());
    // The default of -1 tells a switch stored as off, 0, from one that was never stored.
    EXPECT_EQ(PlayerPrefs::GetInt(GameSetting::MusicSettingKey, -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(GameSetting::NotificationSettingKey, -1), 1);
}

class SoundManagerTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Without this call the manager records into a backend of its own, and audio_ would stay
        // empty.
        SoundManager::UseBackend(&audio_);
        setting_ = Make("Setting")->AddComponent<GameSetting>();
        sound_ = Make("Sound")->AddComponent<SoundManager>();
    }
    std::vector<std::string> Played() const { return audio_.PlayedNames(); }

    engine::HeadlessAudioBackend audio_;
    GameSetting* setting_ = nullptr;
    SoundManager* sound_ = nullptr;
};

TEST_F(SoundManagerTest, SoundOffPlaysAndLoadsNothing) {
    setting_->SetSoundOn(false);
    sound_->PlayAudioEffect(SoundKey::word_wrong);
    sound_->PlayUIAudio(SoundKey::click);
    sound_->PlayUISoundEffect(UIAFX::play_click);
    EXPECT_TRUE(Played().empty());
    // The switch is checked before the clip is looked up, so a muted sound costs no loading.
    EXPECT_TRUE(sound_->_soundDictionary.empty());
    // Asking for a clip directly ignores the switch: it is loaded and cached even while sound is
    // off.
    EXPECT_NE(sound_->clipForName(SoundKey::hint), nullptr);
    EXPECT_EQ(sound_->_soundDictionary.size(), 1u);
}

TEST_F(SoundManagerTest, NewEffectReplacesThePlayingOne) {
    sound_->PlayAudioEffect(SoundKey::hint);
    sound_->PlayAudioEffect("slide3");
    // The keys stand for clip names: SoundKey::hint plays "gamehint". A plain string works as a
    // name too.
    EXPECT_EQ(Played(), (std::vector<std::string>{"gamehint", "slide3"}));
    EXPECT_EQ(sound_->audioSourceEffect->clip()->name(), "slide3");
    EXPECT_FLOAT_EQ(sound_->audioSourceEffect->volume(), 0.7f);
    ASSERT_EQ(audio_.Played().size(), 2u);
    // Both effects went through the same source, which is why the second one replaces the first.
    EXPECT_EQ(audio_.Played()[0].source, audio_.Played()[1].source);
}

TEST_F(SoundManagerTest, InterfaceClickDoesNotInterruptAnEffect) {
    // The source for interface sounds is made on first use, so there is none yet.
    EXPECT_EQ(sound_->uiAudioSource(), nullptr);
    sound_->PlayAudioEffect(SoundKey::background, true);
    sound_->PlayUISoundEffect(UIAFX::ui_click);
    EXPECT_TRUE(sound_->audioSourceEffect->IsPlaying());
    ASSERT_NE(sound_->uiAudioSource(), nullptr);
    EXPECT_FLOAT_EQ(sound_->uiAudioSource()->volume(), 1.0f);
    EXPECT_TRUE(audio_.Played()[0].looped);
    // Separate sources let the click play over the looping effect without stopping it.
    EXPECT_NE(audio_.Played()[0].source, audio_.Played()[1].source);
}

TEST_F(SoundManagerTest, InterfaceSoundKinds) {
    // Five kinds share two clips: buying, closing and plain clicks sound alike, as do play and
    // next.
    for (UIAFX kind : {UIAFX::buy_click, UIAFX::close_click, UIAFX::ui_click, UIAFX::play_click,
                       UIAFX::next_click})
        sound_->PlayUISoundEffect(kind);
    EXPECT_EQ(Played(),
              (std::vector<std::string>{"click", "click", "click", "gotoplay", "gotoplay"}));
}

TEST_F(SoundManagerTest, ClipsAreLoadedOnceAndMissingOnesCachedAsNothing) {
    const auto first = sound_->clipForName(SoundKey::win);
    EXPECT_EQ(sound_->clipForName(SoundKey::win), first);
    EXPECT_EQ(sound_->clipForName("no_such_clip"), nullptr);
    // The miss is cached as a null entry, so the key counts as present. Code that reads the
    // dictionary must expect null clips.
    EXPECT_EQ(sound_->_soundDictionary.count("no_such_clip"), 1u);
    sound_->PlayAudioEffect("no_such_clip");
    EXPECT_TRUE(Played().empty());
}

// This uses the plain fixture because SoundManagerTest would install a backend.
TEST_F(AppServicesTest, SoundManagerWithoutABackendRecordsOnItsOwn) {
    auto* sound = Make("Sound")->AddComponent<SoundManager>();
    sound->PlayAudioEffect(SoundKey::word_bonus);
    // The cast to a reference throws if the manager's own backend is of another type, which fails
    // the test.
    auto& own = dynamic_cast<engine::HeadlessAudioBackend&>(sound->backend());
    EXPECT_EQ(own.PlayedNames(), (std::vector<std::string>{"game_word_bonus"}));
}

}  // namespace
