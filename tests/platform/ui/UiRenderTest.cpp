// Drawing the interface tree into the software renderer and reading pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "UiTestSupport.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/SpriteManifest.h"
#include "platform/ui/UiFonts.h"
#include "platform/ui/UiLayers.h"
#include "platform/ui/UiRenderer.h"

namespace engine::ui::testing {
namespace {

// Draws interface trees into a software renderer and compares single pixels with the expected
// colours, and also checks how sprites and their border list are loaded. A test builds a canvas
// with images, calls Render() and then reads points with PixelAt(), which sees the last frame
// drawn. A change to the tree therefore shows after another Render(). The background is opaque
// black, so black at a point means that nothing was drawn there. The last test sends a tree
// through the window renderer instead.
class UiRenderTest : public UiTest {
  protected:
    // The UiRenderer lives for one call, while renderer_ keeps the frame. The returned reference
    // is to the fixture's renderer, so it must not outlive the fixture.
    const engine::Image& Render() {
        UiRenderer ui(renderer_);
        ui.RenderFrame(world(), kWidth, kHeight, Color::black());
        return renderer_.Frame();
    }
    // The pixel at a screen point (y upward).
    Rgba8 PixelAt(Vector2 screen) {
        // Image rows count from the top, so y is flipped: screen y 0 is row kHeight - 1.
        return renderer_.Frame().At(int(screen.x), kHeight - 1 - int(screen.y));
    }

    SoftwareRenderer renderer_{UiFonts::Get()};
};

// Nested groups multiply: 0.5 * 0.5 = 0.25 of 255 is about 64, while the image directly under the
// canvas gets 0.5, about 128. The tolerance leaves room for rounding.
TEST_F(UiRenderTest, CanvasGroupAlphaMultipliesIntoChildren) {
    GameObject* canvas = MakeCanvas("Canvas");
    canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* panel = MakeRect("Panel", canvas, {0, 0, 200, 200});
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    MakeImage("Quarter", panel, {0, 0, 100, 100});
    MakeImage("Half", canvas, {100, 300, 100, 100});
    Render();
    EXPECT_NEAR(PixelAt({50, 50}).r, 64, 2);
    EXPECT_NEAR(PixelAt({150, 350}).r, 128, 2);
}

// With the parent's 0.25 applied, the pixel would be about 64 instead of 255.
TEST_F(UiRenderTest, IgnoringParentGroupsStopsTheirAlpha) {
    GameObject* canvas = MakeCanvas("Canvas");
    canvas->AddComponent<CanvasGroup>()->alpha = 0.25f;
    Image* image = MakeImage("Own", canvas, {0, 0, 100, 100});
    auto* own = image->gameObject()->AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    Render();
    EXPECT_EQ(PixelAt({50, 50}).r, 255);
}

// The function gets the finished image and hides it in one way before the frame is drawn.
struct HiddenCase {
    const char* name;
    std::function<void(Image*)> hide;
};

class HiddenElementTest : public UiRenderTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenElementTest, HiddenElementsAreNotDrawn) {
    GameObject* canvas = MakeCanvas("Canvas");
    // The holder gives the image a parent other than the canvas, which the cases that hide a
    // parent need.
    GameObject* holder = MakeRect("Holder", canvas, {0, 0, 200, 200});
    Image* image = MakeImage("Red", holder, {0, 0, 100, 100}, {1, 0, 0, 1});
    GetParam().hide(image);
    Render();
    EXPECT_EQ(PixelAt({50, 50}), (Rgba8{0, 0, 0, 255}));
}

const HiddenCase kHidden[] = {
    {"OnTheInvisibleLayer", [](Image* i) { i->gameObject()->SetLayer(kInvisibleLayer); }},
    {"BelowTheInvisibleLayer",
     [](Image* i) { i->transform()->parent()->gameObject()->SetLayer(kInvisibleLayer); }},
    {"Inactive", [](Image* i) { i->gameObject()->SetActive(false); }},
    {"ParentInactive", [](Image* i) { i->transform()->parent()->gameObject()->SetActive(false); }},
    {"ComponentDisabled", [](Image* i) { i->SetEnabled(false); }},
    {"GroupAlphaZero", [](Image* i) { i->gameObject()->AddComponent<CanvasGroup>()->alpha = 0; }},
    {"FillAmountZero",
     [](Image* i) {
         i->type = ImageType::Filled;
         i->fillAmount = 0;
     }},
};

INSTANTIATE_TEST_SUITE_P(Ways, HiddenElementTest, ::testing::ValuesIn(kHidden),
                         [](const auto& test) { return std::string(test.param.name); });

// The control for the hidden cases: a red square of the same size and place does reach the pixel
// they read.
TEST_F(UiRenderTest, ShownWithoutAnyOfThose) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeImage("Red", canvas, {0, 0, 100, 100}, {1, 0, 0, 1});
    Render();
    EXPECT_EQ(PixelAt({50, 50}), (Rgba8{255, 0, 0, 255}));
}

// The origin's meaning depends on the method: 0 is the left for horizontal and the bottom for
// vertical fills, and 1 is the opposite side. The image lies at the screen's origin, so its points
// are screen points too.
struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    float amount;
    Vector2 filled;  // a point of the 100 x 100 image that is drawn
    Vector2 empty;   // one that is not
};

class ImageFillTest : public UiRenderTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, OnlyTheFilledPartIsDrawn) {
    GameObject* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Fill", canvas, {0, 0, 100, 100});
    image->type = ImageType::Filled;
    image->fillMethod = GetParam().method;
    image->fillOrigin = GetParam().origin;
    image->fillAmount = GetParam().amount;
    Render();
    EXPECT_EQ(PixelAt(GetParam().filled).r, 255);
    EXPECT_EQ(PixelAt(GetParam().empty).r, 0);
}

// A fill of 0.3 covers x 0 to 30 from the left, so 20 is drawn and 40 is not; from the right it
// covers 70 to 100. The radial fill starts at the bottom and runs clockwise, so half of it covers
// the left side.
const FillCase kFills[] = {
    {"HorizontalFromLeft", FillMethod::Horizontal, 0, 0.3f, {20, 50}, {40, 50}},
    {"HorizontalFromRight", FillMethod::Horizontal, 1, 0.3f, {80, 50}, {60, 50}},
    {"VerticalFromBottom", FillMethod::Vertical, 0, 0.5f, {50, 25}, {50, 75}},
    {"VerticalFromTop", FillMethod::Vertical, 1, 0.5f, {50, 75}, {50, 25}},
    {"RadialHalfFromTheBottom", FillMethod::Radial360, 0, 0.5f, {20, 50}, {80, 50}},
};

INSTANTIATE_TEST_SUITE_P(Methods, ImageFillTest, ::testing::ValuesIn(kFills),
                         [](const auto& test) { return std::string(test.param.name); });

// The front canvas is made first and still covers the back one, so the order number decides and
// not the order of creation. The blue image has its own nested canvas: at 3 it rises above green
// although its parent canvas is at 1, and at 0 it falls below. The point (75, 75) is outside the
// blue square and shows green over red.
TEST_F(UiRenderTest, SortingDecidesWhatIsOnTop) {
    GameObject* front = MakeCanvas("Front", 2);
    GameObject* back = MakeCanvas("Back", 1);
    MakeImage("Green", front, {0, 0, 100, 100}, {0, 1, 0, 1});
    MakeImage("Red", back, {0, 0, 100, 100}, {1, 0, 0, 1});
    Image* lifted = MakeImage("Blue", back, {0, 0, 50, 50}, {0, 0, 1, 1});
    auto* own = lifted->gameObject()->AddComponent<Canvas>();
    own->overrideSorting = true;
    own->sortingOrder = 3;
    Render();
    EXPECT_EQ(PixelAt({75, 75}), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt({25, 25}), (Rgba8{0, 0, 255, 255}));
    own->sortingOrder = 0;
    Render();
    EXPECT_EQ(PixelAt({25, 25}), (Rgba8{0, 255, 0, 255}));
}

// The child spans x 50 to 200 and the window ends at 100, so (75, 25) is in both and (150, 25) is
// clipped. The point (25, 75) is above the child and shows the window's own blue, which goes black
// once the mask's graphic is hidden.
TEST_F(UiRenderTest, MaskClipsChildrenAndCanHideItsGraphic) {
    GameObject* canvas = MakeCanvas("Canvas");
    Image* window = MakeImage("Window", canvas, {0, 0, 100, 100}, {0, 0, 1, 1});
    auto* mask = window->gameObject()->AddComponent<Mask>();
    MakeImage("Wide", window->gameObject(), {50, 0, 150, 50}, {1, 0, 0, 1});
    Render();
    EXPECT_EQ(PixelAt({75, 25}), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt({150, 25}), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt({25, 75}), (Rgba8{0, 0, 255, 255}));
    mask->showMaskGraphic = false;
    Render();
    EXPECT_EQ(PixelAt({25, 75}), (Rgba8{0, 0, 0, 255}));
}

// Colour and tint are multiplied channel by channel: red is 1 * 0.5, about 128, and green stays at
// 255.
TEST_F(UiRenderTest, TintMultipliesTheColour) {
    GameObject* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Tinted", canvas, {0, 0, 100, 100}, {1, 1, 0, 1});
    image->tint = {0.5f, 1, 1, 1};
    Render();
    EXPECT_NEAR(PixelAt({50, 50}).r, 128, 1);
    EXPECT_EQ(PixelAt({50, 50}).g, 255);
}

// The two pixels are stretched over 100 x 50, red on the left half and blue on the right. The
// samples at 10 and 90 keep well away from the seam at 50, where the two could blend. An alpha of
// 0.5 over black halves each colour.
TEST_F(UiRenderTest, SpritePixelsAreDrawnTinted) {
    engine::Image pixels(2, 1);
    pixels.Set(0, 0, {255, 0, 0, 255});
    pixels.Set(1, 0, {0, 0, 255, 255});
    GameObject* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Pic", canvas, {0, 0, 100, 50});
    // The picture is moved into the sprite, so the local must not be used after this.
    image->SetSprite(Sprite::FromPixels(std::move(pixels)));
    image->color = {1, 1, 1, 0.5f};
    Render();
    EXPECT_NEAR(PixelAt({10, 25}).r, 128, 2);
    EXPECT_NEAR(PixelAt({90, 25}).b, 128, 2);
    EXPECT_EQ(PixelAt({90, 25}).r, 0);
}

// A 2 : 1 sprite in a 100 x 100 rect is drawn 100 x 50 in the middle, that is from y 25 to 75,
// which leaves (50, 90) black.
TEST_F(UiRenderTest, PreserveAspectFitsTheSpriteInside) {
    GameObject* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Pic", canvas, {0, 0, 100, 100});
    image->SetSprite(Sprite::FromPixels(engine::Image(2, 1, {255, 255, 255, 255})));
    // The drawn rect is relative to the pivot, hence its corner at (-50, -25). Moving the pivot to
    // the middle needs the new position below to keep the image over the same square.
    image->transform()->SetPivot({0.5f, 0.5f});
    image->transform()->SetAnchoredPosition({50, 50});
    image->preserveAspect = true;
    EXPECT_EQ(image->DrawnRect(), (Rect{-50, -25, 100, 50}));
    Render();
    EXPECT_EQ(PixelAt({50, 50}).r, 255);
    EXPECT_EQ(PixelAt({50, 90}).r, 0);
    image->SetNativeSize();
    EXPECT_EQ(image->transform()->rect().size(), (Vector2{2, 1}));
}

// A 12 x 12 picture of 4 x 4 blocks: red corners, green edges, a blue centre.
engine::Image SlicePicture() {
    engine::Image pixels(12, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            // Counts the axes on which the pixel is outside the middle block: 2 is a corner, 1 an
            // edge, 0 the centre. For example, (5, 2) is in the middle for x but not for y, so it
            // is an edge.
            const int edges = (x / 4 == 1 ? 0 : 1) + (y / 4 == 1 ? 0 : 1);
            pixels.Set(x, y, edges == 2   ? Rgba8{255, 0, 0, 255}
                             : edges == 1 ? Rgba8{0, 255, 0, 255}
                                          : Rgba8{0, 0, 255, 255});
        }
    }
    return pixels;
}

// A border of 4 pixels at scale 5 gives corners of 20, so the samples at 10 from the sides are in
// the middle of them.
TEST_F(UiRenderTest, SlicedSpriteKeepsItsCornersAndStretchesTheRest) {
    GameObject* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Panel", canvas, {0, 0, 200, 120}, {1, 1, 1, 1});
    image->SetSprite(Sprite::FromPixels(SlicePicture(), "slices", {4, 4, 4, 4}));
    image->type = ImageType::Sliced;
    image->borderScale = 5;  // corners of 20 x 20
    Render();
    for (Vector2 corner : {Vector2{10, 10}, Vector2{190, 10}, Vector2{10, 110}, Vector2{190, 110}})
        EXPECT_EQ(PixelAt(corner), (Rgba8{255, 0, 0, 255})) << corner.x << "," << corner.y;
    // Edges stretch along their length only: still 20 wide at the sides.
    EXPECT_EQ(PixelAt({100, 10}), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt({10, 60}), (Rgba8{0, 255, 0, 255}));
    // The point tells sliced from plain stretching: a plain third of 200 would keep the green edge
    // up to about 67, while the sliced one ends at 20.
    EXPECT_EQ(PixelAt({60, 60}), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt({100, 60}), (Rgba8{0, 0, 255, 255}));
    // A Simple image of the same sprite stretches its corners with the rect.
    image->type = ImageType::Simple;
    Render();
    // Now the edge is a third of the width, so x 30 is green; sliced, it would be in the blue
    // centre.
    EXPECT_EQ(PixelAt({30, 60}), (Rgba8{0, 255, 0, 255}));
}

// The points lie in two opposite corners and in the centre, so different pieces of the sprite get
// the same colour and alpha. Half alpha also shows double drawing: a piece painted twice would
// reach about 191 instead of 128.
TEST_F(UiRenderTest, SlicedSpriteIsTintedAndFadesWithItsGroup) {
    GameObject* canvas = MakeCanvas("Canvas");
    canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* image = MakeImage("Panel", canvas, {0, 0, 200, 120}, {1, 1, 0, 1});
    image->SetSprite(Sprite::FromPixels(engine::Image(6, 6, {255, 255, 255, 255}), "white",
                                        {2, 2, 2, 2}));
    image->type = ImageType::Sliced;
    Render();
    for (Vector2 at : {Vector2{1, 1}, Vector2{100, 60}, Vector2{198, 118}}) {
        EXPECT_NEAR(PixelAt(at).r, 128, 2);
        EXPECT_NEAR(PixelAt(at).g, 128, 2);
        EXPECT_EQ(PixelAt(at).b, 0);
    }
}

TEST_F(UiRenderTest, GraphicsOffAnyCanvasAreNotDrawn) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeImage("Red", canvas, {0, 0, 100, 100}, {1, 0, 0, 1});
    // The component alone is disabled; the object and its image stay active.
    canvas->GetComponent<Canvas>()->SetEnabled(false);
    Render();
    EXPECT_EQ(PixelAt({50, 50}), (Rgba8{0, 0, 0, 255}));
}

// Loading the same path again, while the first result is still held, gives the same sprite, and an
// unknown path gives null. An image that is given a path resolves to that shared sprite and takes
// its preferred width from it.
TEST_F(UiTest, SpritesLoadFromContentByPath) {
    auto sprite = Sprite::Load("bg/wallpaper1");
    ASSERT_NE(sprite, nullptr);
    EXPECT_GT(sprite->size().x, 0);
    EXPECT_EQ(Sprite::Load("bg/wallpaper1"), sprite);
    EXPECT_EQ(Sprite::Load("bg/no_such_picture"), nullptr);
    Image* image = MakeImage("Lazy", MakeCanvas("Canvas"), {0, 0, 10, 10});
    image->SetSpritePath("bg/wallpaper1");
    EXPECT_EQ(image->sprite(), sprite.get());
    EXPECT_EQ(image->PreferredWidth(), sprite->size().x);
}

// Compares the loaded picture with its entry in the list: both the size and the borders must
// agree. The button has borders and the coin is listed with none, so both kinds are covered.
// Pointers are asserted before use because a missing picture loads as null.
TEST_F(UiTest, BuiltInterfaceSpritesCarryTheirListedBorders) {
    auto button = Sprite::Load("ui/button");
    ASSERT_NE(button, nullptr);
    const SpriteManifestEntry* entry = SpriteManifest::Find("ui/button");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(button->size(), (Vector2{float(entry->width), float(entry->height)}));
    EXPECT_EQ(button->border(), entry->border);
    EXPECT_FALSE(button->border().IsZero());
    auto coin = Sprite::Load("ui/coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->border().IsZero());
    // Pictures outside the list have no borders.
    EXPECT_TRUE(Sprite::Load("bg/wallpaper1")->border().IsZero());
}

// The good lines are panel and coin; the comment and the blank line are passed over. A line is
// skipped when it has too few or too many numbers, a negative border or a zero size. It is also
// skipped when the borders don't fit: 6 + 6 = 12 is more than the width of 10.
TEST(SpriteManifestTest, ReadsSizesAndBordersAndSkipsBadLines) {
    const auto entries = SpriteManifest::Parse(
        "# name width height left bottom right top\n"
        "\n"
        "panel 160 160 56 50 56 40\n"
        "coin 128 128 0 0 0 0\n"
        "short 10 10 1 1\n"
        "extra 10 10 1 1 1 1 1\n"
        "negative 10 10 -1 0 0 0\n"
        "toowide 10 10 6 0 6 0\n"
        "nosize 0 10 0 0 0 0\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.at("panel").width, 160);
    // The border's four values are in the order of the list's columns: left, bottom, right, top.
    EXPECT_EQ(entries.at("panel").border, (SliceBorder{56, 50, 56, 40}));
    EXPECT_TRUE(entries.at("coin").border.IsZero());
}

}  // namespace
}  // namespace engine::ui::testing

namespace engine::ui::testing {
namespace {

// The window backend draws the same tree; it needs SDL_VIDEODRIVER (for
// example "dummy") and is skipped without one.
TEST_F(UiTest, WindowBackendDrawsTheTreeToo) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // Null is tested first because a std::string can't be built from a null pointer.
    if (driver == nullptr || std::string(driver).empty()) GTEST_SKIP() << "no SDL_VIDEODRIVER";
    auto window = SdlRenderer::Create(UiFonts::Get(), {"Tessaly test", kWidth, kHeight, false});
    // A driver that can't open a window skips the test rather than failing it.
    if (!window) GTEST_SKIP() << "no window with driver " << driver;
    GameObject* canvas = MakeCanvas("Canvas");
    canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
    MakeImage("Red", canvas, {0, 0, 100, 100}, {1, 0, 0, 1});
    UiRenderer ui(*window);
    // The test opens and closes the frame itself, because Draw() goes between Begin() and End().
    // The pixels are read before End(), while the frame is still open, and checked after it so
    // that a failed read still closes the frame.
    window->Begin(kWidth, kHeight, Color::black());
    ui.Draw(world(), kWidth, kHeight);
    const std::optional<engine::Image> pixels = window->ReadPixels();
    window->End();
    ASSERT_TRUE(pixels.has_value());
    // Rows count from the top here too, so row kHeight - 50 lies within the square at the bottom.
    // Half alpha over black gives 128, and x 150 is past the square's right side.
    EXPECT_NEAR(pixels->At(50, kHeight - 50).r, 128, 2);
    EXPECT_EQ(pixels->At(150, kHeight - 50).r, 0);
}

}  // namespace
}  // namespace engine::ui::testing
