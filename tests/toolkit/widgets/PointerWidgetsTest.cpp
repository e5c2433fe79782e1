// Widgets driven through the event system with real hit-testing.
#include <gtest/gtest.h>

#include "platform/device/Screen.h"
#include "platform/input/InputEvent.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "support/WorldFixture.h"
#include "toolkit/widgets/UIScrollView.h"
#include "toolkit/widgets/UIViewButton.h"

using namespace engine;
using testing_support::WorldFixture;

namespace {

// Width of a page. The viewport and the grid cells both use it, so page n lies at a content
// position of -500 * n.
constexpr float kPage = 500;

class PointerWidgetsTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The height must agree with the 1920 used in Window, or the presses would land on the
        // wrong spot.
        Screen::SetSize(1080, 1920);
        canvas = world().CreateUIObject("Canvas");
        canvas->AddComponent<ui::Canvas>();
        canvas->AddComponent<ui::GraphicRaycaster>();
        events = world().CreateGameObject("EventSystem")->AddComponent<ui::EventSystem>();
        Frame();
    }
    void TearDown() override {
        WorldFixture::TearDown();
        // The screen size is static state, so it is reset for the tests that follow.
        Screen::Reset();
    }

    // Screen points (y upward) as window pixels (y downward).
    static Vector2 Window(Vector2 screen) { return {screen.x, 1920 - screen.y}; }
    // Passes a single event per call, so a press and the moves after it are processed one after
    // another, as they would arrive from a device.
    void Send(const InputEvent& event) {
        const InputEvent one[] = {event};
        events->Process(one);
    }
    // Presses at `from`, moves just past the drag threshold (where the drag
    // begins), then on in steps until the content of `view` sits `distance`
    // to the left of where it started, and releases.
    void DragContentLeft(ui::ScrollRect* view, Vector2 from, float distance, int steps = 4) {
        const float start = view->content()->anchoredPosition().x;
        Send(InputEvent::MouseDown(Window(from)));
        const Vector2 begin = from - Vector2{12, 0};
        Send(InputEvent::MouseMove(Window(begin)));
        // The content may already have followed the first move. That part is taken off the
        // remaining way, so the total is exactly the distance: if 12 of 700 units are done, 688
        // remain.
        const float moved = start - view->content()->anchoredPosition().x;
        // The target may lie beyond the left edge of the window: 3.5 pages are 1750 units,
        // starting at x = 700. The drag goes on following the pointer there.
        const Vector2 to = begin - Vector2{distance - moved, 0};
        for (int i = 1; i <= steps; ++i)
            Send(InputEvent::MouseMove(Window(Vector2::Lerp(begin, to, float(i) / steps))));
        Send(InputEvent::MouseUp(Window(to)));
    }

    // A page view of 500 x 400 in the screen's centre over five pages.
    UIScrollView* MakePager() {
        world().BeginBatch();
        GameObject* view = world().CreateUIObject("Pager", canvas->transform());
        view->transform()->SetSizeDelta({kPage, 400});
        // The image gives the raycaster something to hit; without a graphic the press would not
        // reach the view.
        view->AddComponent<ui::Image>();
        GameObject* content = world().CreateUIObject("Content", view->transform());
        // Anchors and pivot on the left edge make the anchored x zero on the first page and
        // negative on later ones.
        content->transform()->SetAnchors({0, 0.5f}, {0, 0.5f});
        content->transform()->SetPivot({0, 0.5f});
        content->transform()->SetSizeDelta({kPage * 5, 400});
        content->AddComponent<ui::GridLayoutGroup>()->cellSize = {kPage, 400};
        auto* pager = view->AddComponent<UIScrollView>();
        pager->vertical = false;
        pager->SetContent(content->transform());
        world().EndBatch();
        Frame();
        return pager;
    }

    GameObject* canvas = nullptr;
    ui::EventSystem* events = nullptr;
};

struct PageCase {
    float pages;  // how far the drag moves the content, in page widths
    int page;
};

TEST_F(PointerWidgetsTest, PageDragsReportAndSnapToTheNearestPage) {
    // Halves go to the even page: 2.5 gives 2 and 3.5 gives 4. Rounding halves up would give 3 for
    // the first of them.
    const PageCase cases[] = {{1.4f, 1}, {1.6f, 2}, {0.3f, 0}, {2.5f, 2}, {3.5f, 4}};
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.pages);
        UIScrollView* pager = MakePager();
        std::vector<int> dragged, ended;
        pager->onScrollViewDragInPosition = [&](int p) { dragged.push_back(p); };
        pager->onScrollViewEndDragInPosition = [&](int p) { ended.push_back(p); };
        DragContentLeft(pager, {700, 960}, kPage * c.pages, 8);
        // A drag reports its end once, however many moves it had, and the last report during the
        // drag must name the same page.
        ASSERT_EQ(ended.size(), 1u);
        EXPECT_EQ(ended[0], c.page);
        ASSERT_FALSE(dragged.empty());
        EXPECT_EQ(dragged.back(), c.page);
        // Releasing does not move the content yet. The snap runs afterwards and takes about half a
        // second: not finished at 0.45 s, exactly on the page at 0.55 s.
        EXPECT_NEAR(pager->content()->anchoredPosition().x, -kPage * c.pages, 1e-2f);
        Advance(0.45);
        EXPECT_NE(pager->content()->anchoredPosition().x, -kPage * c.page);
        Advance(0.1);
        EXPECT_FLOAT_EQ(pager->content()->anchoredPosition().x, -kPage * c.page);
        // Each case builds a new pager in the same place, so the old one must be gone or it could
        // receive the next press.
        world().Destroy(pager->gameObject());
        Frame();
    }
}

TEST_F(PointerWidgetsTest, DraggingAgainStopsTheSnap) {
    UIScrollView* pager = MakePager();
    DragContentLeft(pager, {700, 960}, kPage * 1.4f);
    // Stops in the middle of the snap from 1.4 pages to page 1, so that the new press meets a
    // running tween.
    Advance(0.2);
    Send(InputEvent::MouseDown(Window({700, 960})));
    Send(InputEvent::MouseMove(Window({680, 960})));
    Send(InputEvent::MouseMove(Window({650, 960})));
    const float held = pager->content()->anchoredPosition().x;
    // The button is still held. A snap that had kept running would have brought the content to
    // -500 in this time.
    Advance(0.5);
    EXPECT_FLOAT_EQ(pager->content()->anchoredPosition().x, held);
    Send(InputEvent::MouseUp(Window({650, 960})));
}

// Neither page callback is set here, so both calls must also work without a listener. Page 3 lies
// at -1500 and page 1 at -500.
TEST_F(PointerWidgetsTest, MoveToIndexSnapsWithoutADrag) {
    UIScrollView* pager = MakePager();
    pager->MoveToIndex(3);
    Advance(0.55);
    EXPECT_FLOAT_EQ(pager->content()->anchoredPosition().x, -kPage * 3);
    pager->SetNewPosition(1);
    Advance(0.55);
    EXPECT_FLOAT_EQ(pager->content()->anchoredPosition().x, -kPage);
    EXPECT_EQ(pager->Layout(), pager->content()->gameObject()->GetComponent<ui::GridLayoutGroup>());
}

// Adds a button to the inherited canvas and event system, so presses pass through the same
// hit-testing.
class ViewButtonTest : public PointerWidgetsTest {
  protected:
    UIViewButton* MakeButton(bool delay, bool scale = true) {
        world().BeginBatch();
        GameObject* o = world().CreateUIObject("Btn", canvas->transform());
        o->transform()->SetSizeDelta({200, 100});
        o->AddComponent<ui::Image>();
        GameObject* pressed = world().CreateUIObject("Pressed", o->transform());
        image = pressed->AddComponent<ui::Image>();
        // The pressed image is a child of the button and lies over it, so it must not catch the
        // pointer. It starts disabled, so only a press can be what shows it.
        image->raycastTarget = false;
        image->SetEnabled(false);
        auto* button = o->AddComponent<UIViewButton>();
        button->pointerDownImage = image;
        button->DelayShowPointerDownImage = delay;
        button->ScaleWhenPointerClick = scale;
        world().EndBatch();
        Frame();
        return button;
    }
    // The centre of the 1080 x 1920 screen, where the button sits.
    void Press() { Send(InputEvent::MouseDown(Window({540, 960}))); }
    void Release() { Send(InputEvent::MouseUp(Window({540, 960}))); }
    ui::Image* image = nullptr;
};

TEST_F(ViewButtonTest, AShortPressNeverShowsThePressedImage) {
    UIViewButton* button = MakeButton(true);
    Press();
    EXPECT_TRUE(button->pointerDown);
    Advance(0.25);
    Release();
    EXPECT_FALSE(button->pointerDown);
    // Waits well past the delay. A release that left the pending display running would make the
    // image appear now, with no pointer down.
    Advance(0.5);
    EXPECT_FALSE(image->enabled());
}

TEST_F(ViewButtonTest, ALongPressShowsItAfterTheDelayUntilRelease) {
    MakeButton(true);
    Press();
    // The image must be hidden at 0.25 s and shown at 0.35 s, which places the delay between them.
    Advance(0.25);
    EXPECT_FALSE(image->enabled());
    Advance(0.1);
    EXPECT_TRUE(image->enabled());
    Release();
    EXPECT_FALSE(image->enabled());
}

TEST_F(ViewButtonTest, WithoutTheDelayThePressShowsAtOnce) {
    MakeButton(false);
    Press();
    EXPECT_TRUE(image->enabled());
    Release();
    EXPECT_FALSE(image->enabled());
}

TEST_F(ViewButtonTest, AClickBouncesTheScale) {
    UIViewButton* button = MakeButton(true);
    Press();
    Release();
    // The bounce is at its peak of 1.25 after 0.3 s and back at exactly 1 after 0.6 s, so repeated
    // clicks do not add up.
    Advance(0.3);
    EXPECT_NEAR(button->transform()->localScale().x, 1.25f, 0.02f);
    Advance(0.3);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);
    // MakeButton adds no EventTrigger, so the button must have brought its own.
    EXPECT_NE(button->GetComponent<ui::EventTrigger>(), nullptr);
}

TEST_F(ViewButtonTest, NoBounceWhenNotAsked) {
    UIViewButton* button = MakeButton(false, false);
    Press();
    Release();
    // Checked at 0.2 s, when a bounce would be on its way up; after 0.6 s the scale would be 1 in
    // either case.
    Advance(0.2);
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);
}

}  // namespace
