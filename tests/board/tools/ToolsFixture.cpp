/*
 * Builds the scene around the board that the paid tools work with, and gives the tests short calls
 * to press those tools and read the outcome. SetUp creates the prices, coins, lines, buttons and
 * label in one batch, then hands the rectangles to BoardTools by object id and counts the hub's
 * events. Hint and Fan act on the board, and the reading helpers look at block flags, the label
 * and the button afterwards.
 */
#include "ToolsFixture.h"

#include "board/anim/BlockAnimations.h"
#include "board/label/PickupLetterTextController.h"
#include "board/marks/GameLine.h"
#include "board/marks/LinesController.h"
#include "board/tools/BoardTools.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/coins/PlayerCoinManager.h"
#include "state/config/GameConfig.h"

namespace board_test {

void ToolsFixture::SetUp() {
    // Must run first, since the world, the hub and the board used below come from the base
    // fixture.
    BoardFixture::SetUp();
    BlockAnimations::Install(world());
    GameLine::RegisterTemplate();
    world().BeginBatch();
    config = Make("Config")->AddComponent<GameConfig>();
    config->HintRequiredCoins = kHintPrice;
    config->WholeWordCoins = kFanPrice;
    Make("Coins")->AddComponent<PlayerCoinManager>();
    lines = Make("Lines")->AddComponent<LinesController>();

    engine::GameObject* canvas = world().CreateUIObject("ToolsCanvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* hint = world().CreateUIObject("HintBtn", canvas->transform());
    hint->transform()->SetAnchors({0, 0}, {0, 0});
    hint->transform()->SetAnchoredPosition({900, 150});
    hint->AddComponent<engine::ui::Image>();
    hintButton = hint->AddComponent<engine::ui::Button>();
    engine::GameObject* fan = world().CreateUIObject("FanBtn", canvas->transform());
    fan->transform()->SetAnchors({0, 0}, {0, 0});
    fan->transform()->SetAnchoredPosition({180, 150});

    engine::GameObject* labelObject = world().CreateUIObject("PickupLabel", canvas->transform());
    labelObject->transform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    labelObject->transform()->SetAnchoredPosition({0, -200});
    engine::GameObject* tray = world().CreateUIObject("Tray", labelObject->transform());
    engine::GameObject* background = world().CreateUIObject("BG", tray->transform());
    engine::GameObject* text = world().CreateUIObject("Text", tray->transform());
    label = labelObject->AddComponent<PickupLetterTextController>();
    // The label's parts are assigned before the batch ends, so it is fully wired by then.
    label->PickupLetterTray = tray;
    label->textBackground = background->AddComponent<engine::ui::Image>();
    labelText = text->AddComponent<engine::ui::Text>();
    label->pickupLetterText = labelText;
    label->canvasGroup = labelObject->AddComponent<engine::ui::CanvasGroup>();
    // The tray starts hidden, as no word is picked or shown yet.
    tray->SetActive(false);
    world().EndBatch();

    BoardTools::scene().hintRect = hint->id();
    BoardTools::scene().wholeWordRect = fan->id();
    BoardTools::scene().pickUpBGRect = background->id();
    // The counters only grow during a test, so a test with several presses compares differences.
    hub->OnFailToHint.Add([this] { ++failedHints; });
    hub->OnFailToFan.Add([this] { ++failedFans; });
    hub->onPlayerUseHint.Add([this] { ++usedHints; });
    // Words are separated by semicolons and get the indexes 0, 1 and 2 in this order, which the
    // tests use to name them.
    UseLevels({"BEAR;WOLF;HORSE---Animals", "CAKE;PIE;JAM---Sweet"});
}

void ToolsFixture::PlaceThreeWords() {
    // Three rows by five columns; each pair is row, then column, in letter order. HORSE fills its
    // row, while BEAR and WOLF leave column 4 free.
    PlaceWords(3, 5,
               {{{0, 0}, {0, 1}, {0, 2}, {0, 3}},
                {{1, 0}, {1, 1}, {1, 2}, {1, 3}},
                {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}});
    // Drops the sounds made so far, so tests can compare the exact list.
    ClearSounds();
}

void ToolsFixture::Hint() {
    // Calls the tool directly, so a press goes through even while the button is switched off.
    BoardTools::RandomRevealOneLetter(*board);
}

void ToolsFixture::Fan() {
    BoardTools::RandomRevealOneWord(*board);
}

std::vector<bool> ToolsFixture::Hinted(int word) const {
    std::vector<bool> flags;
    for (const WordBlocksLetter* block : WordBlocks(word))
        flags.push_back(block->isHintWord);
    return flags;
}

std::vector<bool> ToolsFixture::Found(int word) const {
    std::vector<bool> flags;
    for (const WordBlocksLetter* block : WordBlocks(word))
        flags.push_back(block->isRightWord);
    return flags;
}

std::string ToolsFixture::LabelText() const {
    return labelText->text;
}

bool ToolsFixture::HintButtonOn() const {
    return hintButton->interactable();
}

}  // namespace board_test
