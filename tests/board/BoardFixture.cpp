/*
 * Builds a playable board scene in code and gives tests the means to load levels, lay out words,
 * drag over them and read back the sounds. SetUp makes the services and the board; UseLevels then
 * has to run before PlaceWords, which reads the holder's current level. EnterPlay is the other way
 * to a filled board, through the same event the play screen raises. Board size, letter map, block
 * size and colour index are static, so PlaceWords writes them anew before it builds the views.
 */
#include "BoardFixture.h"

#include "board/layout/BoardSize.h"
#include "board/layout/LetterGraph.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/device/Screen.h"
#include "platform/text/Graphemes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "state/app/SoundManager.h"
#include "state/data/LevelData.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"

namespace board_test {

void BoardFixture::SetUp() {
    WorldFixture::SetUp();
    engine::Screen::Reset();
    driver = std::make_unique<testing_support::GameDriver>(world());

    // All objects are made within one batch, and the board's parent and generator are set before
    // the batch ends.
    world().BeginBatch();
    engine::GameObject* services = Make("Services");
    levels = services->AddComponent<LevelData>();
    data = services->AddComponent<GameData>();
    holder = services->AddComponent<GameInfoHolder>();
    sound = services->AddComponent<SoundManager>();
    engine::GameObject* level = Make("Level");
    hub = level->AddComponent<GameEventController>();
    gate = level->AddComponent<GestureController>();
    gameController = level->AddComponent<GameController>();
    picker = level->AddComponent<PickupedLetterHandler>();
    words = level->AddComponent<MatchedWordHandler>();
    Make("EventSystem")->AddComponent<engine::ui::EventSystem>();

    engine::GameObject* canvas = world().CreateUIObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<engine::ui::GraphicRaycaster>();
    engine::GameObject* panelObject = world().CreateUIObject("Board", canvas->transform());
    panel = panelObject->transform();
    // Anchored to the middle of the canvas's top edge, with the panel's pivot 960 units below that
    // edge.
    panel->SetAnchors({0.5f, 1}, {0.5f, 1});
    panel->SetSizeDelta({1080, 1300});
    panel->SetAnchoredPosition({0, -960});
    board = panelObject->AddComponent<WordBlocksLetterLayout>();
    board->letterParent = panel;
    // A clock that moves a little at every reading, so that the generator's
    // time limits fall at the same attempt on every run.
    board->generator = BlockLayoutGenerator([ms = 0.0]() mutable { return ms += 0.05; });
    world().EndBatch();
}

void BoardFixture::TearDown() {
    // The driver was built on the world, so it goes before the base class takes the world down.
    driver.reset();
    WorldFixture::TearDown();
}

// The order matters: the level list and the unlocked level are stored first, one frame runs, and
// only then does the holder restore the playing level from them. The found words are reset last,
// for that level. Levels count from 1.
void BoardFixture::UseLevels(const std::vector<std::string>& lines, int playing) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    levels->allLevelsData = LevelData::ParseLevels(text);
    data->SetUnlockLevel(playing);
    Frame();
    holder->RestorePlayingLevel();
    words->ResetLevel();
}

void BoardFixture::EnterPlay() {
    screens.ViewWillAppear();
    Frame();
}

// Needs a current level, and `cells` may name no more words than the level has and no more cells
// than a word has letters, since neither index is checked. Words are matched by position: cells[0]
// belongs to the first word of the level.
void BoardFixture::PlaceWords(int rows, int columns, const std::vector<std::vector<Cell>>& cells) {
    const WordLevel* level = holder->currentLevel();
    ASSERT_NE(level, nullptr);
    board->levelWords = level->puzzleItems.ToVector();
    WordBlocksLetterLayout::curHeight = rows;
    WordBlocksLetterLayout::curWidth = columns;
    WordBlocksLetterLayout::letterSize = 130;
    WordBlocksLetterLayout::colorIndex = 0;
    // The generator is started as well, though the cells are given by hand, because a wrong path
    // in a test makes the board lay itself out anew.
    board->generator.StartLevel(board->levelWords, BoardSize{rows, columns, 130});
    // Blocks of an earlier layout are handed back and the shared map is emptied before the new
    // letters go in, so no old letter stays on an unused cell.
    board->ReturnAllCell();
    LetterGraph::Clear(LetterGraph::letterMap);
    for (size_t w = 0; w < cells.size(); ++w) {
        const std::vector<std::string> letters = engine::Graphemes::Split(board->levelWords[w]);
        for (size_t k = 0; k < cells[w].size(); ++k) {
            LetterGraph::letterMap.At(cells[w][k].row, cells[w][k].column)
                .Take(letters[k], static_cast<int>(w), static_cast<int>(k));
        }
    }
    board->LayoutAction();
    // Called directly after the layout, so a test can drag at once without waiting.
    board->AfterAnim();
    Frame();
}

// Returns null for a word that has no blocks or a letter past its end. `letter` must not be
// negative.
WordBlocksLetter* BoardFixture::BlockOf(int word, int letter) const {
    const WordLayoutDic::Blocks* blocks = board->wordLayoutDic.Find(word);
    if (!blocks || letter >= static_cast<int>(blocks->size())) return nullptr;
    return (*blocks)[letter];
}

// Returns a copy, so a path being dragged stays the same even if the board changes its own lists
// on the way. An unknown word gives an empty path.
std::vector<WordBlocksLetter*> BoardFixture::WordBlocks(int word) const {
    const WordLayoutDic::Blocks* blocks = board->wordLayoutDic.Find(word);
    return blocks ? *blocks : std::vector<WordBlocksLetter*>{};
}

WordBlocksLetter* BoardFixture::BlockAt(int row, int column) const {
    return LetterGraph::letterMap.At(row, column).myWordBlockLetter;
}

void BoardFixture::DragWord(int word) {
    Drag(WordBlocks(word));
}

// Names come in the order played. With a backend other than the headless one the list is empty.
std::vector<std::string> BoardFixture::Sounds() const {
    auto* backend = dynamic_cast<engine::HeadlessAudioBackend*>(&sound->backend());
    return backend ? backend->PlayedNames() : std::vector<std::string>{};
}

void BoardFixture::ClearSounds() {
    if (auto* backend = dynamic_cast<engine::HeadlessAudioBackend*>(&sound->backend())) {
        backend->ClearPlayed();
    }
}

}  // namespace board_test
