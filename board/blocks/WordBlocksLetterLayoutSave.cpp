// WordBlocksLetterLayout: the saved board.
#include <set>

#include "board/blocks/WordBlocksLetter.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/layout/LetterGraph.h"
#include "board/marks/LinesController.h"
#include "board/verdict/MatchedWordHandler.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/engine/Log.h"
#include "platform/sdk/AnalyticsSink.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/Graphemes.h"
#include "state/progress/GameData.h"

using engine::PlayerPrefs;

// Writes the board, the order of found words and the word revealed whole to PlayerPrefs, and
// rebuilds the views from them. Loading parses the text against the current level, fills the
// letter map and makes a block for each saved letter, then compares the found flags with the
// matched-word record. A false result from LoadLayout means that the saved board cannot be used.
// The level words and board size must be set before loading, since both the parser and the later
// lookups depend on them.
void WordBlocksLetterLayout::SaveLayout() {
    // An empty board leaves the earlier saved text untouched.
    if (wordLayoutDic.Empty()) return;
    SavedBoard board;
    board.colorIndex = colorIndex;
    for (const auto& [index, blocks] : wordLayoutDic) {
        SavedWord word;
        word.index = index;
        word.word = index < static_cast<int>(levelWords.size()) ? levelWords[index] : "";
        // Blocks are written in letter order, because loading takes a block's place in this list
        // as its letter index.
        for (const WordBlocksLetter* block : blocks) {
            const LetterVertex* cell = block->myLetterVertex;
            word.blocks.push_back({block->isRightWord, block->isHintWord,
                                   cell ? cell->heightIndex : 0, cell ? cell->widthIndex : 0});
        }
        board.words.push_back(std::move(word));
    }
    PlayerPrefs::SetString(GameData::WordBlockLevelLayoutKey, SavedBoardText::Write(board));
}

// The saved text lists word indexes in the order they were found: word 3 and then word 0 give
// "3,0". In memory the word gets the slot from FoundWordSlot, so AddColorIndex must have run
// first. A repeated index keeps its first colour in the map.
void WordBlocksLetterLayout::SaveWordColor(int index) {
    std::string text = PlayerPrefs::GetString(GameData::WordBlockColorKey, "");
    if (!text.empty()) text += ",";
    text += std::to_string(index);
    PlayerPrefs::SetString(GameData::WordBlockColorKey, text);
    if (wordColorDic.count(index) > 0) {
        engine::AnalyticsSink::LogEvent("WordColorDictKeyRepeat");
        return;
    }
    wordColorDic[index] = FoundWordSlot();
}

void WordBlocksLetterLayout::SaveRevalWord() {
    PlayerPrefs::SetInt(GameData::WordBlockWholeWordKey, revealIndex);
}

// Rebuilds slots from positions in the list: "3,0" gives word 3 slot 0 and word 0 slot 1. A
// missing key counts as success, as no word may have been found yet; only unreadable text returns
// false.
bool WordBlocksLetterLayout::LoadWordCorlor() {
    if (!PlayerPrefs::HasKey(GameData::WordBlockColorKey)) return true;
    const std::optional<std::vector<int>> order =
        SavedBoardText::ParseColorOrder(PlayerPrefs::GetString(GameData::WordBlockColorKey, ""));
    if (!order) return false;
    wordColorDic.clear();
    for (size_t position = 0; position < order->size(); ++position) {
        wordColorDic.emplace((*order)[position], static_cast<int>(position));
    }
    return true;
}

// The old views go back first, even when there is nothing to load, so the caller starts without
// them in either case.
bool WordBlocksLetterLayout::LoadLayout() {
    ReturnAllCell();
    if (!PlayerPrefs::HasKey(GameData::WordBlockLevelLayoutKey)) return false;
    std::string error;
    const std::optional<SavedBoard> board =
        SavedBoardText::Parse(PlayerPrefs::GetString(GameData::WordBlockLevelLayoutKey, ""),
                              levelWords, curHeight, curWidth, &error);
    if (!board) {
        engine::Log::Error("WordBlocksLetterLayout: the saved board is not used: " + error);
        return false;
    }
    wordLayoutDic.Clear();
    wordColorDic.clear();
    colorIndex = board->colorIndex;
    if (!LoadWordCorlor()) {
        engine::Log::Error("WordBlocksLetterLayout: the saved word colours are unreadable");
        return false;
    }
    LetterGraph::Clear(LetterGraph::letterMap);
    for (const SavedWord& word : board->words) {
        // Splitting by grapheme keeps a letter made of several bytes in one block. Indexing
        // letters[k] and the map cell relies on the parser having checked the text against the
        // level and the board size.
        const std::vector<std::string> letters = engine::Graphemes::Split(word.word);
        for (size_t k = 0; k < word.blocks.size(); ++k) {
            const SavedBlock& field = word.blocks[k];
            LetterVertex& cell = LetterGraph::letterMap.At(field.row, field.column);
            cell.Take(letters[k], word.index, static_cast<int>(k));
            LoadLayoutAction(cell, field);
        }
    }
    // This check reads the flags of the blocks just made, so it has to follow the loops. On a
    // mismatch the views, word lists and map cells are emptied again, leaving no half-restored
    // board behind.
    if (!FoundWordsMatchRecord()) {
        engine::Log::Error(
            "WordBlocksLetterLayout: the saved board's found words differ from the record");
        ReturnAllCell();
        wordLayoutDic.Clear();
        LetterGraph::Clear(LetterGraph::letterMap);
        return false;
    }
    return true;
}

// A word must be found in all of its blocks or in none: 3 marked blocks out of 5 fail at once. The
// fully found words must then equal the recorded ones, whatever their order. Without a
// MatchedWordHandler there is no record to compare, and the board passes.
bool WordBlocksLetterLayout::FoundWordsMatchRecord() const {
    const MatchedWordHandler* words = MatchedWordHandler::Instance;
    if (!words) return true;
    std::set<std::string> onBoard;
    for (const auto& [index, blocks] : wordLayoutDic) {
        size_t found = 0;
        for (const WordBlocksLetter* block : blocks)
            found += block->isRightWord ? 1 : 0;
        if (found != 0 && found != blocks.size()) return false;
        if (found != 0) onBoard.insert(levelWords[index]);
    }
    const std::set<std::string> recorded(words->matchedLevelWord.begin(),
                                         words->matchedLevelWord.end());
    return onBoard == recorded;
}

// Called in letter order for each word, which keeps the block lists usable by CalculateLayoutPos.
// The cell must already be taken, since its belongIndex chooses the list.
void WordBlocksLetterLayout::LoadLayoutAction(LetterVertex& cell, const SavedBlock& field) {
    WordBlocksLetter* block = GetCellObject();
    if (!block) return;
    PlaceBlock(*block, cell);
    block->isRightWord = field.found;
    block->isHintWord = field.hinted;
    block->LoadState();
    wordLayoutDic.Add(cell.belongIndex, block);
}

void WordBlocksLetterLayout::CreatePoint() {
    for (const auto& [index, blocks] : wordLayoutDic) {
        // The first block can speak for the whole word, because FoundWordsMatchRecord refuses
        // partly found words when a record exists.
        if (blocks.empty() || !blocks.front()->isRightWord) continue;
        // The middle block's id is pushed before CreatOnLoad, so it is on the stack when the mark
        // is made. For 5 blocks this is index 2, and for 4 blocks also index 2.
        lineRectStack.push_back(blocks[blocks.size() / 2]->gameObject()->id());
        if (LinesController* lines = LinesController::Instance()) {
            lines->CreatOnLoad(levelWords[index], index);
        }
    }
}

// Runs in two passes, so every block on the board is reset before OnSuccessAnimOver2 is called on
// the first one.
void WordBlocksLetterLayout::SetLetterRect() {
    for (size_t word = 0; word < levelWords.size(); ++word) {
        if (WordLayoutDic::Blocks* blocks = wordLayoutDic.Find(static_cast<int>(word))) {
            for (WordBlocksLetter* block : *blocks)
                block->ResetRect(false);
        }
    }
    for (size_t word = 0; word < levelWords.size(); ++word) {
        if (WordLayoutDic::Blocks* blocks = wordLayoutDic.Find(static_cast<int>(word))) {
            for (WordBlocksLetter* block : *blocks)
                block->OnSuccessAnimOver2();
        }
    }
}

std::string WordBlocksLetterLayout::GetRevealWord() const {
    if (revealIndex < 0 || revealIndex >= static_cast<int>(levelWords.size())) return "";
    return levelWords[revealIndex];
}

// Needs levelWords in place, because listeners receive the word itself and not its index. An index
// outside the level's words raises an empty string. Without the saved key, revealIndex and
// isWholeWordShow keep their values.
void WordBlocksLetterLayout::LoadRevalWholeWord() {
    if (!PlayerPrefs::HasKey(GameData::WordBlockWholeWordKey)) return;
    revealIndex = PlayerPrefs::GetInt(GameData::WordBlockWholeWordKey, -1);
    isWholeWordShow = true;
    if (PickupedLetterHandler::Instance) {
        PickupedLetterHandler::Instance->onPickupWordChange.Raise(GetRevealWord());
    }
}
