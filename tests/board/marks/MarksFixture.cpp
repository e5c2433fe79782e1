#include "MarksFixture.h"

#include "board/marks/WordSearchHooks.h"
#include "platform/store/PlayerPrefs.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"

namespace marks_test {

void MarksFixture::SetUp() {
    WorldFixture::SetUp();
    GameLine::RegisterTemplate();
    data = Make("GameData")->AddComponent<GameData>();
    holder = Make("GameInfoHolder")->AddComponent<GameInfoHolder>();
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
    WordBlocksLetterLayout::letterSize = 184;
    Frame();
}

void MarksFixture::PlayLevel(int order, int unlockLevel) {
    engine::PlayerPrefs::SetInt(GameData::currentUnlockLevelKey, unlockLevel);
    WordLevel level;
    level.order = order;
    level.LevelName = "Test";
    level.puzzleItems = {"PEAR", "PLUM"};
    holder->SetCurrentLevel(level);
}

engine::GameObject* MarksFixture::MakeBlock(engine::Vector2 at) {
    engine::GameObject* block = world().CreateUIObject("Block", panel);
    block->transform()->SetAnchors({0, 0}, {0, 0});
    block->transform()->SetSizeDelta({184, 184});
    block->transform()->SetAnchoredPosition(at);
    return block;
}

engine::Transform* MarksFixture::MakeKey(int x, int y, engine::Vector2 anchored) {
    engine::GameObject* key = world().CreateUIObject("Key", lines->LinesRoot);
    key->transform()->SetAnchoredPosition(anchored);
    keys[{x, y}] = key->transform();
    return key->transform();
}

void MarksFixture::UseWordSearchKeys(float keySize) {
    WordSearchHooks::GetLetter = [this](int x, int y) -> engine::Transform* {
        auto it = keys.find({x, y});
        return it == keys.end() ? nullptr : it->second;
    };
    WordSearchHooks::FirstKeyOfWord = [this](const std::string& word) -> engine::Transform* {
        auto it = firstKey.find(word);
        return it == firstKey.end() ? nullptr : keys[it->second];
    };
    WordSearchHooks::EntryColorIndex = [this](const std::string& word) {
        auto it = entryColor.find(word);
        return it == entryColor.end() ? -1 : it->second;
    };
    WordSearchHooks::MarkFirstKeyHinted = [this](const std::string& word, int colorIndex) {
        hintedKeys.emplace_back(word, colorIndex);
    };
    WordSearchHooks::KeySize = [keySize] { return keySize; };
}

}  // namespace marks_test
