// The coin, brilliance and price labels and the label localiser, in the
// running game's main scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "screens/guide/GuideViewController.h"
#include "screens/labels/LabelKit.h"
#include "screens/labels/LanguageObject.h"
#include "screens/support/GameFixture.h"
#include "state/progress/ConfigAccess.h"
#include "state/progress/GameData.h"

namespace {

// Every label is addressed by its path in the scene, so renaming or moving an object there breaks
// these tests even if its text stays right.
class LabelsTest : public screens_test::GameFixture {
  protected:
    std::string TextOf(const std::string& path) {
        engine::GameObject* object = game().Find(path);
        auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    // Find skips inactive objects, so null means hidden as well as absent. HiddenText is the way
    // to tell the two apart.
    bool Shown(const std::string& path) { return game().Find(path) != nullptr; }
    // The text of `child` under the active object `parent`, shown or not.
    std::string HiddenText(const std::string& parent, const std::string& child) {
        // Only the parent goes through the scene lookup and has to be active. The child is taken
        // from the parent's transform, which also reaches children that are switched off.
        engine::GameObject* object = game().Find(parent);
        engine::Transform* t = object ? object->transform()->Find(child) : nullptr;
        return t ? t->gameObject()->GetComponent<engine::ui::Text>()->text : "<none>";
    }

    // The play screen of level 1 without its tutorial, with the tool buttons in.
    void PlayWithoutTutorial() {
        // Stored before the game loads, so that level 1 already counts as played when the play
        // screen opens.
        engine::PlayerPrefs::SetInt(GameData::firstPlayLevel1Key, 1);
        // Through the loading screen: the configuration brings the daily reward.
        ASSERT_NO_FATAL_FAILURE(LoadThroughLoadingScene());
        game().Advance(2);
        // The reward popup has to be closed before the play button behind it is clicked.
        ASSERT_TRUE(game().Click("Popups/DailyReward/Panel/CloseBtn"));
        ASSERT_TRUE(game().Click("Home/PlayBtn"));
        game().Advance(1.5);
        ASSERT_EQ(Presented(), SceneType::GamePlay);
    }
};

// --- brilliance count-up -------------------------------------------------------------------

struct CountUpCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    int start;
    // (frame, change): the change is made before that frame runs.
    std::vector<std::pair<int, int>> changes;
    std::vector<int> shown;  // the numbers the label shows, each once, in order
};

// LabelsTest already derives from the test base class, so only the parameter interface is added
// here. TestWithParam would bring in that base a second time.
class CountUpTest : public LabelsTest, public ::testing::WithParamInterface<CountUpCase> {};

TEST_P(CountUpTest, TheLabelCountsToTheStoredPoints) {
    const CountUpCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenMainScene());
    GameData* data = GameData::Instance;
    // The call takes a change, not a total, so the difference to the wanted start is passed: with
    // 40 points stored and a start of 100 it adds 60.
    data->UpdateBrilliancePoint(c.start - data->BrilliancePoint());
    // Lets the count-up caused by this preparation run out. A single rise shows at most 11 numbers
    // in the cases below, so 20 frames are enough.
    game().Frame(20);
    const std::string label = "Home/Brilliance/Points";
    ASSERT_EQ(TextOf(label), std::to_string(c.start));

    std::vector<int> shown;
    // The longest case lists 14 numbers, so 40 frames also leave room to notice a label that keeps
    // counting past its goal.
    for (int frame = 0; frame < 40; ++frame) {
        for (const auto& [at, change] : c.changes) {
            if (at == frame) data->UpdateBrilliancePoint(change);
        }
        // Read after the change and before the frame, so a number written by the change itself is
        // caught as well.
        const int now = std::stoi(TextOf(label));
        // Keeps a number only when it differs from the one before it, and leaves out the start.
        // Readings of 100, 102, 102, 104 from a start of 100 give 102, 104.
        if (shown.empty() ? now != c.start : now != shown.back()) shown.push_back(now);
        game().Frame();
    }
    EXPECT_EQ(shown, c.shown);
    // Compares with the store itself, so a label that stops short fails even if the expected list
    // were wrong too.
    EXPECT_EQ(TextOf(label), std::to_string(data->BrilliancePoint()));
}

// A rise above nine takes ten steps of a tenth, rounded down, then the rest: 25 gives steps of 2
// up to 120, then 5 more to 125. The first step is written by the change itself. In the overlap
// case 108 is therefore replaced by 112 before the test reads it: 47 to go gives steps of 4 from
// 108 to 148, then 7 more to 155.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountUpTest,
    ::testing::Values(
        CountUpCase{"RiseOfMoreThanNineInTenStepsAndTheRest", 100, {{0, 25}},
                    {102, 104, 106, 108, 110, 112, 114, 116, 118, 120, 125}},
        CountUpCase{"SmallRiseOnePointAFrame", 100, {{0, 7}}, {101, 102, 103, 104, 105, 106, 107}},
        CountUpCase{"RiseOfTenInTenSteps", 100, {{0, 10}},
                    {101, 102, 103, 104, 105, 106, 107, 108, 109, 110}},
        CountUpCase{"FallShowsTheStoredValueAtOnce", 125, {{0, -25}}, {100}},
        CountUpCase{"OverlapStartsFromTheScreenTowardsTheStoredValue", 100, {{0, 25}, {3, 30}},
                    // 108 on screen when the second rise comes: 47 to go
                    {102, 104, 106, 112, 116, 120, 124, 128, 132, 136, 140, 144, 148, 155}}),
    [](const auto& test) { return std::string(test.param.name); });

// --- coins ---------------------------------------------------------------------------------

TEST_F(LabelsTest, CoinsPulseWhenTheyGrowAndOnlyChangeWhenSpent) {
    ASSERT_NO_FATAL_FAILURE(OpenMainScene());
    GameData* data = GameData::Instance;
    // The balance is read, not assumed, so the test doesn't depend on the coins a new player gets.
    const float start = data->CoinBalance();
    engine::GameObject* counter = game().Find("HUD/Btn3");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(TextOf("HUD/Btn3/Label"), label_kit::Number(start));

    data->SpendCoin(20);
    // No frame runs between spending and reading, so the label has to be written by the call
    // itself.
    EXPECT_EQ(TextOf("HUD/Btn3/Label"), label_kit::Number(start - 20));
    game().Advance(0.15);
    EXPECT_FLOAT_EQ(counter->transform()->localScale().x, 1);

    data->GetCoin(50);
    // 20 spent and 50 gained leave the balance 30 above the start.
    EXPECT_EQ(TextOf("HUD/Btn3/Label"), label_kit::Number(start + 30));
    float largest = 0;
    for (int frame = 0; frame < 36; ++frame) {
        game().Frame();
        // The peak may fall on any frame, so the largest scale is kept. It is compared with a
        // tolerance because no frame need land exactly on 1.2.
        largest = std::max(largest, counter->transform()->localScale().x);
    }
    EXPECT_NEAR(largest, 1.2f, 0.01f);
    // The pulse has to end at the exact normal size, or repeated gains would leave the counter
    // larger each time.
    EXPECT_FLOAT_EQ(counter->transform()->localScale().x, 1);
}

// --- prices ---------------------------------------------------------------------------------

TEST_F(LabelsTest, ToolPricesHalfPriceAndTheFreeBadgesOfTheToolGuides) {
    ASSERT_NO_FATAL_FAILURE(PlayWithoutTutorial());
    // The expected prices come from the loaded configuration, so new prices don't break the test.
    const GameConfigValues& prices = ConfigAccess::Values();
    EXPECT_EQ(TextOf("HUD/Btn4/Price/Cost/Text"), label_kit::Number(prices.ShuffleCoins));
    EXPECT_EQ(TextOf("HUD/Btn5/Price/Cost/Text"), label_kit::Number(prices.HintRequiredCoins));
    EXPECT_EQ(TextOf("Play/FanBtn/Price/Cost/Text"), label_kit::Number(prices.WholeWordCoins));
    EXPECT_EQ(TextOf("HUD/Btn6/Coins"), "+" + label_kit::Number(prices.VideoRewardCoins));
    EXPECT_FALSE(Shown("HUD/Btn5/Price/Free"));
    EXPECT_FALSE(Shown("HUD/Btn5/Price/CountDown"));

    // A half-price period halves the hint and only the hint.
    GameData::Instance->StartHalfPriceCountdown(120);
    EXPECT_EQ(TextOf("HUD/Btn5/Price/Cost/Text"), label_kit::Number(prices.HintRequiredCoins / 2));
    EXPECT_EQ(TextOf("Play/FanBtn/Price/Cost/Text"), label_kit::Number(prices.WholeWordCoins));
    game().Advance(2.5);
    // The countdown is written every second but stays hidden.
    EXPECT_FALSE(Shown("HUD/Btn5/Price/CountDown"));
    const std::string countDown = HiddenText("HUD/Btn5/Price", "CountDown/Text");
    // Only the form is checked, two characters on each side of a colon, because the exact second
    // depends on when the last tick fell.
    ASSERT_EQ(countDown.size(), 5u) << countDown;
    EXPECT_EQ(countDown[2], ':') << countDown;
    // The fan's own countdown keeps its placeholder, which shows that the running period doesn't
    // reach it.
    EXPECT_EQ(HiddenText("Play/FanBtn/Price", "CountDown/Text"), "--:--");

    GuideViewController* guides = GuideViewController::Instance;
    // The guide swaps the hint's cost for the free badge and leaves the fan alone. Dismissing it
    // swaps them back, here while the half-price period is still running.
    guides->GuideViewPresent("Hint");
    EXPECT_TRUE(Shown("HUD/Btn5/Price/Free"));
    EXPECT_FALSE(Shown("HUD/Btn5/Price/Cost"));
    EXPECT_FALSE(Shown("Play/FanBtn/Price/Free"));
    guides->GuideViewDismiss("Hint");
    EXPECT_FALSE(Shown("HUD/Btn5/Price/Free"));
    EXPECT_TRUE(Shown("HUD/Btn5/Price/Cost"));

    guides->GuideViewPresent("Fan");
    EXPECT_TRUE(Shown("Play/FanBtn/Price/Free"));
    EXPECT_FALSE(Shown("Play/FanBtn/Price/Cost"));
    guides->GuideViewDismiss("Fan");
    EXPECT_TRUE(Shown("Play/FanBtn/Price/Cost"));
    // The cost was hidden during the guide and has to come back with its full price.
    EXPECT_EQ(TextOf("Play/FanBtn/Price/Cost/Text"), label_kit::Number(prices.WholeWordCoins));
}

// 12.5 has an exact binary form, so the expected text doesn't depend on rounding.
TEST(LabelNumberTest, WholeValuesWithoutADecimalPartAHalfWithOne) {
    EXPECT_EQ(label_kit::Number(25), "25");
    EXPECT_EQ(label_kit::Number(12.5f), "12.5");
    EXPECT_EQ(label_kit::Number(0), "0");
}

// --- the label localiser -------------------------------------------------------------------

TEST_F(LabelsTest, TheLocaliserWritesTheTextsOfTheLanguageInPlayOnce) {
    // Chosen before loading, because the labels are written once and a later choice would not
    // reach them.
    language_.Set("French");
    // Through the loading screen: the configuration brings the daily reward.
    ASSERT_NO_FATAL_FAILURE(LoadThroughLoadingScene());
    game().Advance(2);
    const auto texts = GameData::Texts();
    ASSERT_TRUE(texts->language_settings.has_value());
    EXPECT_EQ(TextOf("Popups/DailyReward/Panel/Title"), "Cadeau du jour");
    EXPECT_EQ(TextOf("Home/Brilliance/Caption"), "Éclat");
    auto* language = world().FindObjectsOfType<LanguageObject>(true).at(0);
    ASSERT_TRUE(language->written());
    const auto text = [this](engine::ObjectId id) {
        engine::GameObject* object = world().Get(id);
        return object ? object->GetComponent<engine::ui::Text>()->text : "<none>";
    };
    EXPECT_EQ(text(language->obj_settings), "Réglages");
    EXPECT_EQ(text(language->obj_shop), "Boutique");
    EXPECT_EQ(text(language->obj_next), "Suivant");
    EXPECT_EQ(text(language->obj_chapter_complete), "Chapitre terminé");
    // The amount is joined to the translated word at run time, so the expected text takes it from
    // the configuration.
    EXPECT_EQ(text(language->obj_collect_x),
              "Récupérer " + label_kit::Number(ConfigAccess::Values().ChapterRewardCoins));
    EXPECT_EQ(text(language->obj_sale_on_sale), "Promo");
    EXPECT_EQ(text(language->obj_brilliance_complete), "Éclat");
    // Written once: a label changed afterwards stays as it is.
    world().Get(language->obj_next)->GetComponent<engine::ui::Text>()->text = "x";
    // Gives the localiser frames in which it could overwrite the changed label.
    game().Advance(0.5);
    EXPECT_EQ(text(language->obj_next), "x");
}

}  // namespace
