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
#include "platform/ui/UiFonts.h"
#include "platform/ui/UiLayers.h"
#include "platform/ui/UiRenderer.h"

namespace engine::ui::testing {
namespace {

class UiRenderTest : public UiTest {
  protected:
    const engine::Image& Render() {
        UiRenderer ui(renderer_);
        ui.RenderFrame(world(), kWidth, kHeight, Color::black());
        return renderer_.Frame();
    }
    // The pixel at a screen point (y upward).
    Rgba8 PixelAt(Vector2 screen) {
        return renderer_.Frame().At(int(screen.x), kHeight - 1 - int(screen.y));
    }

    SoftwareRenderer renderer_{UiFonts::Get()};
};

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

TEST_F(UiRenderTest, IgnoringParentGroupsStopsTheirAlpha) {
    GameObject* canvas = MakeCanvas("Canvas");
    canvas->AddComponent<CanvasGroup>()->alpha = 0.25f;
    Image* image = MakeImage("Own", canvas, {0, 0, 100, 100});
    auto* own = image->gameObject()->AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    Render();
    EXPECT_EQ(PixelAt({50, 50}).r, 255);
}

struct HiddenCase {
    const char* name;
    std::function<void(Image*)> hide;
};

class HiddenElementTest : public UiRenderTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenElementTest, HiddenElementsAreNotDrawn) {
    GameObject* canvas = MakeCanvas("Canvas");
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

TEST_F(UiRenderTest, ShownWithoutAnyOfThose) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeImage("Red", canvas, {0, 0, 100, 100}, {1, 0, 0, 1});
    Render();
    EXPECT_EQ(PixelAt({50, 50}), (Rgba8{255, 0, 0, 255}));
}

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

const FillCase kFills[] = {
    {"HorizontalFromLeft", FillMethod::Horizontal, 0, 0.3f, {20, 50}, {40, 50}},
    {"HorizontalFromRight", FillMethod::Horizontal, 1, 0.3f, {80, 50}, {60, 50}},
    {"VerticalFromBottom", FillMethod::Vertical, 0, 0.5f, {50, 25}, {50, 75}},
    {"VerticalFromTop", FillMethod::Vertical, 1, 0.5f, {50, 75}, {50, 25}},
    {"RadialHalfFromTheBottom", FillMethod::Radial360, 0, 0.5f, {20, 50}, {80, 50}},
};

INSTANTIATE_TEST_SUITE_P(Methods, ImageFillTest, ::testing::ValuesIn(kFills),
                         [](const auto& test) { return std::string(test.param.name); });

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

TEST_F(UiRenderTest, TintMultipliesTheColour) {
    GameObject* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Tinted", canvas, {0, 0, 100, 100}, {1, 1, 0, 1});
    image->tint = {0.5f, 1, 1, 1};
    Render();
    EXPECT_NEAR(PixelAt({50, 50}).r, 128, 1);
    EXPECT_EQ(PixelAt({50, 50}).g, 255);
}

TEST_F(UiRenderTest, SpritePixelsAreDrawnTinted) {
    engine::Image pixels(2, 1);
    pixels.Set(0, 0, {255, 0, 0, 255});
    pixels.Set(1, 0, {0, 0, 255, 255});
    GameObject* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Pic", canvas, {0, 0, 100, 50});
    image->SetSprite(Sprite::FromPixels(std::move(pixels)));
    image->color = {1, 1, 1, 0.5f};
    Render();
    EXPECT_NEAR(PixelAt({10, 25}).r, 128, 2);
    EXPECT_NEAR(PixelAt({90, 25}).b, 128, 2);
    EXPECT_EQ(PixelAt({90, 25}).r, 0);
}

TEST_F(UiRenderTest, PreserveAspectFitsTheSpriteInside) {
    GameObject* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Pic", canvas, {0, 0, 100, 100});
    image->SetSprite(Sprite::FromPixels(engine::Image(2, 1, {255, 255, 255, 255})));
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

TEST_F(UiRenderTest, GraphicsOffAnyCanvasAreNotDrawn) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeImage("Red", canvas, {0, 0, 100, 100}, {1, 0, 0, 1});
    canvas->GetComponent<Canvas>()->SetEnabled(false);
    Render();
    EXPECT_EQ(PixelAt({50, 50}), (Rgba8{0, 0, 0, 255}));
}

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

}  // namespace
}  // namespace engine::ui::testing

namespace engine::ui::testing {
namespace {

// The window backend draws the same tree; it needs SDL_VIDEODRIVER (for
// example "dummy") and is skipped without one.
TEST_F(UiTest, WindowBackendDrawsTheTreeToo) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver == nullptr || std::string(driver).empty()) GTEST_SKIP() << "no SDL_VIDEODRIVER";
    auto window = SdlRenderer::Create(UiFonts::Get(), {"Tessaly test", kWidth, kHeight, false});
    if (!window) GTEST_SKIP() << "no window with driver " << driver;
    GameObject* canvas = MakeCanvas("Canvas");
    canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
    MakeImage("Red", canvas, {0, 0, 100, 100}, {1, 0, 0, 1});
    UiRenderer ui(*window);
    window->Begin(kWidth, kHeight, Color::black());
    ui.Draw(world(), kWidth, kHeight);
    const std::optional<engine::Image> pixels = window->ReadPixels();
    window->End();
    ASSERT_TRUE(pixels.has_value());
    EXPECT_NEAR(pixels->At(50, kHeight - 50).r, 128, 2);
    EXPECT_EQ(pixels->At(150, kHeight - 50).r, 0);
}

}  // namespace
}  // namespace engine::ui::testing
