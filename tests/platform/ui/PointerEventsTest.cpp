// The pointer events that the event system sends as the mouse or a finger
// presses, moves over elements and lifts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/ScrollRect.h"

namespace engine::ui::testing {
namespace {

using Log = std::vector<std::string>;

// Three squares side by side in a panel, each recording its events.
class PointerEventsTest : public UiTest {
  protected:
    // The panel is recorded too, so the log shows which events reach a parent as well as the
    // square under the pointer. Squares span x 10 to 60, 70 to 120 and 130 to 180, with gaps of 10
    // where the panel alone is hit. The pointer is started once the tree is complete.
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        panel = MakeRect("P", canvas, {0, 0, 200, 100});
        Record(panel);
        for (int i = 0; i < 3; ++i) {
            const std::string name(1, char('A' + i));
            squares.push_back(MakeImage(name, panel, {10.0f + 60 * i, 10, 50, 50})->gameObject());
            Record(squares.back());
        }
        StartPointer();
    }

    // The middle of square i on the screen, for example (95, 35) for square B.
    static Vector2 Centre(int i) { return {35.0f + 60 * i, 35}; }

    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    std::vector<GameObject*> squares;
};

// The panel is entered once and not left, since the pointer stays inside it while crossing the
// squares. The release goes to A, which took the press, although the pointer is over C by then;
// that also means no click.
TEST_F(PointerEventsTest, EnterAndExitFollowAPressedPointerAcrossThreeSquares) {
    MouseMove(Centre(0));
    MouseDown(Centre(0));
    MouseMove(Centre(1));
    MouseMove(Centre(2));
    MouseUp(Centre(2));
    EXPECT_EQ(log, (Log{"A:enter", "P:enter", "A:down", "A:exit", "B:enter", "B:exit", "C:enter",
                        "A:up"}));
}

// A lifted finger is over nothing, so after the up event both the panel and B are exited. They
// leave in the order in which they were entered: the panel came in with A, before B did.
TEST_F(PointerEventsTest, FingerThatLiftsExitsEverything) {
    Send(InputEvent::TouchDown(0, Window(Centre(0))));
    Send(InputEvent::TouchMove(0, Window(Centre(1))));
    Send(InputEvent::TouchUp(0, Window(Centre(1))));
    EXPECT_EQ(log, (Log{"A:enter", "P:enter", "A:down", "A:exit", "B:enter", "A:up", "P:exit",
                        "B:exit"}));
    // The pointer's data is dropped with the lift, so a finger's pointer must not be kept across a
    // release.
    EXPECT_EQ(events_->Pointer(0), nullptr);
}

TEST_F(PointerEventsTest, LeavingThePanelExitsItToo) {
    MouseMove(Centre(0));
    // The panel's top is at y 100, so this point lies above everything in the tree.
    MouseMove({100, 300});
    EXPECT_EQ(log, (Log{"A:enter", "P:enter", "A:exit", "P:exit"}));
}

struct ClickCase {
    const char* name;
    std::vector<int> path;  // square under the pointer at down, moves..., up; -1 = nothing
    Log clicks;
};

class ClickTest : public PointerEventsTest, public ::testing::WithParamInterface<ClickCase> {};

// The first entry of the path is the press and the last is the release; those between are moves. A
// path must have at least one entry, because front() and back() are undefined on an empty vector.
// With {0, 0} the loop does not run, and with {0, 1, 0} it makes one move, to B.
TEST_P(ClickTest, ClickOnlyWhenReleasedOverThePressedObject) {
    const std::vector<int>& path = GetParam().path;
    auto at = [](int i) { return i < 0 ? Vector2{100, 300} : Centre(i); };
    MouseDown(at(path.front()));
    // Written as i + 1 < size() so that no unsigned subtraction is needed to stop before the last
    // entry.
    for (size_t i = 1; i + 1 < path.size(); ++i)
        MouseMove(at(path[i]));
    MouseUp(at(path.back()));
    Log clicks;
    // Enter, exit, down and up events are in the log as well, so just the clicks are kept for the
    // comparison.
    for (const std::string& line : log) {
        if (line.ends_with(":click")) clicks.push_back(line);
    }
    EXPECT_EQ(clicks, GetParam().clicks);
}

const ClickCase kClicks[] = {
    {"DownAndUpOnTheSameSquare", {0, 0}, {"A:click"}},
    {"UpOnAnotherSquare", {0, 1}, {}},
    {"AwayAndBackBeforeTheUp", {0, 1, 0}, {"A:click"}},
    {"UpOutsideEverything", {0, -1}, {}},
    {"DownOnNothing", {-1, 0}, {}},
};

INSTANTIATE_TEST_SUITE_P(Paths, ClickTest, ::testing::ValuesIn(kClicks),
                         [](const auto& test) { return std::string(test.param.name); });

// Without an argument the question is about the mouse. Asking for a finger that is not down, here
// 3, gives false.
TEST_F(PointerEventsTest, PointerOverInterfaceFollowsTheMouse) {
    MouseMove(Centre(1));
    EXPECT_TRUE(EventSystem::PointerOverInterface());
    MouseMove({100, 300});
    EXPECT_FALSE(EventSystem::PointerOverInterface());
    EXPECT_FALSE(EventSystem::PointerOverInterface(3));
}

TEST_F(PointerEventsTest, PointerOverInterfaceForAFinger) {
    Send(InputEvent::TouchDown(0, Window(Centre(0))));
    EXPECT_TRUE(EventSystem::PointerOverInterface(0));
    EXPECT_TRUE(EventSystem::PointerOverInterface());  // no mouse: the first finger
    Send(InputEvent::TouchUp(0, Window(Centre(0))));
    EXPECT_FALSE(EventSystem::PointerOverInterface(0));
}

TEST_F(PointerEventsTest, ScaledCanvasTakesWindowPixels) {
    // With a canvas scale of 2, canvas units are two screen pixels.
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(2);
    // Without the scale this point would be above the squares, whose tops are at 60, so a click on
    // A shows that screen points are divided by 2.
    MouseDown({70, 70});  // canvas point (35, 35): square A
    MouseUp({70, 70});
    EXPECT_EQ(log.back(), "A:click");
}

// The button covers x 50 to 150 and y 50 to 90, and Click() presses and releases at its centre,
// (100, 70). The onClick listener counts into the fixture, so a test compares the number of
// clicks.
class ButtonTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* canvas = MakeCanvas("Canvas");
        Image* image = MakeImage("Btn", canvas, {50, 50, 100, 40});
        button = image->gameObject()->AddComponent<Button>();
        button->onClick.Add([this] { ++clicks; });
        StartPointer();
        Frame();
    }
    void Click() {
        MouseDown({100, 70});
        MouseUp({100, 70});
    }

    Button* button = nullptr;
    int clicks = 0;
};

// The pointer is still over the button after the release, so the tint goes to the highlighted
// colour.
TEST_F(ButtonTest, ClickRaisesOnClickAndPressTintsTheImage) {
    MouseDown({100, 70});
    EXPECT_EQ(button->targetGraphic()->tint, button->colors.pressedColor);
    MouseUp({100, 70});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->targetGraphic()->tint, button->colors.highlightedColor);
}

TEST_F(ButtonTest, NotInteractableButtonsIgnoreClicks) {
    button->SetInteractable(false);
    Click();
    EXPECT_EQ(clicks, 0);
    // The button is made interactable again first, so that in the second half the group alone can
    // block the click.
    button->SetInteractable(true);
    button->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    Click();
    EXPECT_EQ(clicks, 0);
}

// The content sits at the origin, so the button keeps its place on the screen when it moves under
// it, and the press still hits it. By the release the button has travelled 60 with the content and
// spans x 110 to 210, still under the pointer at 160: it is the drag that withholds the click.
TEST_F(ButtonTest, DragTakenByAScrollViewCancelsTheClick) {
    GameObject* canvas = button->transform()->parent()->gameObject();
    GameObject* view = MakeRect("View", canvas, {0, 0, 200, 200});
    GameObject* content = MakeRect("Content", view, {0, 0, 200, 200});
    auto* scroll = view->AddComponent<ScrollRect>();
    // Content and view have the same size, so free movement is needed for the content to stay
    // where it was dragged.
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    scroll->vertical = false;
    scroll->SetContent(content->transform());
    button->transform()->SetParent(content->transform(), false);
    MouseDown({100, 70});
    MouseMove({130, 70});
    MouseMove({160, 70});
    MouseUp({160, 70});
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(content->transform()->anchoredPosition().x, 60);
    EXPECT_FALSE(scroll->dragging());
}

}  // namespace
}  // namespace engine::ui::testing

namespace engine::ui::testing {
namespace {

// Writes the drag events its object takes, with the pointer's delta.
class DragRecorder : public Component,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
  public:
    // The log is not owned and must outlive the component.
    explicit DragRecorder(std::vector<std::string>* log) : log_(log) {}
    void OnBeginDrag(PointerEventData&) override { log_->push_back("begin"); }
    void OnDrag(PointerEventData& e) override {
        // The delta is cut to whole pixels and its y part is left out, which keeps the expected
        // strings short.
        log_->push_back("drag " + std::to_string(int(e.delta.x)));
    }
    void OnEndDrag(PointerEventData&) override { log_->push_back("end"); }

  private:
    std::vector<std::string>* log_;
};

class DragTest : public UiTest {
  protected:
    // The pad covers 200 x 200 from the screen's origin, so points with a y of 350 are off it.
    void SetUp() override {
        UiTest::SetUp();
        GameObject* canvas = MakeCanvas("Canvas");
        Image* pad = MakeImage("Pad", canvas, {0, 0, 200, 200});
        pad->gameObject()->AddComponent<DragRecorder>(&log);
        StartPointer();
    }
};

// The move to 70 is 20 pixels from the press and passes the threshold, so it gives both the begin
// and the first drag. That drag reports the step since the last move, 70 - 55 = 15; the first 5
// pixels are not reported.
TEST_F(DragTest, DragBeginsPastTheThresholdAndEndsOnRelease) {
    MouseDown({50, 50});
    MouseMove({55, 50});  // within 10 pixels: no drag yet
    MouseMove({70, 50});
    MouseMove({90, 50});
    MouseUp({90, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "drag 15", "drag 20", "end"}));
}

TEST_F(DragTest, ShortPressNeverDrags) {
    MouseDown({50, 50});
    MouseMove({53, 52});
    MouseUp({53, 52});
    EXPECT_TRUE(log.empty());
}

// The object that began the drag gets its end event even though the pointer is no longer over it.
TEST_F(DragTest, DragEndsEvenWhenReleasedOffTheObject) {
    MouseDown({50, 50});
    MouseMove({150, 50});
    MouseMove({150, 350});
    MouseUp({150, 350});
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "begin");
    EXPECT_EQ(log.back(), "end");
}

// The click is raised after the up event. The listeners write to a local vector, so they may run
// just while the test body does.
TEST_F(UiTest, EventTriggerRaisesItsEvents) {
    GameObject* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Img", canvas, {0, 0, 100, 100});
    auto* trigger = image->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger->Get(EventTriggerType::PointerDown).Add([&](PointerEventData&) {
        seen.push_back("down");
    });
    trigger->Get(EventTriggerType::PointerUp).Add([&](PointerEventData&) { seen.push_back("up"); });
    trigger->Get(EventTriggerType::PointerClick).Add([&](PointerEventData&) {
        seen.push_back("click");
    });
    StartPointer();
    MouseDown({50, 50});
    MouseUp({50, 50});
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
}

// Reads the back key in Update, as the game's screens do.
class BackKeyReader : public Component {
  public:
    // The value is latched, because GetKeyDown holds for the frame of the press and a later Update
    // would otherwise clear it.
    void Update() override { backPressed = backPressed || Input::GetKeyDown(KeyCode::Escape); }
    bool backPressed = false;
};

// The events are queued directly and handled by a single Frame(): a press and a release within one
// frame must still make a click, and the key must still be seen by Update.
TEST_F(UiTest, KeysAndPointerEventsOfOneFrameReachBoth) {
    GameObject* canvas = MakeCanvas("Canvas");
    Record(MakeImage("Img", canvas, {0, 0, 100, 100})->gameObject());
    auto* reader = world().CreateGameObject("Reader")->AddComponent<BackKeyReader>();
    StartPointer();
    input_.Push(InputEvent::MouseDown(Window({50, 50})));
    input_.Push(InputEvent::KeyDown(KeyCode::Escape));
    input_.Push(InputEvent::MouseUp(Window({50, 50})));
    Frame();
    EXPECT_TRUE(reader->backPressed);
    // An assertion, because back() on an empty log is undefined.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "Img:click");
}

// The event system is switched off after the pointer has started, so one that is already set up
// must go quiet too.
TEST_F(UiTest, DisabledEventSystemSendsNothing) {
    GameObject* canvas = MakeCanvas("Canvas");
    Record(MakeImage("Img", canvas, {0, 0, 100, 100})->gameObject());
    StartPointer();
    events_->SetEnabled(false);
    MouseDown({50, 50});
    MouseUp({50, 50});
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine::ui::testing
