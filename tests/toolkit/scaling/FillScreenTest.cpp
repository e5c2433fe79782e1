/*
 * Tests two components that make a view cover the whole screen without distorting it, one using
 * its picture's aspect, the other its rect's own. They compare that aspect with the screen's,
 * stretch the view along one axis with a small margin, and let an AspectRatioFitter work out the
 * other side. ExpectSpan holds the outcome common to both.
 */
#include <gtest/gtest.h>

#include "platform/device/Screen.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Image.h"
#include "support/WorldFixture.h"
#include "toolkit/scaling/AspectRatioFillView.h"
#include "toolkit/scaling/AspectScaleRect.h"
#include "toolkit/views/RectOffsets.h"

using namespace engine;
using Easy::Dev::RectOffsets;
using Mode = ui::AspectRatioFitter::AspectMode;
using testing_support::WorldFixture;

namespace {

class FillScreenTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Screen::SetSize(1080, 1920);
        canvas = world().CreateUIObject("Canvas");
        // The canvas has the size of the screen, so sizes can be compared with screen pixels
        // directly.
        canvas->transform()->SetSizeDelta({1080, 1920});
    }
    void TearDown() override {
        WorldFixture::TearDown();
        // The screen size is global and must not leak into other tests.
        Screen::Reset();
    }
    // A picture view of the given pixel size, with its fitter.
    GameObject* PictureView(int width, int height) {
        world().BeginBatch();
        GameObject* o = world().CreateUIObject("Wallpaper", canvas->transform());
        auto* image = o->AddComponent<ui::Image>();
        // A width of 0 leaves the image without a sprite. The sprite is set before the fill view
        // is added, so the view does not start without its picture.
        if (width > 0) image->SetSprite(ui::Sprite::FromPixels(engine::Image(width, height)));
        o->AddComponent<ui::AspectRatioFitter>();
        o->AddComponent<AspectRatioFillView>();
        world().EndBatch();
        return o;
    }
    // The spanned axis has anchors at both edges and the other is centred. The view reaches 2
    // units past each edge: 1080 + 4 = 1084 wide, or 1920 + 4 = 1924 high.
    void ExpectSpan(GameObject* o, bool spanWidth, float aspect) {
        Transform* t = o->transform();
        auto* fitter = o->GetComponent<ui::AspectRatioFitter>();
        EXPECT_EQ(t->pivot(), Vector2(0.5f, 0.5f));
        if (spanWidth) {
            EXPECT_EQ(t->anchorMin(), Vector2(0, 0.5f));
            EXPECT_EQ(t->anchorMax(), Vector2(1, 0.5f));
            EXPECT_EQ(fitter->aspectMode(), Mode::WidthControlsHeight);
            EXPECT_FLOAT_EQ(t->rect().width, 1084);
        } else {
            EXPECT_EQ(t->anchorMin(), Vector2(0.5f, 0));
            EXPECT_EQ(t->anchorMax(), Vector2(0.5f, 1));
            EXPECT_EQ(fitter->aspectMode(), Mode::HeightControlsWidth);
            EXPECT_FLOAT_EQ(t->rect().height, 1924);
        }
        EXPECT_FLOAT_EQ(fitter->aspectRatio(), aspect);
    }
    GameObject* canvas = nullptr;
};

struct FillCase {
    int width, height;
    bool spanWidth;
};

// The screen's aspect is 0.5625. A 540x1920 picture has 0.28125, so at 1084 wide it is about 3854
// high; a 1920x1080 picture at 1924 high is about 3420 wide. Both cover the screen.
TEST_F(FillScreenTest, PictureCoversTheScreenAlongItsShorterFit) {
    const FillCase cases[] = {
        {1080, 1920, true},   // same aspect: at-least takes the width branch
        {540, 1920, true},    // narrower picture: spans the width, grows past the height
        {1920, 1080, false},  // wider picture: spans the height
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        GameObject* view = PictureView(c.width, c.height);
        Frame();
        ExpectSpan(view, c.spanWidth, float(c.width) / float(c.height));
    }
}

// Without a sprite there is no aspect to go by, so anchors, size and fitter mode must stay as they
// were.
TEST_F(FillScreenTest, PictureViewWithoutPictureIsLeftAlone) {
    GameObject* view = PictureView(0, 0);
    view->transform()->SetSizeDelta({30, 40});
    Frame();
    EXPECT_EQ(view->transform()->anchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(view->transform()->sizeDelta(), Vector2(30, 40));
    EXPECT_EQ(view->GetComponent<ui::AspectRatioFitter>()->aspectMode(), Mode::None);
}

TEST_F(FillScreenTest, RectUsesItsOwnAspect) {
    world().BeginBatch();
    GameObject* o = world().CreateUIObject("Panel", canvas->transform());
    o->transform()->SetSizeDelta({300, 100});
    o->AddComponent<ui::AspectRatioFitter>();
    o->AddComponent<AspectScaleRect>();
    world().EndBatch();
    Frame();
    // 300/100 = 3 is wider than the screen, so the height is spanned. The ratio has to come from
    // the size before stretching.
    ExpectSpan(o, false, 3.0f);
    // The same 2-unit margin, seen as offsets from the anchors at the bottom and top edges.
    EXPECT_EQ(RectOffsets::GetOffsetMin(o->transform()).y, -2);
    EXPECT_EQ(RectOffsets::GetOffsetMax(o->transform()).y, 2);
}

}  // namespace
