/*
 * Sets up the letter-block board for a level and keeps its colour slots. GameInit resets the
 * state, reads the words, computes the block size and then either restores the saved board or
 * calls Regenerate, which clears the old save and lays out a new one. LayoutAction gives each
 * taken cell of LetterGraph::letterMap a pooled block, and cell and block point at each other
 * until ReturnAllCell parts them. Sizes, path and colour slot are static, so blocks can read them
 * without holding a board; Existing finds the board when one is needed.
 */
#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/anim/BlockAnimations.h"
#include "board/tools/BoardTools.h"
#include "board/tutorial/GuideBoard.h"

#include <algorithm>

#include "board/blocks/WordBlocksLetter.h"
#include "board/hub/GameEventController.h"
#include "board/layout/BoardSize.h"
#include "board/layout/LetterGraph.h"
#include "board/verdict/MatchedWordHandler.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/World.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/Bidi.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/app/SoundKey.h"
#include "state/app/SoundManager.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"
#include "toolkit/pool/ObjectPoolSimple.h"
#include "toolkit/views/SceneKit.h"
#include "toolkit/views/Style.h"

using engine::PlayerPrefs;

// One row per slot: the begin colour, then the end colour, as components from 0 to 255 that
// ColorOf divides by 255. wordColorDic and the saved board hold slot numbers, so changing the
// order of the rows recolours boards already in play.
const std::array<std::array<std::array<int, 3>, 2>, WordBlocksLetterLayout::kColorSlots>
    WordBlocksLetterLayout::letterColorGroup = {{
        {{{0, 150, 255}, {0, 57, 164}}},
        {{{137, 79, 226}, {53, 21, 178}}},
        {{{246, 19, 125}, {141, 0, 21}}},
        {{{85, 208, 0}, {63, 131, 0}}},
        {{{251, 67, 1}, {148, 71, 0}}},
        {{{0, 185, 172}, {0, 92, 70}}},
        {{{198, 70, 216}, {109, 17, 174}}},
        {{{44, 111, 255}, {9, 28, 198}}},
        {{{215, 0, 0}, {126, 0, 0}}},
        {{{0, 162, 234}, {0, 115, 110}}},
        {{{30, 159, 26}, {25, 97, 0}}},
        {{{101, 68, 255}, {72, 29, 185}}},
        {{{227, 82, 0}, {133, 13, 0}}},
        {{{0, 159, 84}, {2, 82, 6}}},
        {{{208, 87, 0}, {131, 45, 0}}},
        {{{67, 144, 173}, {21, 31, 72}}},
        {{{0, 139, 75}, {0, 58, 32}}},
    }};

namespace {

engine::Color ColorOf(const std::array<int, 3>& rgb) {
    return {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f, 1};
}

// These statics outlive a board, so they are reset through the registry; selectedLetters would
// otherwise keep pointers to blocks of a world that is gone.
void ResetStatics() {
    WordBlocksLetterLayout::curHeight = 0;
    WordBlocksLetterLayout::curWidth = 0;
    WordBlocksLetterLayout::letterSize = WordBlocksLetterLayout::kReferenceLetterSize;
    WordBlocksLetterLayout::selectedLetters.clear();
    WordBlocksLetterLayout::colorIndex = 0;
    WordBlocksLetterLayout::letterColorList.clear();
}

const WordLevel* CurrentLevel() {
    const GameInfoHolder* holder = GameInfoHolder::Instance;
    return holder ? holder->currentLevel() : nullptr;
}

std::string LevelLabel(const WordLevel* level) {
    return level ? "level " + std::to_string(level->order) : "no level";
}

}  // namespace

// Searches the current world on each call and gives null without a world or a board, which callers
// must test.
WordBlocksLetterLayout* WordBlocksLetterLayout::Existing() {
    engine::World* world = engine::World::Current();
    return world ? world->FindObjectOfType<WordBlocksLetterLayout>(true) : nullptr;
}

// --- set-up -------------------------------------------------------------------------

void WordBlocksLetterLayout::Init() {
    static const bool registered =
        engine::ResetRegistry::Add("board:WordBlocksLetterLayout", ResetStatics);
    (void)registered;
    // The joint pieces and block animations of every block (a service of
    // this world).
    BlockAnimations::Install(world());
    letterColorList.clear();
    for (const auto& slot : letterColorGroup) {
        letterColorList.emplace_back(ColorOf(slot[0]), ColorOf(slot[1]));
    }
    EnsureMatchHandler();
}

void WordBlocksLetterLayout::EnsureMatchHandler() {
    PickupedLetterHandler* handler = PickupedLetterHandler::Instance;
    // Init, Start and GameInit each call this, since the handler may appear late or be replaced.
    // The remembered serial limits it to one subscription per handler.
    if (!handler || handler->serial() == matchHandlerSerial_) return;
    matchHandlerSerial_ = handler->serial();
    handler->onPickupNewLevelWord.Add(
        this, [this](const std::string& w) { OnLevelWordMatch(w); }, NewLevelWordOrder::Board);
}

void WordBlocksLetterLayout::Start() {
    EnsureMatchHandler();
    LetterGraph::Init();
}

void WordBlocksLetterLayout::OnDestroy() {
    // The path is static, so it is cleared only when this is the board Existing finds; another
    // board's path stays.
    if (Existing() == this) selectedLetters.clear();
    Cross::Utils::SingletonMono<WordBlocksLetterLayout>::OnDestroy();
}

// --- level start ------------------------------------------------------------------------

void WordBlocksLetterLayout::GameInit() {
    EnsureMatchHandler();
    isShuffleAnimPlaying = false;
    wordAnimPlay = false;
    colorIndex = 0;
    revealIndex = -1;
    isWholeWordShow = false;
    lineRectStack.clear();
    otherWordIndex.clear();
    wordColorDic.clear();
    StopAllCoroutines();

    const WordLevel* level = CurrentLevel();
    if (levelTextTitle) {
        levelTextTitle->text = level ? engine::Bidi::Shape(level->LevelName) : std::string();
    }
    if (!level) {
        engine::Log::Warning("WordBlocksLetterLayout: no level in play; the board stays empty");
        ReturnAllCell();
        wordLayoutDic.Clear();
        levelWords.clear();
        return;
    }
    levelWords = level->puzzleItems.ToVector();
    // The word lists of this level, which the restore checks the board against.
    if (MatchedWordHandler::Instance) MatchedWordHandler::Instance->ResetLevel();
    const int lastOrder =
        GameData::Instance ? GameData::Instance->LastPlayingLevelOrder() : GameData::kDefaultLevel;
    const BoardSize size = BoardSize::CalLetterSize(levelWords, lastOrder);
    curHeight = size.curHeight;
    curWidth = size.curWidth;
    letterSize = size.letterSize;
    SetLetterPanelPos();
    generator.StartLevel(levelWords, size);
    // A new board of the same level keeps the word bought with the fan.
    const bool sameLevel = SavedBoardText::NamesLevel(
        PlayerPrefs::GetString(GameData::WordBlockLevelLayoutKey, ""), levelWords);

    // Past level 1, the first start with newRatioKey still 0 sets the flag and builds a new board
    // without trying the saved one; later starts go on to LoadLayout. If loading fails, control
    // falls through to Regenerate.
    if (lastOrder > 1 && PlayerPrefs::GetInt(GameData::newRatioKey, 0) == 0) {
        PlayerPrefs::SetInt(GameData::newRatioKey, 1);
        PlayerPrefs::Save();
    } else if (LoadLayout()) {
        CreatePoint();
        SetLetterRect();
        AfterAnim();
        return;
    }
    // sameLevel was worked out above because Regenerate deletes the saved layout it is read from.
    Regenerate(sameLevel);
}

void WordBlocksLetterLayout::Regenerate(bool sameLevel) {
    // The blocks let go of their cells first, before the guide, the generator or Clear can change
    // the map they point into.
    ReturnAllCell();
    wordLayoutDic.Clear();
    ClearStaleSavedBoard(sameLevel);
    colorIndex = 0;
    // The first level sits on its fixed tutorial cells.
    if (GuideBoard::UsesGuideLayout() && GuideBoard::GuideLayout(*this)) {
        AfterAnim();
        return;
    }
    const LayoutResult result = generator.Calculation(LayoutLimits::LevelStart());
    if (!result.ok()) {
        engine::Log::Error("WordBlocksLetterLayout: " + LevelLabel(CurrentLevel()) +
                           " cannot be laid out (" + std::string(ToString(result.status)) +
                           "); the board stays empty");
        // The blocks have already left the panel, so clearing the map as well keeps the cells and
        // the panel in step.
        LetterGraph::Clear(LetterGraph::letterMap);
        return;
    }
    LayoutAction();
    AfterAnim();
}

void WordBlocksLetterLayout::ClearStaleSavedBoard(bool sameLevel) {
    // The level's found words and hints (and, through GameData::onSaveKeyCleared,
    // its word lists).
    if (GameData::Instance) {
        GameData::Instance->ClearSaveKey();
    } else {
        PlayerPrefs::DeleteKey(GameData::matchLevelWordKey);
        if (MatchedWordHandler::Instance) MatchedWordHandler::Instance->ResetLevel();
    }
    // The old board's own keys, which a new board must not inherit.
    PlayerPrefs::DeleteKey(GameData::WordBlockLevelLayoutKey);
    PlayerPrefs::DeleteKey(GameData::WordBlockColorKey);
    // The default -1 fails the range test, so a missing entry leaves nothing to keep. With 5
    // words, a stored 4 is kept on the same level and a stored 5 is deleted.
    const int revealed = PlayerPrefs::GetInt(GameData::WordBlockWholeWordKey, -1);
    const bool keepReveal =
        sameLevel && revealed >= 0 && revealed < static_cast<int>(levelWords.size());
    if (!keepReveal) PlayerPrefs::DeleteKey(GameData::WordBlockWholeWordKey);
    PlayerPrefs::DeleteKey(GameData::WordBlockHintWordKey);
    if (MatchedWordHandler::Instance) MatchedWordHandler::Instance->SaveLists();
}

void WordBlocksLetterLayout::SetLetterPanelPos() {
    const WordLevel* level = CurrentLevel();
    if (!letterParent || !level) return;
    // The panel is as wide as the board, so that the board sits in the middle
    // of the screen whatever its number of columns.
    letterParent->SetSizeWithCurrentAnchors(0, letterSize * static_cast<float>(curWidth));
    if (level->order == 1) return;
    const float panelHeight = letterParent->sizeDelta().y;
    // Half the height left over moves the panel: with a panel height of 1000, blocks of 100 and 8
    // rows it is (1000 - 800) / 2 = 100, less kPanelOffsetY.
    letterParent->SetAnchoredPosition(
        {0, (panelHeight - letterSize * static_cast<float>(curHeight)) * 0.5f - kPanelOffsetY});
}

// Rows count from the top but positions from the lower left corner, so the row is flipped. With
// letterSize 100 and curHeight 5, row 0 and column 2 give (250, 450), and row 4 gives y = 50.
engine::Vector2 WordBlocksLetterLayout::BlockPosition(int row, int column) {
    return {letterSize * static_cast<float>(column) + letterSize * 0.5f,
            letterSize * 0.5f + letterSize * static_cast<float>(curHeight - 1 - row)};
}

// Works on a block fresh from GetCellObject: the Revert there sets unscaled offsets and drops the
// cell link, and both are set anew here.
void WordBlocksLetterLayout::PlaceBlock(WordBlocksLetter& block, LetterVertex& cell) {
    block.SetLetter(cell.letter);
    // The two links must be kept in step. The block holds the cell's address, so cells must not
    // move in memory while blocks are on the board.
    block.myLetterVertex = &cell;
    cell.myWordBlockLetter = &block;
    engine::Transform* rect = block.transform();
    if (letterParent) rect->SetParent(letterParent, false);
    rect->SetLocalScale(engine::Vector3::one());
    rect->SetAnchors({0, 0}, {0, 0});
    // The insets are given for a block of the reference size: at half that size s is 0.5 and the
    // inset shrinks from 4 to 2.
    const float s = letterSize / kReferenceLetterSize;
    block.sucessLetterOffset = -25 * s;
    block.curLetterOffset = 4 * s;
    const float d = block.curLetterOffset;
    if (block.letterBG) {
        block.letterBG->transform()->Stretch(d, d, d, d);
        // The corners keep their radius on the smaller blocks of big boards.
        const float face = letterSize - 2 * d;
        block.letterBG->borderScale =
            scene_kit::FittedBorderScale(style::sprite::kBlock, {face, face});
    }
    if (block.letterText) block.letterText->transform()->Stretch(d, d, d, d);
    const float shadow = -10.6f * s;
    if (block.shadowBG) block.shadowBG->transform()->Stretch(shadow, shadow, shadow, shadow);
    rect->SetSizeDelta({letterSize, letterSize});
    const engine::Vector2 position = BlockPosition(cell.heightIndex, cell.widthIndex);
    rect->SetAnchoredPosition(position);
    block.curPos = position;
    block.lastPos = position;
}

void WordBlocksLetterLayout::LayoutAction() {
    wordLayoutDic.Clear();
    for (LetterVertex& cell : LetterGraph::letterMap.cells()) {
        if (!cell.IsTaken()) continue;
        WordBlocksLetter* block = GetCellObject();
        // Leaving here skips SaveLayout, so this method does not save a board with missing blocks.
        if (!block) return;
        PlaceBlock(*block, cell);
        wordLayoutDic.Add(cell.belongIndex, block);
    }
    // Cells come in map order, which can differ from the order of a word's letters, so the lists
    // are sorted before saving.
    SortWordLayoutDic();
    SaveLayout();
}

void WordBlocksLetterLayout::SortWordLayoutDic() {
    for (auto& [word, blocks] : wordLayoutDic) {
        std::sort(blocks.begin(), blocks.end(),
                  [](const WordBlocksLetter* a, const WordBlocksLetter* b) {
                      return a->myLetterVertex->wordIndex < b->myLetterVertex->wordIndex;
                  });
    }
}

void WordBlocksLetterLayout::EnsurePool() {
    if (objectPool) return;
    WordBlocksLetter::RegisterTemplate();
    // A root of its own that lives as long as the board, never under the panel.
    engine::GameObject* holder = world().CreateGameObject("WordBlocksLetterPool");
    world().DontDestroyOnLoad(holder);
    objectPool = holder->AddComponent<ObjectPoolSimple>(WordBlocksLetter::kTemplatePath, 0);
}

WordBlocksLetter* WordBlocksLetterLayout::GetCellObject() {
    EnsurePool();
    engine::GameObject* object = objectPool->New();
    WordBlocksLetter* block = object ? object->GetComponent<WordBlocksLetter>() : nullptr;
    if (!block) {
        engine::Log::Error("WordBlocksLetterLayout: the block pool gave no letter block");
        return nullptr;
    }
    // A pooled block may still carry its last use, so its flags, colours and links are wiped
    // before it is handed out.
    block->Revert();
    return block;
}

void WordBlocksLetterLayout::ReturnAllCell() {
    if (!letterParent) return;
    // This is a copy, because returning or destroying blocks changes the panel's list of children
    // during the loop.
    const std::vector<engine::Transform*> children = letterParent->children();
    for (engine::Transform* child : children) {
        engine::GameObject* object = child->gameObject();
        WordBlocksLetter* block = object->GetComponent<WordBlocksLetter>();
        if (!block) continue;
        // References to the block are cut before it goes to the pool: the path, the handler, then
        // both cell links. The cell's link is cleared only if it still names this block.
        std::erase(selectedLetters, block);
        if (PickupedLetterHandler::Instance) PickupedLetterHandler::Instance->Forget(block);
        if (block->myLetterVertex && block->myLetterVertex->myWordBlockLetter == block) {
            block->myLetterVertex->myWordBlockLetter = nullptr;
        }
        block->myLetterVertex = nullptr;
        if (objectPool) objectPool->Return(object);
        // A block the pool did not hand out leaves the panel for good.
        if (child->parent() == letterParent) world().Destroy(object);
    }
}

void WordBlocksLetterLayout::AfterAnim() {
    for (LetterVertex& cell : LetterGraph::letterMap.cells()) {
        if (cell.IsTaken() && cell.myWordBlockLetter) {
            cell.myWordBlockLetter->transform()->SetAsLastSibling();
        }
    }
    // A second pass is needed: in a single pass, plain blocks visited later would land after the
    // anchored ones. This way the anchored blocks end up last, still in cell order.
    for (LetterVertex& cell : LetterGraph::letterMap.cells()) {
        if (cell.IsTaken() && cell.myWordBlockLetter && cell.myWordBlockLetter->isAnchor) {
            cell.myWordBlockLetter->transform()->SetAsLastSibling();
        }
    }
}

void WordBlocksLetterLayout::EnterAnim() {
    // Both are switched off first, so that appear goes from off to on even if it was already
    // active.
    if (appear) appear->SetActive(false);
    if (disappear) disappear->SetActive(false);
    if (appear) appear->SetActive(true);
}

void WordBlocksLetterLayout::ExitAnim() {
    if (appear) appear->SetActive(false);
    if (disappear) disappear->SetActive(false);
    if (disappear) disappear->SetActive(true);
}

void WordBlocksLetterLayout::DestroyAllChild() {
    if (!letterParent) return;
    const std::vector<engine::Transform*> children = letterParent->children();
    for (engine::Transform* child : children) {
        child->SetParent(nullptr);
        world().Destroy(child->gameObject());
    }
}

// --- colour slots --------------------------------------------------------------------------

void WordBlocksLetterLayout::AddColorIndex() {
    colorIndex = colorIndex + 1 > kColorSlots - 1 ? 0 : colorIndex + 1;
}

int WordBlocksLetterLayout::FoundWordSlot() {
    // Slot 0 looks back to the last slot, which undoes the wrap in AddColorIndex.
    return colorIndex == 0 ? kColorSlots - 1 : colorIndex - 1;
}

GradientColor WordBlocksLetterLayout::GetGradientColorByIndex(int i) {
    // The list is refilled on demand, since a colour can be asked for before Init has run or after
    // ResetStatics has emptied it.
    if (letterColorList.size() != kColorSlots) {
        letterColorList.clear();
        for (const auto& slot : letterColorGroup) {
            letterColorList.emplace_back(ColorOf(slot[0]), ColorOf(slot[1]));
        }
    }
    // An index out of range draws a random slot, so repeated calls can give different colours.
    if (i < 0 || i > kColorSlots - 1) i = engine::Random::Range(0, 15);
    return letterColorList[i];
}

engine::Color WordBlocksLetterLayout::GetCurrentColor() {
    return GetGradientColorByIndex(colorIndex).GetSuccessColor();
}

engine::Color WordBlocksLetterLayout::GetLetterCorlorByIndex(int i) {
    return GetGradientColorByIndex(i).GetSuccessColor();
}

engine::Color WordBlocksLetterLayout::GetWordLoadCorlor(int word) {
    WordBlocksLetterLayout* board = Existing();
    if (board) {
        auto it = board->wordColorDic.find(word);
        if (it != board->wordColorDic.end()) {
            // The corrected slot is written back into the dictionary, so the word keeps slot 0 on
            // later calls.
            if (it->second > kColorSlots - 1) it->second = 0;
            return GetLetterCorlorByIndex(it->second);
        }
    }
    return GetLetterCorlorByIndex(engine::Random::Range(0, 15));
}

void WordBlocksLetterLayout::RandomRevealOneLetter() {
    BoardTools::RandomRevealOneLetter(*this);
}

void WordBlocksLetterLayout::RandomRevealOneWord() {
    BoardTools::RandomRevealOneWord(*this);
}
