/*
 * Runs the root view controller on a small hand-built shell and checks its popup stack, heads-up
 * buttons, guides, banner room and coin flight. Popups are bare objects that join the root's stack
 * when switched on and leave it when switched off, and the root answers with clear and onscreen
 * notices. Many taps also pass one shared gate, buttonCanResponse, which a timed lock, the board's
 * last word and a shown guide each close. Scene changes take time as well, so tests advance the
 * clock before switching again.
 */
#include "screens/root/UIViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/hub/GameEventController.h"
#include "board/hub/GestureController.h"
#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "screens/play/PlayGameViewController.h"
#include "screens/popups/IAPViewController.h"
#include "screens/root/GuiPopStackView.h"
#include "screens/scenes/SceneWiring.h"
#include "screens/support/ShellFixture.h"
#include "toolkit/scaling/LayerManager.h"
#include "toolkit/widgets/UIViewAnimatableButton.h"

namespace {

using engine::GameObject;

// Counts how often its object is switched on (a button's enter animation restarting).
class EnableCounter : public engine::Component {
  public:
    // Tests compare the count with an earlier reading, so it does not matter what it stands at
    // after the set-up.
    void OnEnable() override { ++count; }
    int count = 0;
};

class UIViewControllerTest : public screens_test::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Both notices go into one list, so tests can check their order as well as their number.
        root_->onPopupViewClear.Add([this] { events_.push_back("clear"); });
        root_->onPopupViewOnScreen.Add([this] { events_.push_back("onscreen"); });
    }

    GameObject* Popup(const std::string& name, bool withRaycaster = true) {
        GameObject* popup = Make(name, root_->gameObject());
        // Switched off before the stack component is added, so nothing is pushed until a test
        // switches the popup on.
        popup->SetActive(false);
        popup->SetLayer(LayerManager::UI);
        popup->AddComponent<GuiPopStackView>();
        if (withRaycaster) popup->AddComponent<engine::ui::GraphicRaycaster>();
        return popup;
    }

    // Needs a popup made with a raycaster, as the result of the lookup is used without a check.
    static bool RaycasterOn(GameObject* popup) {
        return popup->GetComponent<engine::ui::GraphicRaycaster>()->enabled();
    }

    // Call it before the first frame, so that the buttons are there when the home scene is
    // entered. Place i in buttons_ and enterCounts_ belongs to button i, in the order the root has
    // them.
    void MakeButtons() {
        for (int i = 0; i < UIViewController::kButtonCount; ++i) {
            GameObject* button = Make("Btn" + std::to_string(i), root_->gameObject());
            buttons_.push_back(button->AddComponent<UIViewAnimatableButton>());
            GameObject* enter = Make("Enter", button);
            enterCounts_.push_back(enter->AddComponent<EnableCounter>());
            // The root restarts an entrance through this object, which is why the counter sits on
            // it and not on the button.
            buttons_.back()->EnterAnimationControlObject.push_back(enter);
            root_->ButtonAnimationController.push_back(button->id());
        }
    }

    // The field is taken by reference and given the new popup's id, so the root's own open calls
    // find this object.
    GameObject* Page(engine::ObjectId& field, const std::string& name) {
        GameObject* page = Popup(name);
        field = page->id();
        return page;
    }

    // Starts the scene and enters play, past every lock.
    void StartInPlay() {
        // The first frame enters the home scene, and each 0.8 s lets a scene change finish before
        // the next step.
        Frame();
        Advance(0.8);
        manager_->SwitchToPlayGameScene();
        Advance(0.8);
    }

    std::vector<std::string> events_;
    std::vector<UIViewAnimatableButton*> buttons_;
    std::vector<EnableCounter*> enterCounts_;
};

// --- popup stack -------------------------------------------------------------------

TEST_F(UIViewControllerTest, PopupsCoverAndUncoverEachOther) {
    GameObject* a = Popup("A");
    GameObject* b = Popup("B");
    a->SetActive(true);
    EXPECT_EQ(events_, (std::vector<std::string>{"onscreen"}));
    events_.clear();

    b->SetActive(true);
    // A covered popup stays active: it is hidden by its layer and loses its raycaster. Switching
    // it off instead would take it off the stack.
    EXPECT_EQ(a->layer(), LayerManager::Invisible);
    EXPECT_FALSE(RaycasterOn(a));
    // The popup below is reported cleared before the new one is reported on screen, so listeners
    // end in the shown state.
    EXPECT_EQ(events_, (std::vector<std::string>{"clear", "onscreen"}));
    events_.clear();

    b->SetActive(false);
    EXPECT_EQ(a->layer(), LayerManager::UI);
    EXPECT_TRUE(RaycasterOn(a));
    ASSERT_FALSE(events_.empty());
    // Only the last notice is checked, as it decides the state listeners are left in.
    EXPECT_EQ(events_.back(), "onscreen");
    events_.clear();

    a->SetActive(false);
    ASSERT_FALSE(events_.empty());
    EXPECT_EQ(events_.back(), "clear");
    EXPECT_TRUE(root_->currentPresendingViewStack.empty());
    EXPECT_TRUE(root_->currentPresendingViewObjectStack.empty());
}

TEST_F(UIViewControllerTest, APopupClosedWhileCoveredLeavesTheStack) {
    GameObject* a = Popup("A");
    GameObject* b = Popup("B");
    a->SetActive(true);
    b->SetActive(true);
    a->SetActive(false);  // closes itself under B
    ASSERT_EQ(root_->currentPresendingViewStack.size(), 1u);
    // Although it left from under B, A gets its layer back, so it would not be invisible the next
    // time it opens.
    EXPECT_EQ(a->layer(), LayerManager::UI);
    events_.clear();
    b->SetActive(false);
    EXPECT_EQ(events_.back(), "clear");
    // With nothing on the stack there is nothing to hide, and the call says so by returning false.
    EXPECT_FALSE(root_->TryHidePresendingView());
}

TEST_F(UIViewControllerTest, EmptyStackAndPlainObjects) {
    // An object that was never pushed is ignored without a notice, whereas popping the empty stack
    // just below still sends clear.
    root_->PopPresendingViewMatchObject(Make("Nothing"));
    EXPECT_TRUE(events_.empty());
    root_->PopViewFromPresendingStack();
    EXPECT_EQ(events_, (std::vector<std::string>{"clear"}));
    events_.clear();

    GameObject* a = Popup("A");
    a->SetActive(true);
    events_.clear();
    // This object has no stack component, so the stack does not grow, yet the popup beneath is
    // covered and both notices go out.
    root_->PushViewToPresendingStack(Make("NotAPopup"));
    EXPECT_EQ(root_->currentPresendingViewStack.size(), 1u);
    EXPECT_EQ(a->layer(), LayerManager::Invisible);  // covered all the same
    EXPECT_EQ(events_, (std::vector<std::string>{"clear", "onscreen"}));
}

TEST_F(UIViewControllerTest, APopupBlocksTheBoardsTouchGateWhileItIsShown) {
    auto* gate = Make("Gate")->AddComponent<GestureController>();
    ListenToScreens(world(), screens::NotificationsOf(nullptr, root_, guides_));
    GameObject* a = Popup("A");
    a->SetActive(true);
    EXPECT_TRUE(gate->disableGesture);
    a->SetActive(false);
    EXPECT_FALSE(gate->disableGesture);
    // Its flag was left false by the last close, so if it still reads false after the next popup,
    // the notice did not reach it.
    gate->SetEnabled(false);  // a disabled gate does not hear popups
    a->SetActive(true);
    EXPECT_FALSE(gate->disableGesture);
}

// --- heads-up buttons ---------------------------------------------------------------

TEST_F(UIViewControllerTest, ButtonsEnterAndLeaveWithTheScene) {
    MakeButtons();
    holder_->RestorePlayingLevel();
    Frame();  // Undefined -> Home
    // Home uses buttons 0, 1 and 3, and play uses 1 to 6. The two that both scenes share must stay
    // in place through the change.
    for (int i : {0, 1, 3})
        EXPECT_TRUE(buttons_[i]->didEnter) << i;
    for (int i : {2, 4, 5, 6})
        EXPECT_FALSE(buttons_[i]->didEnter) << i;

    // Read before the switch, so that just the entrances caused by it are counted.
    std::vector<int> before;
    for (EnableCounter* c : enterCounts_)
        before.push_back(c->count);
    Advance(0.8);
    manager_->SwitchToPlayGameScene();
    EXPECT_FALSE(buttons_[0]->didEnter);
    for (int i : {1, 2, 3, 4, 5, 6})
        EXPECT_TRUE(buttons_[i]->didEnter) << i;
    // A button already in view keeps its count; an entrance started over would raise it.
    for (int i : {1, 3})
        EXPECT_EQ(enterCounts_[i]->count, before[i]) << "button " << i << " stays";
    for (int i : {2, 4, 5, 6})
        EXPECT_EQ(enterCounts_[i]->count, before[i] + 1) << "button " << i << " enters";

    // Back home, every play-screen button leaves, button 6 included.
    Advance(0.8);
    manager_->SwitchToHomeScene();
    for (int i : {2, 4, 5, 6})
        EXPECT_FALSE(buttons_[i]->didEnter) << i;
    for (int i : {0, 1, 3})
        EXPECT_TRUE(buttons_[i]->didEnter) << i;
}

TEST_F(UIViewControllerTest, LevelButtonStaysOutOnAnOlderLevel) {
    MakeButtons();
    Frame();
    Advance(0.8);
    // Index 1 is level 2, below the unlocked level 5. Both are set before the switch, since
    // entering play is what decides whether button 6 comes in.
    holder_->SetCurrentLevel(levels_->allLevelsData[1]);  // replaying level 2
    data_->SetUnlockLevel(5);
    manager_->SwitchToPlayGameScene();
    EXPECT_TRUE(buttons_[5]->didEnter);
    EXPECT_FALSE(buttons_[6]->didEnter);
}

TEST_F(UIViewControllerTest, TheGateHoldsEveryButtonButTheFan) {
    int hints = 0, shuffles = 0, fans = 0;
    auto* play = Make("PlayController")->AddComponent<PlayGameViewController>();
    play->handleHintEvent.Add([&] { ++hints; });
    play->handleShuffleEvent.Add([&] { ++shuffles; });
    play->handleFanEvent.Add([&] { ++fans; });
    UseFakeServices();
    // A reference, so it shows the fake's current count later in the test and not a copy from this
    // moment.
    const int& videos = ads_.rewardAds;
    GameObject* settings = Page(root_->settingPage, "Settings");
    GameObject* shop = Page(root_->IAPPage, "Shop");
    StartInPlay();

    struct Tap {
        const char* name;
        std::function<void(UIViewController&)> handler;
    };
    // The order matters: back leaves for home, so it comes last, after the taps that need the play
    // screen.
    const Tap taps[] = {
        {"hint", [](UIViewController& r) { r.TakeTheHint(); }},
        {"shuffle", [](UIViewController& r) { r.ShuffleWord(); }},
        {"fan", [](UIViewController& r) { r.TakeTheFan(); }},
        {"video", [](UIViewController& r) { r.PlayRewardVideo(); }},
        {"settings", [](UIViewController& r) { r.OpenSettingPage(); }},
        {"shop", [](UIViewController& r) { r.OpenIAP(); }},
        {"back", [](UIViewController& r) { r.GoBack(); }},
    };
    // Closes the gate for five seconds. The first round of taps falls inside that time, and the
    // second comes after 5.1 s.
    root_->DisableButtonFor(5);
    for (const Tap& t : taps)
        t.handler(*root_);
    EXPECT_EQ(fans, 1);
    // The counters only ever go up, so a sum of zero means that each of them is zero.
    EXPECT_EQ(hints + shuffles + videos, 0);
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_FALSE(shop->activeSelf());
    EXPECT_EQ(Presented(), SceneType::GamePlay);

    Advance(5.1);
    EXPECT_TRUE(root_->buttonCanResponse);
    for (const Tap& t : taps)
        t.handler(*root_);
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(shuffles, 1);
    // One from each round, as the fan is not held back by the gate.
    EXPECT_EQ(fans, 2);
    EXPECT_EQ(videos, 1);
    EXPECT_TRUE(settings->activeSelf());
    EXPECT_TRUE(shop->activeSelf());
    EXPECT_EQ(Presented(), SceneType::Home);
}

TEST_F(UIViewControllerTest, DictionaryTapsReachThePlayController) {
    StartInPlay();
    // The tap goes in through the presented scene's state machine. The cast gives null if that
    // scene does not offer the dictionary interface.
    auto* dic = dynamic_cast<IDic*>(manager_->PresentingSceneFSM());
    ASSERT_NE(dic, nullptr);
    dic->OnDictionaryBtnTap();
    EXPECT_EQ(fakes_[SceneIndex(SceneType::GamePlay)]->dictionaryTaps, 1);
}

TEST_F(UIViewControllerTest, TheBonusWordPageToggles) {
    GameObject* page = Page(root_->BonusWordDictionaryPage, "Bonus");
    root_->OpenBonusWordDictionary();
    EXPECT_TRUE(page->activeSelf());
    EXPECT_EQ(root_->currentPresendingViewStack.size(), 1u);
    // The same call closes the page when it is already open, and the page leaves the stack with
    // it.
    root_->OpenBonusWordDictionary();
    EXPECT_FALSE(page->activeSelf());
    EXPECT_TRUE(root_->currentPresendingViewStack.empty());
}

TEST_F(UIViewControllerTest, ShortCoinsOpenTheShopInItsNeedMoreForm) {
    std::vector<bool> normalView;
    GameObject* shop = Page(root_->IAPPage, "Shop");
    auto* hub = Make("GameEventController")->AddComponent<GameEventController>();
    screens::ScreensHearBoard(hub, nullptr, root_, manager_);
    Frame();
    const std::function<void()> fails[] = {
        [hub] { hub->FailToHint(); }, [hub] { hub->FailToFan(); }, [hub] { hub->FailToShuffle(); }};
    for (const auto& fail : fails) {
        // Shop and form are both put back before each failure, so each must open the shop and
        // choose the need-more form by itself.
        shop->SetActive(false);
        IAPViewController::showNormalView = true;
        fail();
        EXPECT_TRUE(shop->activeSelf());
        normalView.push_back(IAPViewController::showNormalView);
    }
    EXPECT_EQ(normalView, (std::vector<bool>{false, false, false}));
    // The form flag is static and still false from the last failure, so opening the shop the usual
    // way has to set it back.
    root_->OpenIAP();
    EXPECT_TRUE(IAPViewController::showNormalView);
}

TEST_F(UIViewControllerTest, TheLastWordClosesTheGateForAWhile) {
    auto* hub = Make("GameEventController")->AddComponent<GameEventController>();
    screens::ScreensHearBoard(hub, nullptr, root_, manager_);
    Frame();
    // One board event does two things: the root closes its gate and the scene manager marks the
    // level as completed.
    hub->WordCollectCompleted();
    EXPECT_FALSE(root_->buttonCanResponse);
    EXPECT_TRUE(manager_->isLevelCompleted);
    // The gate is still closed after 1.2 s and open after 1.3 s, so it reopens between the two.
    Advance(1.2);
    EXPECT_FALSE(root_->buttonCanResponse);
    Advance(0.1);
    EXPECT_TRUE(root_->buttonCanResponse);
}

TEST_F(UIViewControllerTest, GuidesLiftTheirButtonsAndHoldTheGate) {
    MakeButtons();
    Frame();
    // Each guide names the buttons it raises above itself, and whether they also get a raycaster.
    // The last one raises none but still closes the gate.
    struct Case {
        const char* type;
        std::vector<int> lifted;
        bool raycaster;
    };
    const Case cases[] = {
        {"ShuffleHint", {4, 5}, false},
        {"Hint", {5}, true},
        {"Fan", {8}, true},
        {"FirstEnterGame1", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        guides_->GuideViewPresent(c.type);
        EXPECT_FALSE(root_->buttonCanResponse);
        for (int i = 0; i < UIViewController::kButtonCount; ++i) {
            GameObject* button = buttons_[i]->gameObject();
            auto* canvas = button->GetComponent<engine::ui::Canvas>();
            const bool lifted = std::find(c.lifted.begin(), c.lifted.end(), i) != c.lifted.end();
            // Checked both ways: a lifted button must have a canvas of its own, and the others
            // must not.
            ASSERT_EQ(canvas != nullptr, lifted) << "button " << i;
            if (!lifted) continue;
            // The canvas sorts by its own order, 12, instead of taking its parent's.
            EXPECT_TRUE(canvas->overrideSorting);
            EXPECT_EQ(canvas->sortingOrder, 12);
            EXPECT_EQ(button->GetComponent<engine::ui::GraphicRaycaster>() != nullptr, c.raycaster);
        }
        guides_->GuideViewDismiss(c.type);
        EXPECT_TRUE(root_->buttonCanResponse);
        // The gate opens at once on dismissal, but the added components are looked for only after
        // a frame. They must be gone from each button before the next guide is shown.
        Frame();
        for (UIViewAnimatableButton* b : buttons_) {
            EXPECT_EQ(b->gameObject()->GetComponent<engine::ui::Canvas>(), nullptr);
            EXPECT_EQ(b->gameObject()->GetComponent<engine::ui::GraphicRaycaster>(), nullptr);
        }
    }
}

// --- banner layout ---------------------------------------------------------------------

struct BannerCase {
    const char* name;
    int screenWidth;  // height 1920: 1080 gives ratio 1, 1200 gives 0.9
    bool banner;
    // Expected height and position of the panel after the layout call; it starts 1080 wide and 400
    // high.
    float height;
    float y;
};

class BannerLayoutTest : public UIViewControllerTest,
                         public ::testing::WithParamInterface<BannerCase> {
  protected:
    void SetUp() override {
        // The screen ratios are read once per run, so the size comes first.
        engine::Screen::SetSize(GetParam().screenWidth, 1920);
        UIViewControllerTest::SetUp();
    }
    // The size is reset last, after the base tear-down, so that the next test does not inherit
    // this screen.
    void TearDown() override {
        UIViewControllerTest::TearDown();
        engine::Screen::Reset();
    }
};

TEST_P(BannerLayoutTest, TheBottomPanelMakesRoomForTheBanner) {
    const BannerCase& c = GetParam();
    UseFakeServices();
    ads_.banner = c.banner;
    ads_.bannerHeight = 100;
    GameObject* panel = world().CreateUIObject("Bottom");
    panel->transform()->SetSizeDelta({1080, 400});
    root_->BottomViewRect = panel->id();
    root_->handleBannerAdLayout();
    EXPECT_NEAR(panel->transform()->rect().height, c.height, 0.01f);
    EXPECT_NEAR(panel->transform()->anchoredPosition().y, c.y, 0.001f);
}

// At width 1200 the usable height is 0.9 * 1920 = 1728. Less 140 and the 100 high banner that
// leaves 1488, which times 0.5494506 is about 817.6; without the banner 1588 gives about 872.5. At
// the design width the height stays 400. The banner raises the panel by 67.5 at either width.
INSTANTIATE_TEST_SUITE_P(
    Screens, BannerLayoutTest,
    ::testing::Values(
        BannerCase{"NarrowWithBanner", 1200, true, (0.9f * 1920 - 140 - 100) * 0.5494506f, 67.5f},
        BannerCase{"NarrowWithoutBanner", 1200, false, (0.9f * 1920 - 140) * 0.5494506f, 0},
        BannerCase{"DesignWithBanner", 1080, true, 400, 67.5f},
        BannerCase{"DesignWithoutBanner", 1080, false, 400, 0}),
    [](const ::testing::TestParamInfo<BannerCase>& test) { return std::string(test.param.name); });

// --- coin flight -------------------------------------------------------------------------

TEST_F(UIViewControllerTest, TheReferenceCoinFlightFliesFiveCoinsUnderTheRoot) {
    // The builder hangs each coin under the parent it is given, which is what lets the test count
    // coins as children of the root.
    world().RegisterTemplate("Test/Coin", [](engine::World& w, engine::Transform* parent) {
        GameObject* coin = w.CreateUIObject("Coin", parent);
        coin->AddComponent<engine::ui::Image>();
        return coin;
    });
    root_->coinTemplate = "Test/Coin";
    root_->coinGeneratePlace = world().CreateUIObject("Place")->id();
    root_->coinTarget = world().CreateUIObject("Target")->id();
    // The root may have children already, so the coins are counted as a difference.
    const int before = root_->transform()->childCount();
    root_->PlayCoinAnimation();
    // All five exist as soon as the call returns, with no frame in between.
    EXPECT_EQ(root_->transform()->childCount(), before + 5);
    // By 0.8 s the coins have landed and been removed, leaving the root with the children it had
    // before.
    Advance(0.8);
    EXPECT_EQ(root_->transform()->childCount(), before);
}

}  // namespace
