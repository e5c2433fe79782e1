/*
 * Builds the scene that the mark tests share and answers word-search queries from plain maps.
 * SetUp creates the stores, the handlers, the canvas with the lines and the panel, and the board,
 * then runs one frame so that the components are started before a test begins. Tests add blocks
 * and keys afterwards, and the grid looks into the fixture's maps at each call, so entries made
 * after UseWordSearchKeys count too.
 */
#include "MarksFixture.h"

#include "platform/store/PlayerPrefs.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"

namespace marks_test {

void MarksFixture::SetUp() {
    WorldFixture::SetUp();
    GameLine::RegisterTemplate();
    data = Make("GameData")->AddComponent<GameData>();
    holder = Make("GameInfoHolder")->AddComponent<GameInfoHolder>();
    // Needs the holder made just above, since the level is stored through it.
    PlayLevel(1, 1);
    picker = Make("Picker")->AddComponent<PickupedLetterHandler>();
    words = Make("Words")->AddComponent<MatchedWordHandler>();

    engine::GameObject* canvas = world().CreateUIObject("Canvas");
    canvas->transform()->SetSizeDelta({1080, 1920});
    engine::GameObject* linesRoot = world().CreateUIObject("Lines", canvas->transform());
    linesRoot->transform()->Stretch();
    lines = linesRoot->AddComponent<LinesController>();

    engine::GameObject* panelObject = world().CreateUIObject("Panel", canvas->transform());
    panelObject->transform()->Stretch();
    panel = panelObject->transform();
    board = Make("Board")->AddComponent<WordBlocksLetterLayout>();
    board->letterParent = panel;
    // The letter size is static and outlives a test, so it is set again for each one.
    WordBlocksLetterLayout::letterSize = 184;
    Frame();
}

void MarksFixture::PlayLevel(int order, int unlockLevel) {
    // Stored before the level is set, so code that reacts to the new level already reads the
    // matching unlock value.
    engine::PlayerPrefs::SetInt(GameData::currentUnlockLevelKey, unlockLevel);
    WordLevel level;
    level.order = order;
    level.LevelName = "Test";
    level.puzzleItems = {"PEAR", "PLUM"};
    holder->SetCurrentLevel(level);
}

engine::GameObject* MarksFixture::MakeBlock(engine::Vector2 at) {
    engine::GameObject* block = world().CreateUIObject("Block", panel);
    // With both anchors on the panel's lower-left corner, the size delta is the block's full size
    // and the position is measured from that corner.
    block->transform()->SetAnchors({0, 0}, {0, 0});
    block->transform()->SetSizeDelta({184, 184});
    block->transform()->SetAnchoredPosition(at);
    return block;
}

engine::Transform* MarksFixture::MakeKey(int x, int y, engine::Vector2 anchored) {
    // Keys share their parent with the marks, so the anchored positions of the two can be compared
    // directly.
    engine::GameObject* key = world().CreateUIObject("Key", lines->LinesRoot);
    key->transform()->SetAnchoredPosition(anchored);
    keys[{x, y}] = key->transform();
    return key->transform();
}

engine::Transform* MarksFixture::KeyGrid::GetLetter(int x, int y) {
    auto it = fixture->keys.find({x, y});
    return it == fixture->keys.end() ? nullptr : it->second;
}

engine::Transform* MarksFixture::KeyGrid::FirstKeyOfWord(const std::string& word) {
    auto it = fixture->firstKey.find(word);
    // A first key that was named but never made gives null here, because the map's index operator
    // inserts an empty entry.
    return it == fixture->firstKey.end() ? nullptr : fixture->keys[it->second];
}

int MarksFixture::KeyGrid::EntryColorIndex(const std::string& word) {
    auto it = fixture->entryColor.find(word);
    return it == fixture->entryColor.end() ? -1 : it->second;
}

void MarksFixture::KeyGrid::MarkFirstKeyHinted(const std::string& word, int colorIndex) {
    fixture->hintedKeys.emplace_back(word, colorIndex);
}

std::optional<PutWay> MarksFixture::KeyGrid::FindBackWay(const std::string& word) {
    auto it = fixture->backWays.find(word);
    if (it == fixture->backWays.end()) return std::nullopt;
    return it->second;
}

void MarksFixture::UseWordSearchKeys(float keySize) {
    // Set before the grid is provided, because its lookups go through this pointer.
    grid.fixture = this;
    grid.keySize = keySize;
    world().Provide<IWordSearchGrid>(&grid);
}

}  // namespace marks_test
