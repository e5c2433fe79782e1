// The settings popup in the running game: the switches across a restart,
// the close rules, the privacy link and the support mail.
#include <gtest/gtest.h>

#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/device/UrlEscape.h"
#include "platform/engine/World.h"
#include "screens/popups/PopupTestFixture.h"
#include "screens/popups/SupportMail.h"
#include "screens/shell/ApplicationController.h"
#include "state/app/GameSetting.h"
#include "state/app/SoundManager.h"
#include "state/config/GameConfig.h"
#include "toolkit/views/Style.h"
#include "toolkit/widgets/UISwitchButton.h"

namespace {

using screens_test::PopupTestFixture;

constexpr const char* kSettings = "Popups/Settings";

class SettingsTest : public PopupTestFixture {
  protected:
    // The half second carries the popup past its appear fade. Until then it refuses to close, so
    // tests that go on to close it depend on this wait.
    void OpenSettings() {
        ASSERT_TRUE(game().Click("HUD/Btn1"));
        game().Advance(0.5);
        ASSERT_TRUE(Active(kSettings));
    }
    // The switch's knob sits at its on place; its track is green when on and
    // muted when off.
    bool DrawnOn(const std::string& row) {
        engine::GameObject* object = game().Find("Popups/Settings/Panel/" + row + "/Switch");
        auto* toggle = object ? object->GetComponent<UISwitchButton>() : nullptr;
        // A missing row or switch reads as off. An expected off therefore says something only when
        // the same row has also been seen on.
        if (!toggle) return false;
        // An exact comparison: a knob anywhere but on its on place counts as off.
        const bool on = toggle->xiaobaidian->anchoredPosition().x == toggle->onPosition.x;
        // The colour is checked on each call, so a track that disagrees with its knob fails the
        // test whichever answer the caller expects.
        EXPECT_EQ(toggle->btnImage()->color, on ? style::palette::kGreen : style::palette::kMuted);
        return on;
    }
};

TEST_F(SettingsTest, SwitchesFlipTheSettingsAtOnceAndKeepThemAcrossARestart) {
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithoutReward());
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    for (const char* row : {"Sound", "Music", "Notification"}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(DrawnOn(row));
        ASSERT_TRUE(game().Click(std::string("Popups/Settings/Panel/") + row + "/Switch"));
        // No time is advanced after the click, so knob, colour and setting must all change within
        // the click itself.
        EXPECT_FALSE(DrawnOn(row));
    }
    EXPECT_FALSE(GameSetting::Instance->SoundOn());
    EXPECT_FALSE(GameSetting::Instance->MusicOn());
    EXPECT_FALSE(GameSetting::Instance->NotificaitonOn());
    // Sound is off at once: a button sound plays nothing.
    auto* recorder =
        dynamic_cast<engine::HeadlessAudioBackend*>(&SoundManager::Instance->backend());
    // The cast gives null on any backend but the headless one, which is what keeps the list of
    // played sounds.
    ASSERT_NE(recorder, nullptr);
    // Sounds may have been recorded before this point, so the test compares counts instead of
    // expecting an empty list.
    const size_t played = recorder->Played().size();
    SoundManager::Instance->PlayAudioEffect("openbox");
    EXPECT_EQ(recorder->Played().size(), played);
    // Sound back on from elsewhere: the switch follows the stored value.
    GameSetting::Instance->SetSoundOn(true);
    EXPECT_TRUE(DrawnOn("Sound"));

    // At this point sound is on while music and notification are off. The switches all start on,
    // so this mix can come back only from stored values.
    Restart();
    ProvideServices();
    // The same day: no daily reward this time.
    ASSERT_NO_FATAL_FAILURE(ReachDailyReward({{"coins", 50, 1}}));
    ASSERT_FALSE(Active("Popups/DailyReward"));
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    EXPECT_TRUE(DrawnOn("Sound"));
    EXPECT_FALSE(DrawnOn("Music"));
    EXPECT_FALSE(DrawnOn("Notification"));
    EXPECT_FALSE(GameSetting::Instance->MusicOn());
}

TEST_F(SettingsTest, CloseIsRefusedWhileItAppearsAndThenFadesItOut) {
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithoutReward());
    ASSERT_TRUE(game().Click("HUD/Btn1"));
    // Pressed with no time passed since the popup opened, so it is still appearing. The press is
    // dropped, not kept for later: half a second on, the popup is still up.
    game().PressBack();
    game().Advance(0.5);
    EXPECT_TRUE(Active(kSettings));
    ASSERT_TRUE(game().Click("Popups/Settings/Panel/CloseBtn"));
    game().Advance(0.1);
    EXPECT_TRUE(Active(kSettings));  // fading out
    // Half a second after the click in all, enough for the fade to end and the popup to be
    // switched off.
    game().Advance(0.4);
    EXPECT_FALSE(Active(kSettings));
    // Open again: the back key closes it after its appear fade.
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    game().PressBack();
    game().Advance(0.5);
    EXPECT_FALSE(Active(kSettings));
}

TEST_F(SettingsTest, ThePrivacyButtonOpensThePrivacyPage) {
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithoutReward());
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    ASSERT_TRUE(game().Click("Popups/Settings/Panel/PrivacyBtn"));
    // Asserted, not just expected, because the next line reads the first link.
    ASSERT_EQ(links_.links().size(), 1u);
    EXPECT_EQ(links_.links()[0], GameConfig::privacy_policy_url);
}

TEST_F(SettingsTest, SupportClosesThePopupAndOpensAMailDraftWithTheEscapedReport) {
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithoutReward());
    ASSERT_NO_FATAL_FAILURE(OpenSettings());
    ASSERT_TRUE(game().Click("Popups/Settings/Panel/SupportBtn"));
    ASSERT_EQ(links_.links().size(), 1u);
    const std::string rule(54, '-');
    // Collected a second time by the test, so the values must be the same as when the button was
    // pressed.
    const std::string report = support_mail::ReportLine(support_mail::Collect());
    std::string body;
    // The body is twenty line breaks, a rule of 54 dashes, the report and the same rule again,
    // parted by single line breaks. Each break is escaped as %0A, while dashes need no escaping,
    // so the rule goes in as it is.
    for (int i = 0; i < 20; ++i)
        body += "%0A";
    body += rule + "%0A" + engine::UrlEscape(report) + "%0A" + rule;
    EXPECT_EQ(links_.links()[0],
              "mailto:support@tessaly.game?subject=Tessaly%20%28Support%29&body=" + body);
    // The pause flag named for ads is also set when the player leaves for the mail draft.
    EXPECT_TRUE(ApplicationController::Instance->applicationPauseByAd);
    game().Advance(0.5);
    EXPECT_FALSE(Active(kSettings));
}

TEST(SupportMail, TheReportIsPlainTextAndTheLanguageFollowsTheSystem) {
    // The eight fields are joined with dashes in this order. The screen size has a dash of its
    // own, so the line cannot be split back into fields by dashes alone. The braces in the device
    // name must come through unchanged.
    support_mail::Report report{"1234", "Linux 6.1", "Tab {S9}", "1080-1920",
                                "FR",   "12",        "1.0.0",    "de"};
    EXPECT_EQ(support_mail::ReportLine(report), "1234-Linux 6.1-Tab {S9}-1080-1920-FR-12-1.0.0-de");
    const std::string body = support_mail::Body(report);
    EXPECT_EQ(body.substr(0, 21), std::string(20, '\n') + "-");
    // Characters 0 to 19 are line breaks, so the rule starts at 20: 54 dashes and the break after
    // them make 55.
    EXPECT_EQ(body.substr(20, 55), std::string(54, '-') + "\n");
    // The body ends on the rule, with no line break after it.
    EXPECT_EQ(body.substr(body.size() - 55), "\n" + std::string(54, '-'));
    struct Case {
        const char* system;
        const char* code;
    };
    // The second argument of LanguageCode is the fallback. Japanese and English both return it
    // here, while the other three have upper-case codes of their own.
    for (const Case& c : {Case{"French", "FR"}, Case{"Greek", "EL"}, Case{"Norwegian", "NO"},
                          Case{"Japanese", "ja"}, Case{"English", "ja"}}) {
        SCOPED_TRACE(c.system);
        EXPECT_EQ(support_mail::LanguageCode(c.system, "ja"), c.code);
    }
}

}  // namespace
