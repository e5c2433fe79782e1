/*
 * Puts the first three level words on their fixed tutorial cells and then steers which blocks
 * react while the tutorial runs. GuideLayout lets Misfit check the whole level before it changes
 * anything, so a refusal needs no undoing. The other functions walk the blocks in the board's
 * wordLayoutDic, switching their gestures and their drawing layers; EnableGuideWord advances the
 * shared GuideIndex, so it is called once for each tutorial step.
 */
#include "board/tutorial/GuideBoard.h"

#include <string>
#include <vector>

#include "board/blocks/WordBlocksLetter.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/layout/LetterGraph.h"
#include "board/tutorial/GuideDrawingLayer.h"
#include "board/tutorial/GuideLayoutTable.h"
#include "platform/engine/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/Graphemes.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"

namespace GuideBoard {

namespace {

// Why the level does not fit the cells; "" when it does.
std::string Misfit(const std::vector<std::string>& words, const GuideLayoutTable::Cells& cells) {
    // Checked first, because the loop below and GuideLayout's words[0] to words[2] index without a
    // bounds test.
    if (words.size() != cells.size()) {
        return "the level has " + std::to_string(words.size()) + " words, the tutorial board 3";
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        // Letters are counted as graphemes, as Split does in GuideLayout, so a base letter with a
        // combining accent fills one cell and letters[j] there stays in range.
        const size_t letters = engine::Graphemes::Count(words[i]);
        if (letters != cells[i].size()) {
            return "word " + std::to_string(i) + " has " + std::to_string(letters) +
                   " letters for " + std::to_string(cells[i].size()) + " cells";
        }
        for (const GuideLayoutTable::Cell& cell : cells[i]) {
            // Layout L8 uses row 4, so it needs a board at least 5 rows high; the other layouts
            // stay within rows 0 to 3.
            if (cell.row >= WordBlocksLetterLayout::curHeight ||
                cell.column >= WordBlocksLetterLayout::curWidth ||
                !LetterMap::Contains(cell.row, cell.column)) {
                return "a cell of word " + std::to_string(i) + " lies outside the board";
            }
        }
    }
    return "";
}

}  // namespace

bool UsesGuideLayout() {
    return !engine::PlayerPrefs::HasKey(GameData::firstPlayLevel1Key);
}

bool GuideLayout(WordBlocksLetterLayout& board) {
    const std::vector<std::string>& words = board.levelWords;
    const GuideLayoutTable::Cells& cells =
        GuideLayoutTable::CellsFor(BackgroundControl::GetLanguagePrefix());
    const std::string misfit = Misfit(words, cells);
    if (!misfit.empty()) {
        engine::Log::Error("GuideBoard: the first level does not fit the tutorial board (" +
                           misfit + "); it is generated instead");
        return false;
    }
    GameData::SetGuideWords(words[0], words[1], words[2]);

    // The letters go into a local map first. For layout L1, letter 0 of word 1 lands on row 1,
    // column 0 and is stored with the indexes 1 and 0.
    LetterMap map = LetterGraph::GetLetterMap();
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::vector<std::string> letters = engine::Graphemes::Split(words[i]);
        for (size_t j = 0; j < cells[i].size(); ++j) {
            map.At(cells[i][j].row, cells[i][j].column)
                .Take(letters[j], static_cast<int>(i), static_cast<int>(j));
        }
    }
    board.ReturnAllCell();
    board.wordLayoutDic.Clear();
    LetterGraph::letterMap = map;
    // Runs last, when the old cells are returned, the dictionary is empty and letterMap holds the
    // tutorial letters.
    board.LayoutAction();
    return true;
}

void EnableGuideWord(WordBlocksLetterLayout& board) {
    for (auto& [word, blocks] : board.wordLayoutDic) {
        const bool current = word == board.GuideIndex;
        for (WordBlocksLetter* block : blocks) {
            // The flag works in reverse: true shuts a block's gestures off and false lets them
            // through, so the current word gets false.
            block->SetGesture(!current);
            if (current) GuideDrawingLayer::Add(block->gameObject());
        }
    }
    // Raised only after the loop, which compares every word with it. Between calls the open word
    // is therefore GuideIndex - 1.
    ++board.GuideIndex;
}

// Takes away the layer only and leaves the gestures as they are; a word missing from the
// dictionary is ignored.
void DisableGuideWordLayer(WordBlocksLetterLayout& board, int word) {
    WordLayoutDic::Blocks* blocks = board.wordLayoutDic.Find(word);
    if (!blocks) return;
    for (WordBlocksLetter* block : *blocks)
        GuideDrawingLayer::Remove(block->gameObject());
}

void ReleaseGuideWords(WordBlocksLetterLayout& board) {
    for (auto& [word, blocks] : board.wordLayoutDic) {
        for (WordBlocksLetter* block : blocks) {
            block->SetGesture(false);
            // Blocks that never had a layer pass through here too, which Remove tolerates.
            GuideDrawingLayer::Remove(block->gameObject());
        }
    }
}

}  // namespace GuideBoard
