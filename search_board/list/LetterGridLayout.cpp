/*
 * Fills the word list for a level, then keeps its entries in step with found words and hints.
 * SetSubviewLayout returns the old entries to the pool, picks the words to show, spreads them over
 * the rows, scales the group and last restores found and hinted states. It reads the grid's
 * placement result and the tray's keys, so both must be ready for the same level beforehand. Later
 * events look entries up by word in LevelPuzzle_CellDictionary, whose order is also the order in
 * which hints are given. isFlying holds back a new word reveal until the current one has landed.
 */
#include "search_board/list/LetterGridLayout.h"

#include <algorithm>

#include "board/hub/GameEventController.h"
#include "board/marks/LineColor.h"
#include "board/marks/LinesController.h"
#include "board/tools/HintParticle.h"
#include "board/verdict/MatchedWordHandler.h"
#include "board/verdict/PickupedLetterHandler.h"
#include "platform/device/Screen.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/Bidi.h"
#include "platform/text/Graphemes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "search_board/flight/FlyWordController.h"
#include "search_board/grid/ColorConfig.h"
#include "search_board/layout/LetterLayout.h"
#include "search_board/line/GUILinePath.h"
#include "search_board/list/GamePuzzleWord.h"
#include "search_board/tray/LetterTray.h"
#include "search_board/tray/WordGestureReceiver.h"
#include "state/app/SoundKey.h"
#include "state/app/SoundManager.h"
#include "state/coins/PlayerCoinManager.h"
#include "state/progress/GameData.h"
#include "state/progress/GameInfoHolder.h"
#include "toolkit/pool/ObjectPoolSimple.h"
#include "toolkit/views/Style.h"

namespace {

using engine::PlayerPrefs;

// Splits at each comma and keeps empty parts: "CAT,DOG" gives two words, "CAT," gives "CAT" and an
// empty word, and an empty text gives one empty word.
std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(',', start);
        words.push_back(text.substr(start, at == std::string::npos ? at : at - start));
        if (at == std::string::npos) return words;
        start = at + 1;
    }
}

// Counts graphemes, not bytes, so a letter stored in several bytes or with a combining mark takes
// one place in the row width.
int LetterCount(const std::string& word) {
    return static_cast<int>(engine::Graphemes::Count(word));
}

bool LevelCompleted() {
    const MatchedWordHandler* words = MatchedWordHandler::Instance;
    return words && words->levelCompleted();
}

}  // namespace

// --- lifecycle -------------------------------------------------------------------------------

void LetterGridLayout::Awake() {
    SingleInstance<LetterGridLayout>::Awake();
    selfTranfsorm = transform();
    if (hintParticle.empty()) hintParticle = HintParticle::kTemplatePath;
}

void LetterGridLayout::Start() {
    if (PickupedLetterHandler* handler = PickupedLetterHandler::Instance) {
        handler->onPickupExistedLevelWord.Add(
            this, [this](const std::string& word) { OnMatchedWordMatchAgain(word); });
        // The drawn word's hand-off: a new level word marks its entry and flies
        // its letters in, while the picked keys are still in the pick list.
        handler->onPickupNewLevelWord.Add(
            this, [this](const std::string& word) { OnLevelWordMatch(word); },
            NewLevelWordOrder::MarksAndLabel);
    }
    if (GameEventController* hub = GameEventController::Instance) {
        hub->onWordCollectCompleted.Add(this, [this] { disableButtonOnGameComplete(); });
    }
}

void LetterGridLayout::OnEnable() {
    buttonCanReSponse = true;
}

void LetterGridLayout::OnDisable() {
    HideHintObject();
}

// --- the list ---------------------------------------------------------------------------------

GamePuzzleWord* LetterGridLayout::getCellObject() {
    if (!objectPool) return nullptr;
    engine::GameObject* object = objectPool->New();
    auto* entry = object ? object->GetComponent<GamePuzzleWord>() : nullptr;
    // An object without the entry component is handed back at once, so the pool does not lose it.
    if (!entry && object) objectPool->Return(object);
    return entry;
}

// Empties the list and everything derived from it. The rows are switched on again because the
// previous fill may have hidden some; SetSubviewLayout hides the unused ones anew.
void LetterGridLayout::ReturnAllCell() {
    for (const auto& [word, entry] : LevelPuzzle_CellDictionary) {
        if (entry && objectPool) objectPool->Return(entry->gameObject());
    }
    for (engine::Transform* row : containerTransform) {
        if (row) row->gameObject()->SetActive(true);
    }
    PuzzleWordList.clear();
    levelCellDic.clear();
    LevelPuzzle_CellDictionary.clear();
    rowsOfEntries_.clear();
}

// Takes an entry from the pool and appends it to a row, counted from 0. The dictionary and
// rowsOfEntries_ grow together, so the same index means the same entry in both. When there is no
// row or no entry to be had, the word is left out of both.
void LetterGridLayout::PutEntry(const std::string& word, int row) {
    if (containerTransform.empty()) return;
    const int last = static_cast<int>(containerTransform.size()) - 1;
    if (row > last) {
        engine::Log::Warning("LetterGridLayout: the list needs row " + std::to_string(row + 1) +
                             " of " + std::to_string(last + 1) + "; '" + word +
                             "' goes in the last row");
        row = last;
    }
    GamePuzzleWord* entry = getCellObject();
    if (!entry) return;
    engine::Transform* rect = entry->transform();
    rect->SetParent(containerTransform[static_cast<size_t>(row)], false);
    // A reused entry may already have a place among the row's children; moving it to the end keeps
    // the row in list order.
    rect->SetAsLastSibling();
    entry->gameObject()->SetName("Entry_" + word);
    entry->SetContent(word);
    LevelPuzzle_CellDictionary.emplace_back(word, entry);
    rowsOfEntries_.push_back(row);
}

void LetterGridLayout::FillForLevelInPlay() {
    const GameInfoHolder* holder = GameInfoHolder::Instance;
    const WordLevel* level = holder ? holder->currentLevel() : nullptr;
    if (!level) {
        ReturnAllCell();
        return;
    }
    SetSubviewLayout(*level);
}

void LetterGridLayout::SetSubviewLayout(const WordLevel& level) {
    LevelData = level;
    ColorConfig* colors = ColorConfig::Instance;
    // The band in the series' colour, deepened where its text would not read.
    if (TitleBG && colors) {
        TitleBG->color = style::WithContrast(colors->currentSeriesColor(),
                                             colors->currentSeriesTextColor(), kBandContrast);
    }
    if (TitleText) {
        if (colors) TitleText->color = colors->currentSeriesTextColor();
        TitleText->text = engine::Bidi::Shape(level.LevelName);
    }
    // The scale is multiplied further down, so it starts from one on each fill; otherwise the
    // reductions would add up from level to level.
    if (GroupRoot) GroupRoot->SetLocalScale(engine::Vector3::one());
    ReturnAllCell();

    const WayMap& placed = LetterLayout::Of(world()).BackWays;
    // A word counts as placed when the grid has a way for it with a valid direction; others could
    // not be found on the board and get no entry.
    const auto isPlaced = [&](std::string_view word) {
        const PutWay* way = placed.Find(word);
        return way && way->dir != Direction::INVALID;
    };
    std::vector<std::string> words;
    for (std::string_view word : level.puzzleItems) {
        // A repeated word is listed once, since entries are looked up by word: CAT, DOG, CAT gives
        // CAT and DOG.
        const bool repeated = std::find(words.begin(), words.end(), word) != words.end();
        if (isPlaced(word) && !repeated) words.emplace_back(word);
    }
    int letters = 0;
    for (const std::string& word : words)
        letters += LetterCount(word);

    if (letters < kReadingOrderLetters) {
        int row = 0, count = 0, width = 0;
        for (const std::string& word : words) {
            const int n = LetterCount(word);
            // width already holds one separator after each earlier word. With three words of 8
            // letters the first two bring it to 18, and 18 + 8 = 26 passes 25, so the third opens
            // a new row. A sixth word opens one as well, however short.
            if (width + n > kRowLetters || count > kRowWords - 1) {
                ++row;
                count = 0;
                width = 0;
            }
            PutEntry(word, row);
            width += n + 1;
            ++count;
        }
    } else {
        // A copy: the level's own word order stays as the file gives it.
        std::vector<std::string> sorted = words;
        LetterLayout::LengthSort(sorted);
        int widths[kBalancedRows] = {0, 0, 0};
        for (const std::string& word : sorted) {
            // Each word goes to the narrowest row. A tie between rows 0 and 1 goes to row 1, and
            // row 2 must be strictly narrower to win. Lengths 9, 8, 7, 6 land in rows 1, 0, 2, 2,
            // leaving widths of 9, 10 and 15.
            int row = widths[0] < widths[1] ? 0 : 1;
            if (widths[2] < widths[row]) row = 2;
            PutEntry(word, row);
            widths[row] += LetterCount(word) + 1;
        }
        const int widest = *std::max_element(widths, widths + kBalancedRows);
        // Shrinks by half of the relative excess over 25. A widest row of 35 is 40% over, so the
        // scale is 1 - 0.5 * 0.4 = 0.8; at 25 or less it stays 1. The float cast keeps the
        // division from being cut to a whole number.
        const float scale =
            std::min(1.0f, 1.0f - 0.5f * (static_cast<float>(widest) / kRowLetters - 1.0f));
        if (GroupRoot) GroupRoot->SetLocalScale(engine::Vector3::one() * scale);
    }
    const float aspect =
        static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    // Only a rectangular grid on a screen clearly less tall than kTallAspect gets the extra 0.9;
    // the 0.01 margin absorbs rounding in the ratio. It combines with the row scale, so 0.8
    // becomes 0.72.
    const float factor = aspect - LetterLayout::kTallAspect > -0.01f
                             ? 1.0f
                             : (LetterLayout::Of(world()).isRect ? 0.9f : 1.0f);
    if (GroupRoot) GroupRoot->SetLocalScale(GroupRoot->localScale() * factor);
    for (size_t r = 0; r < containerTransform.size(); ++r) {
        if (!containerTransform[r]) continue;
        // Searches the rows in use and not the count of words, because the balanced filling does
        // not start at row 0.
        const bool used = std::find(rowsOfEntries_.begin(), rowsOfEntries_.end(),
                                    static_cast<int>(r)) != rowsOfEntries_.end();
        containerTransform[r]->gameObject()->SetActive(used);
    }
    // Found words are restored before hints, since FetchSavedHintWord skips revealed entries; in
    // the other order a found word could get its plate back.
    revealLastMatchedWord();
    FetchSavedHintWord();
}

GamePuzzleWord* LetterGridLayout::EntryOf(const std::string& word) const {
    for (const auto& [listed, entry] : LevelPuzzle_CellDictionary) {
        if (listed == word) return entry;
    }
    return nullptr;
}

int LetterGridLayout::EntryColorIndex(const std::string& word) const {
    const GamePuzzleWord* entry = EntryOf(word);
    return entry ? entry->ColorIndex : -1;
}

// False when there is no tray, when the tray does not know the word, or when its key list is
// empty. Both hint paths ask this before they plate an entry, as the mark needs a key to sit on.
bool LetterGridLayout::HasKeys(const std::string& word) const {
    const LetterTray* tray = LetterTray::Instance;
    const LetterTray::KeyList* keys = tray ? tray->KeysOf(word) : nullptr;
    return keys && !keys->empty();
}

void LetterGridLayout::revealLastMatchedWord() {
    const MatchedWordHandler* matched = MatchedWordHandler::Instance;
    if (!matched) return;
    for (const std::string& word : matched->matchedLevelWord) {
        if (GamePuzzleWord* entry = EntryOf(word)) entry->SetViewToFillLetter();
    }
}

void LetterGridLayout::OnLevelWordMatch(const std::string& word) {
    GamePuzzleWord* entry = EntryOf(word);
    if (!entry) return;
    // Set before the flight starts, so that a hint asked for while the letters are in the air
    // passes over this word although isReveal is still false.
    entry->MarkAsRevealBeforeAnimationComplete();
    // The landing callback finds the list again by its serial number, as the list may be gone by
    // the time the flight ends.
    const uint64_t self = serial();
    if (FlyWordController* flight = FlyWordController::Instance) {
        flight->AnimationWordToCell(entry, [self] {
            if (auto* list = engine::World::Get().ResolveComponent<LetterGridLayout>(self)) {
                list->ResetFlyState();
            }
        });
    } else {
        // Without a flight controller there is no landing to wait for, so the entry turns grey and
        // the fly state is cleared at once.
        entry->SetViewToFillLetter();
        ResetFlyState();
    }
    entry->AnimateStar(0);
}

void LetterGridLayout::OnMatchedWordMatchAgain(const std::string& word) {
    if (GamePuzzleWord* entry = EntryOf(word)) entry->shakeAnimation();
}

// Brings the match record in line with the list: a word whose entry is revealed but which the
// handler still counts as new is added to the handler.
void LetterGridLayout::CheckUnexpectedMatchWord() {
    MatchedWordHandler* matched = MatchedWordHandler::Instance;
    if (!matched) return;
    for (const auto& [word, entry] : LevelPuzzle_CellDictionary) {
        if (!entry || !matched->isNewMatchWord(word) || !entry->isReveal) continue;
        if (matched->isNewMatchWord(word)) matched->AddWord(word);
    }
}

void LetterGridLayout::DisableButtonFor(float delay) {
    buttonCanReSponse = false;
    Invoke("EnableButton", delay, [this] { EnableButton(); });
}

void LetterGridLayout::HideHintObject() {
    if (hintObjectRect) hintObjectRect->gameObject()->SetActive(false);
}

// --- hints ------------------------------------------------------------------------------------

void LetterGridLayout::RandomRevealOneLetter() {
    GameData* data = GameData::Instance;
    GameEventController* hub = GameEventController::Instance;
    // The multiplier falls back to 1 without game data, but that price is not used: the next check
    // turns the hint down when the data is missing. A balance equal to the price is enough.
    const float price = GameData::priceForHint() * (data ? data->HintCostMultiply() : 1.0f);
    if (!data || data->CoinBalance() < price) {
        if (hub) hub->FailToHint();
        return;
    }
    if (hub) hub->PlayerUseHint();
    if (SoundManager::Instance) SoundManager::Instance->PlayAudioEffect(SoundKey::hint);
    for (const auto& [word, entry] : LevelPuzzle_CellDictionary) {
        // A word found a moment ago (its letters still flying) is found already.
        if (!entry || entry->isReveal || entry->isAboutToReveal || entry->haveHint) continue;
        if (!HasKeys(word)) continue;
        engine::GameObject* dot = world().Instantiate(hintParticle, transform());
        entry->Hint();
        // The dot takes over the marking of the key when it has its component; otherwise the line
        // controller marks the word directly, so the hint still shows on the grid.
        if (auto* particle = dot ? dot->GetComponent<HintParticle>() : nullptr) {
            particle->Hint(entry->transform()->position(), word);
        } else if (LinesController* lines = LinesController::Instance()) {
            lines->Hint(word);
        }
        // Reached only after an entry has taken the hint; a pass through the list that finds no
        // fitting entry ends without this call.
        if (PlayerCoinManager::Instance) PlayerCoinManager::Instance->PlayerUseAHint();
        // Must follow the entry's Hint call, because saving collects the words whose haveHint is
        // set.
        SaveHintWordPiece();
        return;
    }
}

// Writes the whole set of open hints anew, in list order. With CAT and DOG hinted and CAT found
// since, the text is "DOG". When no open hint is left, nothing is written and the stored text
// stays as it was.
void LetterGridLayout::SaveHintWordPiece() {
    // Only the newest unlocked level keeps its hints.
    if (!LinesController::OnNewestUnlockedLevel()) return;
    std::string text;
    for (const auto& [word, entry] : LevelPuzzle_CellDictionary) {
        if (!entry || !entry->haveHint || entry->isReveal) continue;
        if (!text.empty()) text += ',';
        text += word;
    }
    if (text.empty()) return;
    PlayerPrefs::SetString(GameData::HintWordSaveKey, text);
}

void LetterGridLayout::FetchSavedHintWord() {
    if (!LinesController::OnNewestUnlockedLevel() ||
        !PlayerPrefs::HasKey(GameData::HintWordSaveKey))
        return;
    for (const std::string& word : SplitWords(PlayerPrefs::GetString(GameData::HintWordSaveKey))) {
        GamePuzzleWord* entry = EntryOf(word);
        // The saved text may name words that are not in this list or have been found since; those
        // are skipped, and a word named twice is plated once.
        if (!entry || !HasKeys(word) || entry->isReveal || entry->haveHint) continue;
        entry->Hint();
        if (LinesController* lines = LinesController::Instance()) lines->Hint(word);
    }
}

void LetterGridLayout::HintOnCell(engine::Transform* t) {
    if (!hintObjectRect || !t) return;
    HideHintObject();
    hintObjectRect->SetPosition(t->position());
    hintObjectRect->gameObject()->SetActive(true);
    // The timer of an earlier call must not hide the new marker. Without the cancel, a second call
    // one second after the first would show its marker for only half a second.
    CancelInvoke("HideHintObject");
    Invoke("HideHintObject", kHintMarkerSeconds, [this] { HideHintObject(); });
}

// Hands the first unrevealed word to the line code by storing its first and last key and the
// direction between them. Only that word is tried: if it has no usable keys, the call ends without
// setting isFlying. While isFlying is set, further calls do nothing; OnLevelWordMatch clears it
// through ResetFlyState.
void LetterGridLayout::RandomRevealOneWord() {
    if (isFlying || LevelCompleted()) return;
    for (const auto& [word, entry] : LevelPuzzle_CellDictionary) {
        if (!entry || entry->isReveal) continue;
        const LetterTray* tray = LetterTray::Instance;
        const LetterTray::KeyList* keys = tray ? tray->KeysOf(word) : nullptr;
        if (keys && !keys->empty() && keys->front() && keys->back()) {
            // Object ids are stored, not pointers, because these fields are static and can outlive
            // the keys.
            GUILinePath::StartLetter = keys->front()->gameObject()->id();
            GUILinePath::EndLetter = keys->back()->gameObject()->id();
            GUILinePath::Dir = Direction::getDirection(keys->front()->point, keys->back()->point);
            LineColor::RegainColor();
            isFlying = true;
        }
        return;
    }
}
