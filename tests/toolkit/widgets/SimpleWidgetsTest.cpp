/*
 * Tests three small widgets in a world supplied by WorldFixture: a switch, a button that plays
 * animations by activating objects, and a scroll rect that looks for a parent scroll rect by tag.
 * Each test builds the objects, sets the widget's public fields itself, calls the widget and then
 * reads the result from the objects it should have changed.
 */
#include <gtest/gtest.h>

#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "support/WorldFixture.h"
#include "toolkit/widgets/GUIScrollRect.h"
#include "toolkit/widgets/UISwitchButton.h"
#include "toolkit/widgets/UIViewAnimatableButton.h"

using namespace engine;
using testing_support::WorldFixture;

namespace {

class SimpleWidgetsTest : public WorldFixture {};

TEST_F(SimpleWidgetsTest, SwitchShowsItsState) {
    GameObject* o = world().CreateUIObject("Switch");
    auto* image = o->AddComponent<ui::Image>();
    auto* sw = o->AddComponent<UISwitchButton>();
    sw->xiaobaidian = world().CreateUIObject("Knob", o->transform())->transform();
    sw->onPosition = {40, 0};
    sw->offPosition = {-40, 0};
    sw->onText = world().CreateUIObject("On", o->transform())->AddComponent<ui::Text>();
    sw->offText = world().CreateUIObject("Off", o->transform())->AddComponent<ui::Text>();
    const Color untouched{0.5f, 0.5f, 0.5f, 1};
    const Color onColor{0, 1, 0, 1};
    const Color offColor{0.3f, 0.3f, 0.3f, 1};
    image->color = untouched;
    // The untinted round has to come first: it expects the starting colour, which the tinted round
    // overwrites. The three colours differ in red as well as in green, so either channel tells
    // them apart.
    for (bool tinted : {false, true}) {
        sw->tinted = tinted;
        sw->onColor = onColor;
        sw->offColor = offColor;
        // Each state comes up twice, so the switch is also checked when it goes back.
        for (bool on : {true, false, true, false}) {
            SCOPED_TRACE(testing::Message() << "tinted " << tinted << ", on " << on);
            sw->SetButtonState(on);
            EXPECT_EQ(sw->xiaobaidian->anchoredPosition(), on ? Vector2(40, 0) : Vector2(-40, 0));
            EXPECT_EQ(sw->onText->enabled(), on);
            EXPECT_EQ(sw->offText->enabled(), !on);
            const Color expected = !tinted ? untouched : on ? onColor : offColor;
            EXPECT_EQ(image->color.g, expected.g);
            EXPECT_EQ(image->color.r, expected.r);
        }
    }
    EXPECT_EQ(sw->btnImage(), image);
}

struct EnableCounter : Component {
    int enables = 0;
    void OnEnable() override { ++enables; }
};

TEST_F(SimpleWidgetsTest, EnterRestartsAnimationsThatAreAlreadyOn) {
    GameObject* o = world().CreateUIObject("HudButton");
    auto* button = o->AddComponent<UIViewAnimatableButton>();
    GameObject* enterOn = world().CreateUIObject("EnterOn", o->transform());
    GameObject* enterOff = world().CreateUIObject("EnterOff", o->transform());
    GameObject* leave = world().CreateUIObject("Leave", o->transform());
    // Deactivated before the counters are added, so these two counters start at 0, while the one
    // on the active enterOn counts an enable as soon as it is added.
    enterOff->SetActive(false);
    leave->SetActive(false);
    auto* onRuns = enterOn->AddComponent<EnableCounter>();
    auto* offRuns = enterOff->AddComponent<EnableCounter>();
    auto* leaveRuns = leave->AddComponent<EnableCounter>();
    // The null entry checks that Enter steps over an empty slot.
    button->EnterAnimationControlObject = {enterOn, enterOff, nullptr};
    button->EvacuateAnimationControlObject = {leave};

    button->Enter();
    EXPECT_TRUE(button->didEnter);
    // One enable from adding the counter and one from Enter switching the object off and on;
    // merely activating an active object would leave 1.
    EXPECT_EQ(onRuns->enables, 2);
    EXPECT_EQ(offRuns->enables, 1);
    EXPECT_TRUE(enterOn->activeSelf());
    EXPECT_TRUE(enterOff->activeSelf());
    EXPECT_EQ(leaveRuns->enables, 0);

    button->Evacuate();
    EXPECT_FALSE(button->didEnter);
    EXPECT_EQ(leaveRuns->enables, 1);
    EXPECT_TRUE(leave->activeSelf());
}

TEST_F(SimpleWidgetsTest, ScrollRectFindsTheDictionaryViewOnFirstUse) {
    auto* inner = world().CreateUIObject("Inner")->AddComponent<GUIScrollRect>();
    // A failed lookup must not be remembered, or the dictionary view created next would never be
    // found.
    EXPECT_EQ(inner->ParentScrollRect(), nullptr);
    GameObject* dictionary = world().CreateUIObject("Dictionary");
    dictionary->SetTag("DictionaryScrollView");
    auto* outer = dictionary->AddComponent<ui::ScrollRect>();
    EXPECT_EQ(inner->ParentScrollRect(), outer);
    EXPECT_EQ(inner->ParentScrollRect(), outer);
}

}  // namespace
