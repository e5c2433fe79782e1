// Renders a small interface tree (scaled canvas, gradient, group alpha,
// tinted and rotated images, fills, coloured text, a line) to PNG and
// compares the bytes with the committed reference. After an intended change
// of the drawing, run with TESSALY_UPDATE_REFERENCES=1 and look at the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "UiTestSupport.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGradient.h"
#include "platform/ui/UiFonts.h"
#include "platform/ui/UiRenderer.h"
#include "support/ReferenceImage.h"
#include "support/TempFolder.h"

namespace engine::ui::testing {
namespace {

namespace fs = std::filesystem;

// Builds one interface tree by code and checks its drawing twice: against a stored PNG, and
// against a second rendering of the same world. BuildTree hangs everything under one scaled canvas
// through Place, Picture and Label, so positions stay in design units whatever size a test renders
// at. The font check guards the comparison with the stored file, since other glyphs would change
// its bytes; the repeat test compares two pictures of one run and needs no such check.
const fs::path kReference = fs::path(TESSALY_TEST_DATA_DIR) / "ui" / "screen.png";

class UiScreenshotTest : public UiTest {
  protected:
    // Everything in the 1080 x 1920 design's units, anchored at the centre.
    Transform* Place(GameObject* o, Vector2 centre, Vector2 size) {
        Transform* t = o->transform();
        // With both anchors in one point of the parent, the size delta is the full size and the
        // position is the offset from the parent's centre. A child placed at {0, 0}, such as
        // Caption, therefore sits in the middle of its parent.
        t->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        t->SetPivot({0.5f, 0.5f});
        t->SetAnchoredPosition(centre);
        t->SetSizeDelta(size);
        return t;
    }
    Image* Picture(const char* name, GameObject* parent, Vector2 centre, Vector2 size, Color c) {
        auto* image = world().CreateUIObject(name, parent->transform())->AddComponent<Image>();
        Place(image->gameObject(), centre, size);
        image->color = c;
        return image;
    }
    Text* Label(const char* name, GameObject* parent, Vector2 centre, const char* text, int size) {
        auto* label = world().CreateUIObject(name, parent->transform())->AddComponent<Text>();
        Place(label->gameObject(), centre, {1000, 200});
        label->text = text;
        label->fontSize = size;
        label->alignment = TextAnchor::MiddleCenter;
        return label;
    }

    void BuildTree() {
        GameObject* canvas = MakeCanvas("Canvas");
        // 270 x 480 and 135 x 240 have the design's shape, so width and height give the same
        // scale: 270 / 1080 = 480 / 1920 = 0.25.
        canvas->AddComponent<CanvasScaler>();
        Image* back = Picture("Back", canvas, {0, 0}, {1080, 1920}, Color::white());
        auto* gradient = back->gameObject()->AddComponent<UIGradient>();
        gradient->color1 = {0.15f, 0.2f, 0.45f, 1};
        gradient->color2 = {0.05f, 0.05f, 0.1f, 1};

        Image* panel = Picture("Panel", canvas, {0, 200}, {900, 900}, {1, 1, 1, 1});
        // Inner is a child of the panel, so the group's alpha reaches it too.
        panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.6f;
        Image* inner =
            Picture("Inner", panel->gameObject(), {0, 0}, {600, 600}, {0.9f, 0.3f, 0.2f, 1});
        inner->transform()->SetLocalEulerAngles({0, 0, 20});

        Image* ring = Picture("Ring", canvas, {-300, -500}, {300, 300}, {0.3f, 0.9f, 0.4f, 1});
        ring->type = ImageType::Filled;
        ring->fillAmount = 0.7f;
        Image* bar = Picture("Bar", canvas, {200, -500}, {400, 80}, {1, 0.8f, 0.2f, 1});
        bar->type = ImageType::Filled;
        bar->fillMethod = FillMethod::Horizontal;
        // 0.4 of the 400 unit width shows 160 units.
        bar->fillAmount = 0.4f;

        Image* button = Picture("Button", canvas, {0, -750}, {600, 160}, {0.2f, 0.6f, 1, 1});
        button->tint = {0.8f, 0.8f, 0.8f, 1};
        Label("Caption", button->gameObject(), {0, 0}, "PLAY", 96)->color = Color::white();
        Label("Title", canvas, {0, 800}, "Tap <color=#ffd040>three</color> words", 80);

        auto* line =
            world().CreateUIObject("Line", canvas->transform())->AddComponent<LineRenderer>();
        // The points are read in the line object's own space, so they are canvas units like the
        // rest of the tree.
        line->useWorldSpace = false;
        line->SetPositions({{-400, 700, 0}, {0, 640, 0}, {400, 700, 0}});
        line->SetWidth(24);
        line->SetColor({1, 1, 1, 0.8f});
    }
};

TEST_F(UiScreenshotTest, SmallTreeMatchesTheReference) {
    if (!UiFonts::Get().HasFamily("Sans")) GTEST_SKIP() << "no Sans font (fonts-dejavu-core)";
    BuildTree();
    EXPECT_TRUE(testing_support::DrawingMatchesReference(
        kReference,
        [this](const std::string& png) { return RenderFrameToPng(world(), 270, 480, png); }));
}

TEST_F(UiScreenshotTest, SameTreeGivesTheSameBytes) {
    BuildTree();
    const testing_support::TempFolder folder;
    const fs::path a = folder.Path() / "a.png";
    const fs::path b = folder.Path() / "b.png";
    // Stops here on failure, because the comparison below needs both files.
    ASSERT_TRUE(RenderFrameToPng(world(), 135, 240, a.string()));
    ASSERT_TRUE(RenderFrameToPng(world(), 135, 240, b.string()));
    // Comparing inside EXPECT_TRUE keeps a failure from printing the PNG bytes.
    EXPECT_TRUE(testing_support::ReadFile(a) == testing_support::ReadFile(b));
}

}  // namespace
}  // namespace engine::ui::testing
