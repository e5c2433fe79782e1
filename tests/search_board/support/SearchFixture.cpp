/*
 * Builds the play scene for the board's tests and gives them short ways to drive it. SetUp creates
 * the services, the level objects, the canvas and the board, then hooks counters to the hub. A
 * test next calls UseLevels to load its levels and choose the one in play, then EnterPlay to have
 * the grid and list laid out; only then are there keys to find and draw over. Draws go through the
 * driver as scripted input, and sounds are read back from the headless audio backend.
 */
#include "search_board/support/SearchFixture.h"

#include "board/hub/GameController.h"
#include "board/hub/GameEventController.h"
#include "board/hub/GestureController.h"
#include "board/marks/LineColor.h"
#include "board/marks/LinesController.h"
#include "board/verdict/MatchedWordHandler.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/device/Screen.h"
#include "platform/engine/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "search_board/SearchBoardScreens.h"
#include "search_board/tray/LetterTray.h"
#include "search_board/tray/WordGestureReceiver.h"
#include "state/app/SoundManager.h"
#include "state/coins/PlayerCoinManager.h"
#include "state/config/GameConfig.h"
#include "state/data/LevelData.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"

namespace search_test {

void SearchFixture::SetUp() {
    WorldFixture::SetUp();
    // Brings the screen back to its defaults, so a size set by an earlier test does not reach this
    // one.
    engine::Screen::Reset();
    driver = std::make_unique<testing_support::GameDriver>(world());

    world().BeginBatch();
    engine::GameObject* services = Make("Services");
    levels = services->AddComponent<LevelData>();
    data = services->AddComponent<GameData>();
    holder = services->AddComponent<GameInfoHolder>();
    sound = services->AddComponent<SoundManager>();
    services->AddComponent<PlayerCoinManager>();
    config = services->AddComponent<GameConfig>();
    // The prices come from the fixture's constants, so the tests can reckon balances from the same
    // numbers.
    config->HintRequiredCoins = kHintPrice;
    config->WholeWordCoins = kFanPrice;
    engine::GameObject* level = Make("Level");
    hub = level->AddComponent<GameEventController>();
    gate = level->AddComponent<GestureController>();
    gameController = level->AddComponent<GameController>();
    picker = level->AddComponent<PickupedLetterHandler>();
    words = level->AddComponent<MatchedWordHandler>();
    level->AddComponent<LineColor>();
    Make("EventSystem")->AddComponent<engine::ui::EventSystem>();

    engine::GameObject* canvas = world().CreateUIObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::GraphicRaycaster>();
    // Made before the board because BuildBoard is given this button's id.
    engine::GameObject* fan = world().CreateUIObject("FanBtn", canvas->transform());
    fan->AddComponent<engine::ui::Image>();
    fanButton = fan->AddComponent<engine::ui::Button>();
    engine::GameObject* root = world().CreateUIObject("SearchBoard", canvas->transform());
    // Anchors and pivot both sit at the bottom centre, so the position below puts the board's
    // lower edge 30 units above the canvas's.
    root->transform()->SetAnchors({0.5f, 0}, {0.5f, 0});
    root->transform()->SetPivot({0.5f, 0});
    root->transform()->SetSizeDelta({1024, 1330});
    root->transform()->SetAnchoredPosition({0, 30});
    parts = search_board::BuildBoard(root, canvas, fan->id());
    world().EndBatch();

    screens.alsoWire = search_board::HearScreens;
    // These lambdas hold a pointer to the fixture, so the hub must not raise events after the
    // fixture is gone.
    hub->OnFailToHint.Add([this] { ++failedHints; });
    hub->OnFailToFan.Add([this] { ++failedFans; });
    hub->onLevelCompleted.Add([this] { ++completedLevels; });
}

void SearchFixture::TearDown() {
    // The driver was built on the world, so it goes before the base class takes the world down.
    driver.reset();
    WorldFixture::TearDown();
}

void SearchFixture::UseLevels(const std::vector<std::string>& levelLines, int playing,
                              int unlocked) {
    // Joins the lines into one text, a level to a line, and has LevelData parse it, so the tests
    // use the game's own level format.
    std::string text;
    for (const std::string& line : levelLines)
        text += line + "\n";
    levels->allLevelsData = LevelData::ParseLevels(text);
    // With `unlocked` left at 0 the level in play is also the newest one.
    data->SetUnlockLevel(unlocked > 0 ? unlocked : playing);
    // Lets every Start run before the playing level is restored.
    Frame();
    holder->RestorePlayingLevel();
    // An older level than the newest unlocked one, as replaying it would be
    // (the unlocked level is written alone; the setters keep both keys equal).
    if (unlocked > playing) {
        // Levels count from 1 and the vector from 0. With playing = 1 and unlocked = 2 this puts
        // the first level in play.
        holder->SetCurrentLevel(levels->allLevelsData[static_cast<size_t>(playing - 1)]);
        // Written last and straight to the store, so the unlocked level stays at 2 while level 1
        // is played.
        engine::PlayerPrefs::SetInt(GameData::currentUnlockLevelKey, unlocked);
    }
    // Found words from a level used earlier in the same test must not count for this one.
    words->ResetLevel();
    lines = LinesController::Instance();
}

// Leaves the found words and saved hints alone, so a second call acts as reopening the same level.
void SearchFixture::EnterPlay() {
    screens.ViewWillAppear();
    Frame();
}

WordGestureReceiver* SearchFixture::Key(int x, int y) const {
    return parts.tray->KeyAt({x, y});
}

std::vector<WordGestureReceiver*> SearchFixture::KeysOf(const std::string& word) const {
    const LetterTray::KeyList* keys = parts.tray->KeysOf(word);
    // A word without keys gives an empty vector, so a test that takes front() needs a word that
    // was placed.
    return keys ? *keys : std::vector<WordGestureReceiver*>{};
}

void SearchFixture::DrawWord(const std::string& word) {
    Draw(KeysOf(word));
}

void SearchFixture::Draw(const std::vector<WordGestureReceiver*>& keys) {
    // The order of the keys is the order of the drag; a reversed vector draws the word backwards.
    driver->Drag(keys);
}

std::vector<std::string> SearchFixture::Sounds() const {
    auto* backend = dynamic_cast<engine::HeadlessAudioBackend*>(&sound->backend());
    // With another kind of backend the list is empty, so a test that expects a sound fails instead
    // of crashing.
    return backend ? backend->PlayedNames() : std::vector<std::string>{};
}

void SearchFixture::ClearSounds() {
    if (auto* backend = dynamic_cast<engine::HeadlessAudioBackend*>(&sound->backend())) {
        // Forgets what was played so far, so that later checks see only the sounds of the next
        // action.
        backend->ClearPlayed();
    }
}

}  // namespace search_test
