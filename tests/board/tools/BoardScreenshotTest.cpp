// A board with found, joined and hinted words and a word shown whole, drawn
// by the software renderer and compared with the committed reference
// (tests/board/tools/reference/board.png). After an intended change of the
// look, run with TESSALY_UPDATE_REFERENCES=1 and look at the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ToolsFixture.h"
#include "board/label/PickupLetterTextController.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFonts.h"
#include "platform/ui/UiRenderer.h"
#include "state/progress/GameData.h"
#include "support/ReferenceImage.h"

namespace board_test {
namespace {

namespace fs = std::filesystem;

// From the source tree's test folder: __FILE__ may be relative to wherever
// the compiler ran, which is not where the test runs.
const fs::path kReference =
    fs::path(TESSALY_TEST_DATA_DIR).parent_path() / "board" / "tools" / "reference" / "board.png";

class BoardScreenshotTest : public ToolsFixture {
  protected:
    void SetUp() override {
        ToolsFixture::SetUp();
        UseLevels({"CAT;PEAS;HORSE;BOX---Look"});
        EnterPlay();
        // CAT turns at A; PEAS is a square; HORSE runs along row 2; BOX along row 3.
        PlaceWords(4, 5,
                   {{{0, 0}, {1, 0}, {1, 1}},
                    {{0, 3}, {0, 4}, {1, 4}, {1, 3}},
                    {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}},
                    {{3, 0}, {3, 1}, {3, 2}}});
        for (engine::ui::Canvas* canvas : world().FindObjectsOfType<engine::ui::Canvas>()) {
            if (!canvas->gameObject()->GetComponent<engine::ui::CanvasScaler>()) {
                canvas->gameObject()->AddComponent<engine::ui::CanvasScaler>();
            }
        }
        engine::GameObject* back = world().CreateUIObject("Backdrop");
        auto* backCanvas = back->AddComponent<engine::ui::Canvas>();
        backCanvas->sortingOrder = -1;
        back->AddComponent<engine::ui::CanvasScaler>();
        engine::GameObject* fill = world().CreateUIObject("Fill", back->transform());
        fill->transform()->Stretch();
        fill->AddComponent<engine::ui::Image>()->color = {0.93f, 0.9f, 0.84f, 1};
        labelText->fontSize = 90;
        labelText->alignment = engine::ui::TextAnchor::MiddleCenter;
        label->textBackground->transform()->SetSizeDelta({500, 140});
        labelText->transform()->SetSizeDelta({500, 140});
    }

    void Play() {
        data->SetCoinBalance(1000);
        DragWord(0);
        Advance(1.5);
        DragWord(1);
        Advance(1.5);
        Hint();
        Advance(0.5);
        Hint();
        Advance(0.5);
        Fan();  // HORSE, the first unfound word
        Advance(0.5);
        Fan();  // then BOX
        Advance(2);
    }
};

TEST_F(BoardScreenshotTest, FoundJoinedAndHintedWordsMatchTheReference) {
    if (!engine::ui::UiFonts::Get().HasFamily("Sans")) {
        GTEST_SKIP() << "no Sans font (fonts-dejavu-core)";
    }
    Play();
    ASSERT_EQ(words->matchedLevelWord.size(), 2u);
    ASSERT_TRUE(BlockOf(2, 1)->isHintWord);
    ASSERT_EQ(LabelText(), "BOX");

    EXPECT_TRUE(
        testing_support::DrawingMatchesReference(kReference, [this](const std::string& png) {
            return engine::ui::RenderFrameToPng(world(), 540, 960, png);
        }));
}

}  // namespace
}  // namespace board_test
