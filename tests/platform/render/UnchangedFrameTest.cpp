// With unchanged frames skipped (the window's mode), a frame that would draw
// the same as the last presented one is neither drawn nor presented, and any
// change is drawn in the very frame it happens: a property written by game
// code, a tween, a window that lost its contents. Frames are drawn through
// the interface renderer from a real world, into a backend that counts what
// reaches it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFonts.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiTweens.h"
#include "support/WorldFixture.h"

namespace engine {
namespace {

// A backend that draws nothing and counts what it is asked to do.
class CountingRenderer final : public MeshRenderer {
  public:
    explicit CountingRenderer(FontLibrary& fonts) : MeshRenderer(fonts) {}

    int frames = 0;    // frames begun on the backend
    int presents = 0;  // frames presented
    int meshes = 0;    // meshes of the last frame drawn
    bool lose = false;

  protected:
    void BeginFrame(int, int, Color) override {
        ++frames;
        meshes = 0;
    }
    void EndFrame() override { ++presents; }
    void DrawMesh(const Mesh&, TextureHandle) override { ++meshes; }
    void ApplyClip(const std::optional<PixelRect>&) override {}
    bool ContentsLost() override {
        const bool was = lose;
        lose = false;
        return was;
    }
};

class UnchangedFrameTest : public testing_support::WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        GameObject* root = world().CreateUIObject("Canvas");
        root->AddComponent<ui::Canvas>();
        GameObject* box = world().CreateUIObject("Box", root->transform());
        box->transform()->SetSizeDelta({200, 100});
        image = box->AddComponent<ui::Image>();
        image->color = {0.2f, 0.4f, 0.6f, 1};
        GameObject* label = world().CreateUIObject("Label", root->transform());
        label->transform()->SetSizeDelta({300, 80});
        text = label->AddComponent<ui::Text>();
        text->text = "Rest";
        renderer.SetSkipUnchangedFrames(true);
    }

    // One frame as the window makes it: a world step, then the drawing.
    bool Frame() {
        world().Step(1.0f / 60.0f);
        ui.RenderFrame(world(), 540, 960);
        return renderer.lastFramePresented();
    }
    int Presents(int frames) {
        int presented = 0;
        for (int i = 0; i < frames; ++i)
            presented += Frame() ? 1 : 0;
        return presented;
    }

    CountingRenderer renderer{ui::UiFonts::Get()};
    ui::UiRenderer ui{renderer};
    ui::Image* image = nullptr;
    ui::Text* text = nullptr;
};

TEST_F(UnchangedFrameTest, AStillScreenIsPresentedOnceAndThenRests) {
    EXPECT_TRUE(Frame());
    EXPECT_GT(renderer.meshes, 0);
    EXPECT_EQ(Presents(120), 0);
    EXPECT_EQ(renderer.frames, 1);
    EXPECT_EQ(renderer.presents, 1);
}

TEST_F(UnchangedFrameTest, AChangeAfterRestShowsOnTheNextFrame) {
    Frame();
    ASSERT_EQ(Presents(30), 0);
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"colour", [&] { image->color = {0.9f, 0.1f, 0.1f, 1}; }},
        {"position", [&] { image->transform()->SetAnchoredPosition({5, 0}); }},
        {"size", [&] { image->transform()->SetSizeDelta({210, 100}); }},
        {"text", [&] { text->text = "Moved"; }},
        {"hidden", [&] { image->gameObject()->SetActive(false); }},
        {"shown", [&] { image->gameObject()->SetActive(true); }},
        {"order", [&] { image->transform()->SetAsLastSibling(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        EXPECT_TRUE(Frame()) << "the change is drawn at once";
        EXPECT_EQ(Presents(10), 0) << "then the screen rests again";
    }
}

TEST_F(UnchangedFrameTest, AChangeMadeByATimedCallDuringRestShows) {
    Frame();
    image->Invoke("later", 0.5f, [&] { image->color = {0, 1, 0, 1}; });
    // The world keeps stepping while nothing is drawn; the call's change
    // is drawn in the frame it runs.
    int firstPresent = -1;
    for (int i = 0; i < 60 && firstPresent < 0; ++i)
        if (Frame()) firstPresent = i;
    EXPECT_GE(firstPresent, 25);
    EXPECT_LE(firstPresent, 35);
}

TEST_F(UnchangedFrameTest, EveryFrameOfATweenIsDrawnUntilItEnds) {
    Frame();
    tw::DOColor(image, {1, 1, 1, 1}, 0.5f);
    EXPECT_GE(Presents(30), 28);
    Presents(5);
    EXPECT_EQ(Presents(30), 0) << "after the tween the screen rests";
}

TEST_F(UnchangedFrameTest, LostContentsAreDrawnAgain) {
    Frame();
    ASSERT_FALSE(Frame());
    renderer.lose = true;
    EXPECT_TRUE(Frame());
    renderer.RequestRedraw();
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Frame());
}

TEST_F(UnchangedFrameTest, WithoutSkippingEveryFrameIsPresented) {
    renderer.SetSkipUnchangedFrames(false);
    EXPECT_EQ(Presents(20), 20);
    EXPECT_EQ(renderer.presents, 20);
}

}  // namespace
}  // namespace engine
