// WordBlocksLetterLayout: found words, wrong paths and the shuffle.
#include <algorithm>

#include "board/blocks/WordBlocksLetter.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/hub/GameEventController.h"
#include "board/layout/LetterGraph.h"
#include "board/verdict/MatchedWordHandler.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/engine/Log.h"
#include "state/app/SoundKey.h"
#include "state/app/SoundManager.h"
#include "state/coins/PlayerCoinManager.h"
#include "state/progress/GameData.h"

// Turns a newly found word into board state, repairs a path that borrowed other words' blocks, and
// runs the shuffle. The picked blocks are compared with the word's own blocks; a mismatch moves
// the found flags onto the word's own blocks and lays the board out anew. The colour slot advances
// before anything is saved, because the saved board stores colorIndex and SaveWordColor takes the
// slot just before it. Blocks are kept through a shuffle: they are only tied to new cells, and the
// animation starts from the positions stored then.
void WordBlocksLetterLayout::OnLevelWordMatch(const std::string& word) {
    AddColorIndex();
    const PickupedLetterHandler* handler = PickupedLetterHandler::Instance;
    const std::vector<WordBlocksLetter*> picked =
        handler ? handler->pickupedWords : std::vector<WordBlocksLetter*>{};
    int w = 0;
    const bool wrongPath = CheckoutPickupedWord(picked, otherWordIndex, word, w);
    WordLayoutDic::Blocks* own = wordLayoutDic.Find(w);
    if (!own) {
        engine::Log::Error("WordBlocksLetterLayout: the found word " + word +
                           " has no blocks on the board");
        return;
    }
    std::vector<WordBlocksLetter*> marked;
    if (wrongPath) {
        DoWhenWrong(w);
        Shuffle();
        marked = *own;
    } else {
        for (WordBlocksLetter* block : picked)
            block->isRightWord = true;
        marked = picked;
    }
    if (!marked.empty()) lineRectStack.push_back(marked[marked.size() / 2]->gameObject()->id());
    SaveLayout();
    SaveWordColor(w);
    if (GameEventController::Instance) GameEventController::Instance->WordAnimPlaying();
    StartCoroutine(AfterSuccedAnim());
}

// Returns true when the path is wrong, that is, when at least one picked block belongs to another
// word. With the word at index 1 and blocks of words 1, 1 and 3, otherIndex becomes {3} and the
// result is true. An unknown word gives index equal to levelWords.size(), and a block without a
// cell counts as word -1.
bool WordBlocksLetterLayout::CheckoutPickupedWord(const std::vector<WordBlocksLetter*>& picked,
                                                  std::vector<int>& otherIndex,
                                                  const std::string& word, int& index) {
    const auto at = std::find(levelWords.begin(), levelWords.end(), word);
    index = static_cast<int>(at - levelWords.begin());
    otherIndex.clear();
    for (const WordBlocksLetter* block : picked) {
        const int belong = block->myLetterVertex ? block->myLetterVertex->belongIndex : -1;
        if (belong != index) otherIndex.push_back(belong);
    }
    return !otherIndex.empty();
}

// Needs otherWordIndex as CheckoutPickupedWord has just filled it. That list never holds the found
// word's own index, so the second loop cannot undo the flags set by the first. It can name a word
// more than once.
void WordBlocksLetterLayout::DoWhenWrong(int index) {
    if (WordLayoutDic::Blocks* own = wordLayoutDic.Find(index)) {
        for (WordBlocksLetter* block : *own) {
            block->isRightWord = true;
            block->DoWhenErong();
        }
    }
    for (int other : otherWordIndex) {
        WordLayoutDic::Blocks* blocks = wordLayoutDic.Find(other);
        if (!blocks) continue;
        for (WordBlocksLetter* block : *blocks) {
            block->isRightWord = false;
            block->DoWhenErong();
        }
    }
}

// Ends the state begun by WordAnimPlaying, then reports the finished level, so that the report
// comes only after the last word's animation time. Instances are looked up after the wait because
// they may have changed meanwhile.
engine::Routine WordBlocksLetterLayout::AfterSuccedAnim() {
    co_await engine::WaitForSeconds(kWordAnimSeconds);
    if (GameEventController::Instance) GameEventController::Instance->WordAnimStop();
    const MatchedWordHandler* words = MatchedWordHandler::Instance;
    if (words && words->levelCompleted() && GameEventController::Instance) {
        GameEventController::Instance->OnAddWordAnimationComplete();
    }
}

void WordBlocksLetterLayout::OnShuffleBtnClick() {
    GameData* data = GameData::Instance;
    const float price = GameData::priceForShuffle();
    if (!data || data->CoinBalance() < price) {
        if (GameEventController::Instance) GameEventController::Instance->FailToShuffle();
        return;
    }
    // The flag blocks a second shuffle, and a second charge, until UpdateShufflePlayFlag clears
    // it.
    if (isShuffleAnimPlaying || wordLayoutDic.Empty()) return;
    isShuffleAnimPlaying = true;
    Shuffle();
    if (SoundManager::Instance) SoundManager::Instance->PlayAudioEffect(SoundKey::shuffle);
    // The coin rules charge the shuffle; a board without them (tests of the
    // board alone) takes the price from the balance itself.
    if (PlayerCoinManager::Instance) {
        PlayerCoinManager::Instance->PlayerUseAShuffle();
    } else {
        data->SpendCoin(price);
    }
    StartCoroutine(UpdateShufflePlayFlag());
}

// Shared by the button and the wrong-path repair. Positions must be recalculated before
// SaveLayout, which reads rows and columns through each block's cell, and before ShuffleAnim.
void WordBlocksLetterLayout::Shuffle() {
    if (wordLayoutDic.Empty()) return;
    const LayoutResult result = generator.Calculation(LayoutLimits::Shuffle());
    if (!result.ok()) {
        engine::Log::Error("WordBlocksLetterLayout: no new layout for the shuffle (" +
                           std::string(ToString(result.status)) + "); the board stays as it is");
        return;
    }
    CalculateLayoutPos(LetterGraph::letterMap);
    SaveLayout();
    ShuffleAnim();
    Invoke("AfterAnim", kWordAnimSeconds, [this] { AfterAnim(); });
}

// Matches cells to existing blocks: belongIndex picks the word and wordIndex the letter's position
// in it, so each word's block list must stay in letter order. The blocks keep pointers into the
// map's cells.
void WordBlocksLetterLayout::CalculateLayoutPos(LetterMap& map) {
    for (LetterVertex& cell : map.cells()) {
        if (!cell.IsTaken()) continue;
        WordLayoutDic::Blocks* blocks = wordLayoutDic.Find(cell.belongIndex);
        if (!blocks || cell.wordIndex < 0 || cell.wordIndex >= static_cast<int>(blocks->size())) {
            engine::Log::Error("WordBlocksLetterLayout: the new layout has a cell without a block");
            continue;
        }
        WordBlocksLetter* block = (*blocks)[cell.wordIndex];
        block->ClearAnchor();
        block->myLetterVertex = &cell;
        cell.myWordBlockLetter = block;
        // The old position has to be copied before curPos is overwritten, or the move would have
        // no starting point.
        block->lastPos = block->curPos;
        block->curPos = BlockPosition(cell.heightIndex, cell.widthIndex);
    }
}

void WordBlocksLetterLayout::ShuffleAnim() {
    for (size_t word = 0; word < levelWords.size(); ++word) {
        WordLayoutDic::Blocks* blocks = wordLayoutDic.Find(static_cast<int>(word));
        if (!blocks) continue;
        for (WordBlocksLetter* block : *blocks)
            block->ShuffleAnim();
    }
}

engine::Routine WordBlocksLetterLayout::UpdateShufflePlayFlag() {
    // The lock lasts 1.0 second, longer than the 0.5 seconds after which Shuffle calls AfterAnim.
    co_await engine::WaitForSeconds(kShuffleLockSeconds);
    isShuffleAnimPlaying = false;
}
