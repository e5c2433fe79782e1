// Toggles, toggle groups and scroll views driven by the pointer.
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace engine::ui::testing {
namespace {

// Drives toggles and a sideways scroll view with a scripted mouse on a canvas whose units are
// screen pixels. Both fixtures build their tree, start the pointer and run a frame before a test
// begins. The mouse helpers run a frame for each event, so its effects can be checked right after
// the call. Listeners collect the notifications in vectors, which lets the tests check what was
// reported as well as the final state.
class ToggleTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* canvas = MakeCanvas("Canvas");
        // The toggles do not join the group here; the group test does that itself, so the others
        // see independent toggles.
        group = canvas->AddComponent<ToggleGroup>();
        for (int i = 0; i < 2; ++i) {
            Image* box = MakeImage("Toggle", canvas, {10.0f + 100 * i, 10, 80, 80});
            Image* mark = MakeImage("Mark", box->gameObject(), {20, 20, 40, 40});
            auto* toggle = box->gameObject()->AddComponent<Toggle>();
            toggle->SetGraphic(mark);
            // Packs index and state into one number: 1 and 0 are the first toggle going on and
            // off, 11 and 10 the second.
            toggle->onValueChanged.Add([this, i](bool on) { changes.push_back(i * 10 + on); });
            toggles.push_back(toggle);
        }
        StartPointer();
        Frame();
    }
    void Click(int i) {
        // The boxes span x 10 to 90 and 110 to 190, so this hits their centres, which the marks
        // cover as well.
        MouseDown({50.0f + 100 * i, 50});
        MouseUp({50.0f + 100 * i, 50});
    }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<int> changes;
};

TEST_F(ToggleTest, ClickFlipsAndShowsTheMark) {
    Click(0);
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_EQ(toggles[0]->graphic()->tint.a, 1);
    Click(0);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_EQ(toggles[0]->graphic()->tint.a, 0);
    EXPECT_EQ(changes, (std::vector<int>{1, 0}));
}

TEST_F(ToggleTest, GroupKeepsOneOnAndRefusesSwitchingOff) {
    for (Toggle* t : toggles)
        t->SetGroup(group);
    Click(0);
    Click(1);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    Click(1);
    EXPECT_TRUE(toggles[1]->isOn());
    // The second click reports the first toggle going off (0) before its own going on (11); the
    // refused third click adds nothing.
    EXPECT_EQ(changes, (std::vector<int>{1, 0, 11}));
    group->allowSwitchOff = true;
    Click(1);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, SettingWithoutNotifyRaisesNothing) {
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_TRUE(changes.empty());
}

// A 100 x 100 view over 300 x 100 content that scrolls sideways.
class ScrollRectTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* canvas = MakeCanvas("Canvas");
        Image* view = MakeImage("View", canvas, {50, 50, 100, 100});
        content = MakeRect("Content", view->gameObject(), {0, 0, 300, 100});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->vertical = false;
        scroll->SetContent(content->transform());
        scroll->onValueChanged.Add([this](Vector2 p) { values.push_back(p.x); });
        StartPointer();
        Frame();
    }
    void Drag(float dx) {
        MouseDown({100, 100});
        // Moving in two halves makes the drag go on after it has begun. Drag(-80) ends at x 20,
        // outside the view that starts at 50, and still counts in full.
        MouseMove({100 + dx / 2, 100});
        MouseMove({100 + dx, 100});
        MouseUp({100 + dx, 100});
    }
    float X() const { return content->transform()->anchoredPosition().x; }

    GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<float> values;
};

TEST_F(ScrollRectTest, DragMovesTheContentWithThePointer) {
    Drag(-80);
    EXPECT_FLOAT_EQ(X(), -80);
    // The content can travel 300 - 100 = 200 units, so 80 / 200 = 0.4.
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.4f, 1e-5f);
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back(), 0.4f, 1e-5f);
}

TEST_F(ScrollRectTest, ClampedContentStaysOverTheView) {
    Drag(60);
    EXPECT_FLOAT_EQ(X(), 0);
    Drag(-90);
    Drag(-90);
    Drag(-90);
    // The three drags add up to -270 but stop at the end of the travel, -200.
    EXPECT_FLOAT_EQ(X(), -200);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-5f);
}

TEST_F(ScrollRectTest, VerticalOffKeepsY) {
    MouseDown({100, 100});
    MouseMove({70, 140});
    MouseUp({70, 140});
    EXPECT_FLOAT_EQ(content->transform()->anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(X(), -30);
}

TEST_F(ScrollRectTest, MovesByCodeAreReportedToo) {
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(X(), -100);
    // The position changes at once, but the listener hears of it in the next frame, and a frame
    // without movement adds no report.
    Frame();
    ASSERT_EQ(values.size(), 1u);
    EXPECT_NEAR(values[0], 0.5f, 1e-5f);
    Frame();
    EXPECT_EQ(values.size(), 1u);
}

}  // namespace
}  // namespace engine::ui::testing
