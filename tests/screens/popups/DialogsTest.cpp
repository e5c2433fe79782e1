// The shop and the rating dialog in the running game.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/device/UrlOpener.h"
#include "platform/engine/World.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "screens/popups/IAPViewController.h"
#include "screens/popups/PopupTestFixture.h"
#include "screens/popups/RateView.h"
#include "screens/root/UIViewController.h"
#include "services/store/InviteToGooglePlay.h"
#include "state/app/GUIEventHandler.h"
#include "support/TempFolder.h"
#include "toolkit/sequences/GUIRotateSeqenceAnimation.h"

namespace {

using screens_test::PopupTestFixture;

// Opens the shop and the rating dialog through the game's own buttons and events, then checks
// their layout, their closing and what a rating sets off. The shop tests read panel sizes and
// which rows are active. The rating tests also start the analytics sink on a temporary folder and
// read the event names back from its file. Star objects are numbered from 0 while the events count
// from 1, so a tap on Star1 is reported as RateStar2.
constexpr const char* kShop = "Popups/Shop";
constexpr const char* kRate = "Popups/Rate";

// Readers shared by the shop and rating tests. They use what Find returns without a null check, so
// the popup must be open when they are called.
class DialogsTest : public PopupTestFixture {
  protected:
    float PanelHeight() { return game().Find("Popups/Shop/Panel")->transform()->sizeDelta().y; }
    engine::Color StarColour(int i) {
        engine::GameObject* star = game().Find("Popups/Rate/Panel/Star" + std::to_string(i));
        return star->GetComponent<engine::ui::Image>()->color;
    }
    // Looks at the last star only and takes its rotation animation as the sign for the whole row.
    bool Shaking() {
        engine::GameObject* star = game().Find("Popups/Rate/Panel/Star4");
        return star->GetComponent<GUIRotateSeqenceAnimation>()->enabled();
    }
};

TEST_F(DialogsTest, TheCoinButtonOpensTheShopAndItsCloseRunsOnce) {
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithoutReward());
    ASSERT_TRUE(game().Click("HUD/Btn3"));
    game().Advance(0.5);
    ASSERT_TRUE(Active(kShop));
    // The height without the two extra rows; the next test expects 276 more, 1162.5 + 276 =
    // 1438.5, with the packs moved down by the same 276.
    EXPECT_FLOAT_EQ(PanelHeight(), 1162.5f);
    EXPECT_FALSE(Active("Popups/Shop/Panel/Rows/NeedMoreCoins"));
    EXPECT_FALSE(Active("Popups/Shop/Panel/Rows/OnSale"));
    EXPECT_TRUE(Active("Popups/Shop/Panel/Rows/Packs/Pack3/BuyBtn"));
    ASSERT_TRUE(game().Click("Popups/Shop/Panel/CloseBtn"));
    // Tapped while the disappear animation runs, when the button can still be clicked.
    ASSERT_TRUE(game().Click("Popups/Shop/Panel/CloseBtn"));  // a second close changes nothing
    game().Advance(0.3);
    EXPECT_TRUE(Active(kShop));  // the disappear animation plays
    game().Advance(0.3);
    EXPECT_FALSE(Active(kShop));
    // An empty stack shows that the closed shop no longer counts as the popup on screen.
    EXPECT_TRUE(UIViewController::Instance->currentPresendingViewStack.empty());
    // The back key closes it too.
    ASSERT_TRUE(game().Click("HUD/Btn3"));
    game().Advance(0.5);
    game().PressBack();
    game().Advance(0.6);
    EXPECT_FALSE(Active(kShop));
}

TEST_F(DialogsTest, ShortOfCoinsAfterAnOfferTheShopShowsBothRows) {
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithoutReward());
    // Set by hand in place of an offer shown earlier in this launch; together with the call for
    // missing coins it brings up both rows.
    UIViewController::Instance->displayedOnsaleThisLaunch = true;
    UIViewController::Instance->ShowIAPViewOnCoinNotEnough();
    game().Advance(0.5);
    ASSERT_TRUE(Active(kShop));
    EXPECT_FLOAT_EQ(PanelHeight(), 1438.5f);
    EXPECT_TRUE(Active("Popups/Shop/Panel/Rows/NeedMoreCoins"));
    EXPECT_TRUE(Active("Popups/Shop/Panel/Rows/OnSale"));
    EXPECT_FLOAT_EQ(game().Find("Popups/Shop/Panel/Rows/Packs")->transform()->anchoredPosition().y,
                    -276);
}

class RateDialogTest : public DialogsTest {
  protected:
    void SetUp() override {
        DialogsTest::SetUp();
        // The folder is set before Start, so the events of the test go to the temporary folder.
        engine::AnalyticsSink::SetDataFolder(folder_.Path());
        engine::AnalyticsSink::Start("KEY0123456789ABCDEFG");
    }
    void TearDown() override {
        // Stopped before the folder is reset, so the sink is no longer running when its path
        // changes.
        engine::AnalyticsSink::Stop();
        engine::AnalyticsSink::SetDataFolder({});
        DialogsTest::TearDown();
    }
    // Returns the event names in file order. The flush comes first, so that events still held by
    // the sink are in the file when it is read.
    std::vector<std::string> Events() {
        engine::AnalyticsSink::Flush();
        std::ifstream file(engine::AnalyticsSink::FilePath());
        std::vector<std::string> names;
        for (std::string line; std::getline(file, line);) {
            const size_t at = line.find("\"event\":\"");
            if (at == std::string::npos) continue;
            // 9 is the length of the searched text "event":" with its quotes, so start is the
            // first letter of the name, which runs to the next quote.
            const size_t start = at + 9;
            names.push_back(line.substr(start, line.find('"', start) - start));
        }
        return names;
    }
    testing_support::TempFolder folder_;
};

TEST_F(RateDialogTest, ChosenStarsFillUpToTheLastTapAndTheSubmitSendsItsNumber) {
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithoutReward());
    int rated = 0;
    GUIEventHandler::Instance->onRateCompleted.Add([&rated] { ++rated; });
    GUIEventHandler::Instance->DisplayRateView();
    game().Frame();
    ASSERT_TRUE(Active(kRate));
    ASSERT_TRUE(game().Click("Popups/Rate/Panel/Star3"));
    // The later tap lies below the first, so the fill has to shrink: stars 0 and 1 stay filled, 2
    // and 3 go back to empty.
    ASSERT_TRUE(game().Click("Popups/Rate/Panel/Star1"));
    RateView* view = game().Find(kRate)->GetComponent<RateView>();
    for (int i = 0; i < RateView::kStars; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(StarColour(i), i <= 1 ? view->star : view->noStar);
    }
    ASSERT_TRUE(game().Click("Popups/Rate/Panel/SubmitBtn"));
    EXPECT_FALSE(Active(kRate));
    EXPECT_EQ(rated, 1);
    const std::vector<std::string> events = Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "RateStar2"), events.end());
    EXPECT_TRUE(UIViewController::Instance->currentPresendingViewStack.empty());
}

TEST_F(RateDialogTest, OnlyFiveStarsOpenTheStorePage) {
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithoutReward());
    std::vector<std::string> opened;
    // The recording launcher keeps a reference to the local list, so the previous one is put back
    // after the loop.
    const engine::UrlOpener::Launcher previous =
        engine::UrlOpener::SetLauncher([&opened](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    // Indexes from 0: 3 is a four-star rating and must open nothing, 4 is five stars and opens one
    // page.
    for (const int star : {3, 4}) {
        SCOPED_TRACE(star);
        GUIEventHandler::Instance->DisplayRateView();
        game().Frame();
        ASSERT_TRUE(game().Click("Popups/Rate/Panel/Star" + std::to_string(star)));
        ASSERT_TRUE(game().Click("Popups/Rate/Panel/SubmitBtn"));
        EXPECT_EQ(opened.size(), star == 4 ? 1u : 0u);
    }
    engine::UrlOpener::SetLauncher(previous);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("/store/apps/details?id="), std::string::npos) << opened[0];
    // The five-star rating also leaves its mark in the store, under the key that the invite code
    // owns.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(InviteToGooglePlay::kRatedKey, 0), 1);
    const std::vector<std::string> events = Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "RateStar4"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "RateStar5"), events.end());
}

TEST_F(RateDialogTest, SubmittingWithoutAStarShakesTheStarsOnceForHalfASecond) {
    ASSERT_NO_FATAL_FAILURE(ReachHomeWithoutReward());
    GUIEventHandler::Instance->DisplayRateView();
    game().Frame();
    ASSERT_TRUE(game().Click("Popups/Rate/Panel/SubmitBtn"));
    EXPECT_TRUE(Shaking());
    game().Advance(0.3);
    ASSERT_TRUE(game().Click("Popups/Rate/Panel/SubmitBtn"));  // does not restart the shake
    // 0.3 + 0.2 reaches the half second of the first shake. Had the second submit restarted it,
    // the stars would shake until 0.8.
    game().Advance(0.2);
    EXPECT_FALSE(Shaking());
    EXPECT_TRUE(Active(kRate));
    // rfind with position 0 matches only at the start of the name, so this rejects any RateStar
    // event whatever its number.
    for (const std::string& event : Events())
        EXPECT_EQ(event.rfind("RateStar", 0), std::string::npos) << event;
    game().PressBack();
    game().Frame();
    EXPECT_FALSE(Active(kRate));
}

}  // namespace
