/*
 * Runs the paid hints of the letter-block board, which reveal one letter or show a whole word, and
 * a developer shortcut that selects a word. A letter hint checks the balance, reduces the board to
 * flags, lets ChooseHintLetter pick a block, then sends a dot to it and charges. If that block was
 * the word's last unhinted one, HintSucced waits and then completes the word as found. One shared
 * state holds the scene ids, the dots in flight and the word being completed, so that hints in
 * quick succession do not pick the same block or word.
 */
#include "board/tools/BoardTools.h"

#include <algorithm>
#include <utility>

#include "board/blocks/WordBlocksLetter.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/hub/GameEventController.h"
#include "board/label/PickupLetterTextController.h"
#include "board/layout/LetterVertex.h"
#include "board/marks/LinesController.h"
#include "board/tools/HintParticle.h"
#include "board/verdict/MatchedWordHandler.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "state/app/SoundKey.h"
#include "state/app/SoundManager.h"
#include "state/coins/PlayerCoinManager.h"
#include "state/progress/GameData.h"

using engine::PlayerPrefs;

namespace BoardTools {

namespace {

// A dot on its way to a block: the block counts as hinted meanwhile.
struct Flight {
    // Both ends are kept as ids, not pointers, so a dot or block destroyed on the way is noticed
    // at the next lookup.
    engine::ObjectId dot;
    engine::ObjectId block;
};

struct State {
    Scene scene;
    std::vector<Flight> flights;
    // Index of the word HintSucced is finishing, or -1 for none; 0 is a valid word.
    int completing = -1;
};

// The state is built on first use, and the same call registers its reset, so a reset puts back
// empty ids, no flights and -1.
State& state() {
    static State s;
    static const bool registered =
        engine::ResetRegistry::Add("board:BoardTools", [] { s = State{}; });
    (void)registered;
    return s;
}

engine::World* CurrentWorld() {
    return engine::World::Current();
}

// Gives null when there is no current world, when the object is gone or when the id was never set,
// so callers need just one check.
engine::Transform* TransformOf(engine::ObjectId id) {
    engine::World* world = CurrentWorld();
    engine::GameObject* object = world ? world->Get(id) : nullptr;
    return object ? object->transform() : nullptr;
}

// Keeps a dot's path defined when a scene rectangle is missing, by using the fallback's own
// position.
engine::Vector3 PositionOr(engine::ObjectId id, const engine::Component& fallback) {
    engine::Transform* t = TransformOf(id);
    return t ? t->position() : fallback.transform()->position();
}

bool InFlight(const WordBlocksLetter* block) {
    engine::World* world = CurrentWorld();
    if (!world || !block) return false;
    // Prunes before searching: flights whose dot has arrived or vanished are dropped here, and
    // nowhere else short of a reset. A block whose dot was destroyed on the way thus stops
    // counting as hinted and can be chosen again.
    std::erase_if(state().flights, [world](const Flight& f) {
        engine::GameObject* dot = world->Get(f.dot);
        const HintParticle* particle = dot ? dot->GetComponent<HintParticle>() : nullptr;
        return !particle || particle->arrived();
    });
    const engine::ObjectId id = block->gameObject()->id();
    return std::any_of(state().flights.begin(), state().flights.end(),
                       [id](const Flight& f) { return f.block == id; });
}

void PlaySound(const char* name) {
    if (SoundManager::Instance) SoundManager::Instance->PlayAudioEffect(name);
}

float Balance() {
    // With no GameData the balance is 0, so anything with a positive price is refused.
    return GameData::Instance ? GameData::Instance->CoinBalance() : 0.0f;
}

// The multiplier applies to letter hints only; a base price of 100 with a factor of 0.5 gives 50.
// The affordability check and the fallback charge both use this value, so they agree.
float HintPrice() {
    const float factor = GameData::Instance ? GameData::Instance->HintCostMultiply() : 1.0f;
    return GameData::priceForHint() * factor;
}

// Exactly one of the two paths charges, so a hint is not paid twice. With neither object present
// nothing is charged.
void ChargeHint() {
    if (PlayerCoinManager::Instance) {
        PlayerCoinManager::Instance->PlayerUseAHint();
    } else if (GameData::Instance) {
        GameData::Instance->SpendCoin(HintPrice());
    }
}

void ChargeFan() {
    if (PlayerCoinManager::Instance) {
        PlayerCoinManager::Instance->PlayerUseAFan();
    } else if (GameData::Instance) {
        GameData::Instance->SpendCoin(GameData::priceForFan());
    }
}

void SetHintButton(bool on) {
    engine::Transform* rect = TransformOf(state().scene.hintRect);
    if (!rect) return;
    if (auto* button = rect->gameObject()->GetComponent<engine::ui::Selectable>()) {
        button->SetInteractable(on);
    }
}

// Switches the hint button off for its life and back on when it ends, however
// the routine that holds it ends.
class HintButtonLock {
  public:
    explicit HintButtonLock(int word) {
        // The word is marked before the button is switched off, so ChooseHintLetter passes over it
        // even if a hint is asked for by another route.
        state().completing = word;
        SetHintButton(false);
    }
    // The lock lives in the coroutine's frame, so this also runs when the routine is destroyed
    // during its wait. Without it the word would stay excluded from hints and the button would
    // stay off.
    ~HintButtonLock() {
        state().completing = -1;
        SetHintButton(true);
    }
    HintButtonLock(const HintButtonLock&) = delete;
    HintButtonLock& operator=(const HintButtonLock&) = delete;
};

HintParticle* MakeDot(engine::Transform* parent) {
    engine::World* world = CurrentWorld();
    if (!world) return nullptr;
    std::string path = state().scene.hintParticle;
    if (path.empty()) {
        // The built-in template has to be registered before Instantiate is given its path; a path
        // set in the scene skips this.
        HintParticle::RegisterTemplate();
        path = HintParticle::kTemplatePath;
    }
    engine::GameObject* object = world->Instantiate(path, parent);
    HintParticle* dot = object ? object->GetComponent<HintParticle>() : nullptr;
    if (!dot) {
        engine::Log::Error("BoardTools: the dot template '" + path + "' gives no HintParticle");
        // An instance without a HintParticle is destroyed rather than left on the board. The null
        // result makes RevealOneLetterAction show the letter directly.
        if (object) world->Destroy(object);
    }
    return dot;
}

// The word's flags in path order, a flying dot counting as a hint.
std::vector<std::vector<BlockFlags>> BoardFlags(const WordBlocksLetterLayout& board) {
    std::vector<std::vector<BlockFlags>> words(board.levelWords.size());
    for (size_t w = 0; w < words.size(); ++w) {
        const WordLayoutDic::Blocks* blocks = board.wordLayoutDic.Find(static_cast<int>(w));
        // The word keeps an empty entry, so that indexes in the result still match levelWords.
        if (!blocks) continue;
        for (const WordBlocksLetter* block : *blocks) {
            words[w].push_back({block->isRightWord, block->isHintWord || InFlight(block)});
        }
    }
    return words;
}

int StoredWholeWord() {
    if (!PlayerPrefs::HasKey(GameData::WordBlockWholeWordKey)) return -1;
    // The -1 for no stored word fails the range check in ChooseHintLetter and so adds no
    // candidate.
    return PlayerPrefs::GetInt(GameData::WordBlockWholeWordKey, -1);
}

// The word's next block to reveal, or a completion, or nothing.
std::optional<HintChoice> ChooseIn(const std::vector<BlockFlags>& blocks, int word,
                                   bool mayComplete) {
    // Blocks are revealed in path order, so the first unhinted one decides the outcome.
    const auto next =
        std::find_if(blocks.begin(), blocks.end(), [](const BlockFlags& b) { return !b.hinted; });
    // Every block is hinted, or there are none. Completion is offered only for a word with blocks
    // of which none is found, the state left when HintSucced was interrupted.
    if (next == blocks.end()) {
        const bool anyFound =
            std::any_of(blocks.begin(), blocks.end(), [](const BlockFlags& b) { return b.found; });
        if (mayComplete && !blocks.empty() && !anyFound) {
            return HintChoice{HintChoice::Kind::Complete, word, -1, false};
        }
        return std::nullopt;
    }
    if (next->found) return std::nullopt;
    // Looks past the chosen block: hinted flags of yes, no, yes give letter 1 with last true,
    // while yes, no, no give letter 1 with last false.
    const bool last =
        std::none_of(next + 1, blocks.end(), [](const BlockFlags& b) { return !b.hinted; });
    return HintChoice{HintChoice::Kind::Reveal, word, static_cast<int>(next - blocks.begin()),
                      last};
}

// Finds a word already begun but not found, so that a new hint continues it instead of starting
// another.
int FirstHintedWord(const std::vector<std::vector<BlockFlags>>& words) {
    for (size_t w = 0; w < words.size(); ++w) {
        if (std::any_of(words[w].begin(), words[w].end(),
                        [](const BlockFlags& b) { return b.hinted && !b.found; })) {
            return static_cast<int>(w);
        }
    }
    return -1;
}

WordBlocksLetter* BlockAt(WordBlocksLetterLayout& board, int word, int letter) {
    WordLayoutDic::Blocks* blocks = board.wordLayoutDic.Find(word);
    // The letter is checked against the current block count, so an index out of range gives null
    // rather than a bad read.
    if (!blocks || letter < 0 || letter >= static_cast<int>(blocks->size())) return nullptr;
    return (*blocks)[letter];
}

// A word counts as found when its second block (its only one, for a word of
// one block) is found.
bool WordFound(const WordBlocksLetterLayout& board, int word) {
    const WordLayoutDic::Blocks* blocks = board.wordLayoutDic.Find(word);
    // A word with no blocks reports as found, which makes callers skip it; there would be nothing
    // to show or select.
    if (!blocks || blocks->empty()) return true;
    return (*blocks)[std::min<size_t>(1, blocks->size() - 1)]->isRightWord;
}

PickupLetterTextController* Label() {
    return PickupLetterTextController::Current();
}

}  // namespace

// Returned by reference for the caller to fill in; a registry reset empties it, so it must be
// filled again afterwards.
Scene& scene() {
    return state().scene;
}

bool IsCompletingWord() {
    return state().completing >= 0;
}

// --- choice ----------------------------------------------------------------------------

std::optional<HintChoice> ChooseHintLetter(const std::vector<std::vector<BlockFlags>>& words,
                                           int wholeWord, int completing) {
    const int count = static_cast<int>(words.size());
    // Candidates are tried in order: the word already begun, then the word shown whole. Only these
    // may yield a completion.
    std::vector<int> candidates;
    const int hinted = FirstHintedWord(words);
    if (hinted >= 0) candidates.push_back(hinted);
    // The stored index may come from a level with more words, so it is checked against the current
    // count. A word equal to the begun one is not listed twice.
    if (wholeWord >= 0 && wholeWord < count && wholeWord != hinted) candidates.push_back(wholeWord);
    for (int w : candidates) {
        if (w == completing) continue;
        if (auto choice = ChooseIn(words[w], w, true)) return choice;
    }
    // The first word not found, in index order; a word whose first block is
    // found is skipped.
    for (int w = 0; w < count; ++w) {
        if (w == completing) continue;
        const std::vector<BlockFlags>& blocks = words[w];
        // Stops at a found block and steps over hinted ones. With word 0 found and word 1
        // untouched, the result is word 1, letter 0; a fully hinted word falls through to the
        // next.
        for (size_t k = 0; k < blocks.size() && !blocks[k].found; ++k) {
            if (!blocks[k].hinted) return ChooseIn(blocks, w, false);
        }
    }
    return std::nullopt;
}

// --- letter hint -------------------------------------------------------------------------

int HasAnyHintLetter(const WordBlocksLetterLayout& board) {
    // Unlike FirstHintedWord, this also counts hinted blocks of words already found, and it
    // ignores dots still in flight.
    for (size_t w = 0; w < board.levelWords.size(); ++w) {
        const WordLayoutDic::Blocks* blocks = board.wordLayoutDic.Find(static_cast<int>(w));
        if (!blocks) continue;
        if (std::any_of(blocks->begin(), blocks->end(),
                        [](const WordBlocksLetter* b) { return b->isHintWord; })) {
            return static_cast<int>(w);
        }
    }
    return -1;
}

void RandomRevealOneLetter(WordBlocksLetterLayout& board) {
    // Affordability is settled before a block is chosen; nothing is charged until
    // RevealOneLetterAction.
    if (Balance() < HintPrice()) {
        if (GameEventController::Instance) GameEventController::Instance->FailToHint();
        return;
    }
    // The choice is not random: the same flags, stored word and completing word give the same
    // block.
    const std::optional<HintChoice> choice =
        ChooseHintLetter(BoardFlags(board), StoredWholeWord(), state().completing);
    if (!choice) return;
    if (choice->kind == HintChoice::Kind::Complete) {
        // Already paid for: every block was revealed before the completion was cut short.
        board.StartCoroutine(HintSucced(board, choice->word));
        return;
    }
    WordBlocksLetter* block = BlockAt(board, choice->word, choice->letter);
    if (block) RevealOneLetterAction(board, choice->word, block, choice->last);
}

void RevealOneLetterAction(WordBlocksLetterLayout& board, int wordIndex, WordBlocksLetter* foundWbl,
                           bool wordcompele) {
    if (!foundWbl) return;
    if (GameEventController::Instance) GameEventController::Instance->PlayerUseHint();
    if (HintParticle* dot = MakeDot(board.transform())) {
        const engine::Vector3 start = PositionOr(state().scene.hintRect, board);
        const engine::Vector3 end = foundWbl->letterBG ? foundWbl->letterBG->transform()->position()
                                                       : foundWbl->transform()->position();
        // Recorded before the dot sets off, so a second hint during the flight sees this block as
        // hinted and moves on to another.
        state().flights.push_back({dot->gameObject()->id(), foundWbl->gameObject()->id()});
        // The board is looked up again on arrival instead of being captured, because it may have
        // been destroyed while the dot was flying.
        dot->Hint(start, end, foundWbl, [] {
            if (WordBlocksLetterLayout* live = WordBlocksLetterLayout::Existing()) {
                live->SaveLayout();
            }
        });
    } else {
        // No dot to carry it: the block is revealed at once.
        foundWbl->SetHintState(true);
        board.SaveLayout();
    }
    PlaySound(SoundKey::hint);
    // Both branches end here, so the charge is the same whether a dot carries the hint or the
    // block is revealed at once.
    ChargeHint();
    // The completion runs on its own timer and does not wait for the dot's arrival callback.
    if (wordcompele) board.StartCoroutine(HintSucced(board, wordIndex));
}

engine::Routine HintSucced(WordBlocksLetterLayout& board, int wordIndex) {
    // Taken before the first wait, so the word is reserved for the whole delay.
    HintButtonLock lock(wordIndex);
    co_await engine::WaitForSeconds(kHintSuccedWait);
    // Everything is checked after the wait, since the board's words may have changed meanwhile.
    if (wordIndex < 0 || wordIndex >= static_cast<int>(board.levelWords.size())) co_return;
    const std::string word = board.levelWords[wordIndex];
    MatchedWordHandler* matched = MatchedWordHandler::Instance;
    // A word that was matched during the wait is no longer new, so it is not marked and recorded a
    // second time.
    if (!matched || !matched->Match(word) || !matched->isNewMatchWord(word)) co_return;
    WordLayoutDic::Blocks* found = board.wordLayoutDic.Find(wordIndex);
    if (!found || found->empty()) co_return;
    // A copy, so the loop and the later front() do not depend on the dictionary staying unchanged
    // through the calls between.
    const std::vector<WordBlocksLetter*> blocks = *found;

    PlaySound(SoundKey::word_right);
    WordBlocksLetterLayout::AddColorIndex();
    // The middle block carries the mark: index 2 for four or five blocks, 0 for one. It has to be
    // pushed before Creat, whose mark pops it.
    board.lineRectStack.push_back(blocks[blocks.size() / 2]->gameObject()->id());
    if (LinesController* lines = LinesController::Instance()) lines->Creat(word);
    if (board.isWholeWordShow) {
        // If the completed word is the one shown whole, the display, its stored key and the label
        // text are cleared. For another word the display stays and just the label background is
        // refreshed.
        if (board.GetRevealWord() == word) {
            board.isWholeWordShow = false;
            PlayerPrefs::DeleteKey(GameData::WordBlockWholeWordKey);
            if (PickupLetterTextController* label = Label()) label->UpdatePickupWord("");
        } else if (PickupLetterTextController* label = Label()) {
            label->UpdatePickupTextBG();
        }
    }
    for (WordBlocksLetter* block : blocks) {
        // The blocks are flagged as found before the layout is saved, so the save does not run on
        // their old state.
        block->isRightWord = true;
        block->Cancel();
    }
    board.AfterAnim();
    board.SaveLayout();
    const LetterVertex* first = blocks.front()->myLetterVertex;
    // The colour is saved under the index held by the first block's vertex; without a vertex, the
    // word's own index stands in.
    board.SaveWordColor(first ? first->belongIndex : wordIndex);
    matched->AddWord(word);
    if (GameEventController::Instance) GameEventController::Instance->WordAnimPlaying();
    board.StartCoroutine(board.AfterSuccedAnim());
}

// --- whole-word reveal ---------------------------------------------------------------------

void RandomRevealOneWord(WordBlocksLetterLayout& board) {
    const MatchedWordHandler* matched = MatchedWordHandler::Instance;
    const size_t unfound = matched ? matched->unMatchedLevelWord.size() : 0;
    // With a word already shown and at most one left to find, there is no other word to offer, so
    // the request ends before any charge.
    if (board.isWholeWordShow && unfound <= 1) return;
    if (Balance() < GameData::priceForFan()) {
        if (GameEventController::Instance) GameEventController::Instance->FailToFan();
        return;
    }
    const int count = static_cast<int>(board.levelWords.size());
    // The search resumes after the word shown last. With five words and revealIndex 1 it visits 2,
    // 3, 4, 0, 1; with revealIndex 4 it starts again at 0.
    int start = board.revealIndex + 1;
    if (start >= count) {
        board.revealIndex = -1;
        start = 0;
    }
    for (int step = 0; step < count; ++step) {
        const int w = (start + step) % count;
        if (WordFound(board, w)) continue;
        // Index and flag are set before GetRevealWord and SaveRevalWord, which take no argument
        // and so depend on the board's own state.
        board.revealIndex = w;
        board.isWholeWordShow = true;
        engine::Transform* labelRect = TransformOf(state().scene.pickUpBGRect);
        // The dot hangs under the label when that exists, otherwise under the board.
        if (HintParticle* dot = MakeDot(labelRect ? labelRect : board.transform())) {
            dot->WholeWordHint(PositionOr(state().scene.wholeWordRect, board),
                               PositionOr(state().scene.pickUpBGRect, board),
                               board.GetRevealWord());
        }
        PlaySound(SoundKey::hint);
        ChargeFan();
        board.SaveRevalWord();
        return;
    }
    // Reached when each word counts as found, or when the level has no words; nothing has been
    // charged then.
    engine::Log::Error(kNotFoundLog);
}

// Returns a copy, empty for an unknown index, so callers can loop over it while the blocks change
// the board.
std::vector<WordBlocksLetter*> GetWordBlocksLetters(const WordBlocksLetterLayout& board,
                                                    int index) {
    const WordLayoutDic::Blocks* blocks = board.wordLayoutDic.Find(index);
    return blocks ? *blocks : std::vector<WordBlocksLetter*>{};
}

// --- developer auto-select -------------------------------------------------------------------

void OnTestBtnClick(WordBlocksLetterLayout& board) {
    // The flag keeps a second press from selecting another word until UpdateFlag clears it after
    // its wait.
    if (board.wordAnimPlay) return;
    board.wordAnimPlay = true;
    for (int w = 0; w < static_cast<int>(board.levelWords.size()); ++w) {
        if (WordFound(board, w)) continue;
        for (WordBlocksLetter* block : GetWordBlocksLetters(board, w))
            block->AddLetter();
        board.StartCoroutine(UpdateFlag(board));
        return;
    }
    engine::Log::Error(kNotFoundLog);
}

// Releases the flag set by OnTestBtnClick after a fixed delay, without checking whether the
// selection led to a match.
engine::Routine UpdateFlag(WordBlocksLetterLayout& board) {
    co_await engine::WaitForSeconds(kUpdateFlagWait);
    board.wordAnimPlay = false;
}

}  // namespace BoardTools
