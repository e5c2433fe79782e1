// The local ad configuration as exact texts.
#include <gtest/gtest.h>

#include "services/ads/client/ConfigUtilityClient.h"
#include "services/ads/client/LocalAdConfig.h"
#include "state/config/GameConfig.h"
#include "support/WorldFixture.h"

namespace services_test {
namespace {

using ConfigUtility::LocalAdConfig;

// Some ids are padded with zeros because an id of 10 characters is left out of the configuration:
// admob-full0 and fb-full-000 have 11 and stay in.
AdUnitIds Ids() {
    AdUnitIds ids;
    ids.high_admob_banner_id = "admob-high-banner";
    ids.high_fb_banner_id = "fb-high-banner";
    ids.banner_id = "admob-banner";
    ids.fb_banner_id = "fb-banner-000";
    ids.high_admob_full_id = "admob-high-full";
    ids.high_fb_full_id = "fb-high-full";
    ids.full_id = "admob-full0";
    ids.fb_full_id = "fb-full-000";
    ids.high_admob_reward_id = "admob-high-reward";
    ids.high_fb_reward_id = "fb-high-reward";
    ids.reward_id = "admob-reward";
    ids.fb_reward_id = "fb-reward-00";
    return ids;
}

TEST(LocalAdConfigTest, AdMobFirstListsEveryLongIdInPriorityOrder) {
    // The high ids come before the normal ones, and within each pair AdMob before Facebook.
    // Adjacent literals join into one string, so the text is compared without spaces or line
    // breaks.
    EXPECT_EQ(LocalAdConfig(Ids()),
              R"({"ad":{"banner":{"type":"priority","ad":[)"
              R"({"type":"google","id":"admob-high-banner"},)"
              R"({"type":"facebook","id":"fb-high-banner"},)"
              R"({"type":"google","id":"admob-banner"},)"
              R"({"type":"facebook","id":"fb-banner-000"}]},)"
              R"("inter":{"type":"priority","ad":[)"
              R"({"type":"google","id":"admob-high-full"},)"
              R"({"type":"facebook","id":"fb-high-full"},)"
              R"({"type":"google","id":"admob-full0"},)"
              R"({"type":"facebook","id":"fb-full-000"}]},)"
              R"("_rewarded":{"type":"priority","ad":[)"
              R"({"type":"google","id":"admob-high-reward"},)"
              R"({"type":"facebook","id":"fb-high-reward"},)"
              R"({"type":"google","id":"admob-reward"},)"
              R"({"type":"facebook","id":"fb-reward-00"}]}}})");
}

TEST(LocalAdConfigTest, WithoutAdMobFirstFacebookLeadsAndShortOrEmptyIdsAreLeftOut) {
    AdUnitIds ids = Ids();
    // The switch turns round the pairs of the banner list; the interstitial list below still
    // starts with AdMob.
    ids.admob_banner_first = false;
    ids.full_id = "admob-full";  // 10 characters: left out
    ids.fb_full_id = "";
    // A placement left with no id stays in the text with null for its list, not an empty array.
    ids.high_admob_reward_id = ids.high_fb_reward_id = ids.reward_id = ids.fb_reward_id = "";
    EXPECT_EQ(LocalAdConfig(ids),
              R"({"ad":{"banner":{"type":"priority","ad":[)"
              R"({"type":"facebook","id":"fb-high-banner"},)"
              R"({"type":"google","id":"admob-high-banner"},)"
              R"({"type":"facebook","id":"fb-banner-000"},)"
              R"({"type":"google","id":"admob-banner"}]},)"
              R"("inter":{"type":"priority","ad":[)"
              R"({"type":"google","id":"admob-high-full"},)"
              R"({"type":"facebook","id":"fb-high-full"}]},)"
              R"("_rewarded":{"type":"priority","ad":null}}})");
}

TEST(LocalAdConfigTest, IdsFromTheRemoteConfigurationStayJsonStrings) {
    AdUnitIds ids;
    // The quotes and the backslash must come out escaped. Unescaped, the quote after x would end
    // the id and the rest would read as a second entry of type evil. The other ids are unset, so
    // their lists are null.
    ids.banner_id = R"(x"},{"type":"evil","id":"y\)";
    EXPECT_EQ(LocalAdConfig(ids),
              R"({"ad":{"banner":{"type":"priority","ad":[)"
              R"({"type":"google","id":"x\"},{\"type\":\"evil\",\"id\":\"y\\"}]},)"
              R"("inter":{"type":"priority","ad":null},)"
              R"("_rewarded":{"type":"priority","ad":null}}})");
}

class LocalAdConfigLogTest : public testing_support::WorldFixture {
  protected:
    void TearDown() override {
        // TestMode is static and outlives the test. It is set back here, not at the end of the
        // test body, because TearDown also runs after a failed assertion.
        GameConfig::TestMode = true;
        WorldFixture::TearDown();
    }
};

TEST_F(LocalAdConfigLogTest, TheIdsAreLoggedOnlyWithTheDeveloperSwitch) {
    GameConfig::TestMode = false;
    const std::string text = ConfigUtility::ConfigUtilityClient::getLocalConfig(Ids());
    EXPECT_EQ(text, LocalAdConfig(Ids()));
    EXPECT_FALSE(log_->Contains("AdDebug"));
    // With the switch off the text is still built and returned, but neither the heading nor this
    // id reaches the log.
    EXPECT_FALSE(log_->Contains("fb-high-banner"));

    GameConfig::TestMode = true;
    ConfigUtility::ConfigUtilityClient::getLocalConfig(Ids());
    const auto lines = log_->Lines();
    // The heading, the configuration text and four groups of ids make six entries; a group is one
    // entry with line breaks inside, in the order banner, interstitial, rewarded.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].text, "AdDebug");
    EXPECT_EQ(lines[1].text, text);
    EXPECT_EQ(lines[2].text, "[Admob High]\nadmob-high-banner\nadmob-high-full\nadmob-high-reward");
    EXPECT_EQ(lines[3].text, "[Admob Normal]\nadmob-banner\nadmob-full0\nadmob-reward");
    EXPECT_EQ(lines[4].text, "[FB High]\nfb-high-banner\nfb-high-full\nfb-high-reward");
    EXPECT_EQ(lines[5].text, "[FB Normal]\nfb-banner-000\nfb-full-000\nfb-reward-00");
}

}  // namespace
}  // namespace services_test
