/*
 * Stores player progress through PlayerPrefs and tells the rest of the game about changes. An
 * instance setter writes its key, saves to disk and only then raises its event, if it has one, so
 * a listener that reads back gets the new value. The static Try functions work on the same keys
 * without an instance, and so raise no event and start no sync. The half-price factor lives in
 * memory only and is rebuilt after a restart from two saved keys. Interface texts are kept apart
 * from the store, in one shared slot behind a mutex, and are replaced as whole sets.
 */
#include "state/progress/GameData.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/World.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/SplitText.h"
#include "state/app/GUIEventHandler.h"
#include "state/data/LevelData.h"
#include "state/progress/ConfigAccess.h"
#include "state/sync/IPlayerDataSync.h"
#include "toolkit/prefs/GUICountDown.h"

using engine::PlayerPrefs;

namespace {

constexpr float kHalfPriceFactor = 0.5f;
constexpr float kCheckCountDownDelay = 1.0f;

// A function-local static is built on first use, so the mutex exists even if another file's static
// initialiser asks for the texts.
std::mutex& TextsMutex() {
    static std::mutex m;
    return m;
}

// Callers must hold TextsMutex() while they use the returned reference. The slot starts with an
// empty set, which is why Texts() has something to return before any load.
std::shared_ptr<const InterfaceTexts>& TextsSlot() {
    static std::shared_ptr<const InterfaceTexts> texts = std::make_shared<InterfaceTexts>();
    return texts;
}

// Installs a new empty set instead of clearing the old one, because readers may still hold the old
// one.
void ResetStatics() {
    {
        std::lock_guard lock(TextsMutex());
        TextsSlot() = std::make_shared<InterfaceTexts>();
    }
}

// Initialising this constant is what performs the registration.
const bool kResetRegistered = engine::ResetRegistry::Add("GameData", ResetStatics);

// Does not save; callers commit afterwards, so a group of deletions reaches the disk in one write.
void DeleteKeys(std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        PlayerPrefs::DeleteKey(key);
}

}  // namespace

// --- lifecycle ----------------------------------------------------------------

void GameData::Awake() {
    (void)kResetRegistered;
    SingleInstance<GameData>::Awake();
}

void GameData::Start() {
    // Without an event handler at this moment no subscription is made, and a completed rating does
    // not reach RateCompleted().
    if (GUIEventHandler::Instance) {
        rateConnection_ =
            GUIEventHandler::Instance->onRateCompleted.Add(this, [this] { RateCompleted(); });
    }
    // Until this delayed check runs, a half-price period left from the last run is not yet applied
    // and the factor stays at 1.
    Invoke("CheckCountDown", kCheckCountDownDelay, [this] { CheckCountDown(); });
}

void GameData::OnDestroy() {
    PlayerPrefs::SaveIfDirty();
    SingleInstance<GameData>::OnDestroy();
}

void GameData::OnApplicationPause(bool paused) {
    if (paused) PlayerPrefs::SaveIfDirty();
}

void GameData::OnApplicationQuit() {
    PlayerPrefs::SaveIfDirty();
}

void GameData::Commit() {
    PlayerPrefs::Save();
}

// --- coins ----------------------------------------------------------------------

float GameData::CoinBalance() const {
    return PlayerPrefs::GetFloat(playerCointKey, kDefaultCoinBalance);
}

// The save comes before the event and the sync, so both work from a balance that is already on
// disk. The value is stored as given, with no lower limit.
void GameData::SetCoinBalance(float value) {
    PlayerPrefs::SetFloat(playerCointKey, value);
    Commit();
    onCoinBalanceChange.Raise();
    // The sync service is optional; without one the balance is simply kept locally.
    if (auto* sync = world().Find<IPlayerDataSync>()) sync->SynchronizeData();
}

// The cost is not compared with the balance: 30 coins less a cost of 50 stores -20, so callers
// check affordability first.
void GameData::SpendCoin(float cost) {
    SetCoinBalance(CoinBalance() - cost);
}

void GameData::GetCoin(float increase) {
    SetCoinBalance(CoinBalance() + increase);
}

int GameData::TryGetCoinBalance() {
    // Fractions are dropped towards zero, so 199.9 coins read as 199.
    return static_cast<int>(std::trunc(PlayerPrefs::GetFloat(playerCointKey, kDefaultCoinBalance)));
}

void GameData::TrySetCoinBalance(int value) {
    PlayerPrefs::SetFloat(playerCointKey, static_cast<float>(value));
    Commit();
}

// --- levels ---------------------------------------------------------------------

int GameData::LevelCount() {
    // With no level list the count is 0, so InLevelRange() refuses every value and the instance
    // level setters change nothing.
    return LevelData::Instance ? LevelData::Instance->LevelCount() : 0;
}

bool GameData::InLevelRange(int value) {
    return value >= 1 && value <= LevelCount();
}

// Both keys are set before the single save, so one write carries the pair.
void GameData::StoreLevel(const char* firstKey, const char* secondKey, int value) {
    PlayerPrefs::SetInt(firstKey, value);
    PlayerPrefs::SetInt(secondKey, value);
    Commit();
}

int GameData::UnlockLevel() const {
    return PlayerPrefs::GetInt(currentUnlockLevelKey, kDefaultLevel);
}

void GameData::SetUnlockLevel(int value) {
    if (!InLevelRange(value)) return;
    StoreLevel(currentUnlockLevelKey, lastPlayingLevelOrderKey, value);
    onUnlockLevelChange.Raise();
}

int GameData::LastPlayingLevelOrder() const {
    return PlayerPrefs::GetInt(lastPlayingLevelOrderKey, kDefaultLevel);
}

// The two level keys move together in both directions: setting 3 here while level 10 is unlocked
// also makes the unlocked level 3.
void GameData::SetLastPlayingLevelOrder(int value) {
    if (!InLevelRange(value)) return;
    StoreLevel(lastPlayingLevelOrderKey, currentUnlockLevelKey, value);
    onUnlockLevelChange.Raise();
}

int GameData::TryGetLastPlayingLevelOrder() {
    return PlayerPrefs::GetInt(lastPlayingLevelOrderKey, kDefaultLevel);
}

// Unlike the instance setter this has no range check, so it also works before the level list
// exists; the caller must supply a valid level.
void GameData::TrySetLastPlayingLevelOrder(int level) {
    StoreLevel(lastPlayingLevelOrderKey, currentUnlockLevelKey, level);
}

bool GameData::NeverPlayBefore() const {
    // Both conditions must hold: a player whose saved level is 2 or more is not new, even if the
    // flag was never written.
    return PlayerPrefs::GetInt(playBeforeKey, 1) == 1 && LastPlayingLevelOrder() < 2;
}

void GameData::SetNeverPlayBefore(bool value) {
    // The stored sense is the reverse of the key's name: 1 means the player has not played before.
    PlayerPrefs::SetInt(playBeforeKey, value ? 1 : 0);
    Commit();
}

// --- brilliance points ----------------------------------------------------------

int GameData::BrilliancePoint() const {
    return PlayerPrefs::GetInt(brilliancePointKey, 0);
}

void GameData::SetBrilliancePoint(int value) {
    PlayerPrefs::SetInt(brilliancePointKey, value);
    Commit();
    onBrilliancePointChange.Raise();
}

void GameData::UpdateBrilliancePoint(int increasement) {
    SetBrilliancePoint(BrilliancePoint() + increasement);
}

int GameData::TryGetBrilliancePoint() {
    return PlayerPrefs::GetInt(brilliancePointKey, 0);
}

void GameData::TrySetBrilliancePoint(int pt) {
    PlayerPrefs::SetInt(brilliancePointKey, pt);
    Commit();
}

int GameData::PlayingGameCombos() const {
    return PlayerPrefs::GetInt(playingGameCombotKey, 0);
}

// Every call with a positive value adds points again, even for an unchanged combo, so call it once
// per combo step. Zero only stores the reset.
void GameData::SetPlayingGameCombos(int value) {
    PlayerPrefs::SetInt(playingGameCombotKey, value);
    const std::vector<int>& table = ConfigAccess::Values().BrillianceNumbers;
    if (value > 0 && !table.empty()) {
        // Combo lengths start at 1 and table indexes at 0. With a table of 1, 2, 4, a combo of 2
        // adds 2 and a combo of 5 is capped at the third entry and adds 4.
        const size_t index = std::min(static_cast<size_t>(value), table.size()) - 1;
        PlayerPrefs::SetInt(playingGameBrilliancePointKey,
                            PlayingGameBrilliancePoint() + table[index]);
    }
    Commit();
}

int GameData::PlayingGameBrilliancePoint() const {
    return PlayerPrefs::GetInt(playingGameBrilliancePointKey, 0);
}

void GameData::SetPlayingGameBrilliancePoint(int value) {
    PlayerPrefs::SetInt(playingGameBrilliancePointKey, value);
    Commit();
}

void GameData::UpdateBrilliancePointAfterPlayingANewLevel() {
    // The level's points must be added to the total before the lines below clear them. The combo
    // reset to 0 adds no points.
    SetBrilliancePoint(PlayingGameBrilliancePoint() + BrilliancePoint());
    SetPlayingGameCombos(0);
    SetPlayingGameBrilliancePoint(0);
}

// --- half-price hints -------------------------------------------------------------

void GameData::SetHintCostMultiply(float value) {
    // Not saved; after a restart CheckCountDown() sets it again.
    _hintCostMultiply = value;
    onHintCostMultiplyChange.Raise();
}

GUICountDown* GameData::CardActiveCountDown() {
    if (_cardActiveCountDown) return _cardActiveCountDown;
    _cardActiveCountDown = gameObject()->AddComponent<GUICountDown>();
    // The callbacks are attached once, when the component is created, and before
    // StartHalfPriceCountdown() sets it going.
    _cardActiveCountDown->UpdateAction = [this](int64_t minutes, int64_t seconds) {
        onCountDownUpdateAction.Raise(minutes, seconds);
    };
    _cardActiveCountDown->FinishCountDownAction = [this] { OnCountDownFinished(); };
    return _cardActiveCountDown;
}

void GameData::StartHalfPriceCountdown(int duration) {
    // The duration is saved so that CheckCountDown() can pass the same value again after a
    // restart.
    PlayerPrefs::SetInt(coundDownTimeKey, duration);
    SetHintCostMultiply(kHalfPriceFactor);
    CardActiveCountDown()->GetSetGo(HalfPriceCountDownKey, duration);
    Commit();
}

// Both keys go, otherwise the next launch would resume a finished period. Clearing the pointer
// makes the next period create a new component with its callbacks attached.
void GameData::OnCountDownFinished() {
    SetHintCostMultiply(1);
    DeleteKeys({HalfPriceCountDownKey, coundDownTimeKey});
    Commit();
    if (!_cardActiveCountDown) return;
    world().Destroy(_cardActiveCountDown);
    _cardActiveCountDown = nullptr;
}

void GameData::CheckCountDown() {
    // The presence of this key, not its value, marks a running period. The other key holds the
    // duration given at the start, not the time left.
    if (!PlayerPrefs::HasKey(HalfPriceCountDownKey)) return;
    StartHalfPriceCountdown(PlayerPrefs::GetInt(coundDownTimeKey, 0));
}

float GameData::priceForHint() {
    return ConfigAccess::Values().HintRequiredCoins;
}

float GameData::priceForFan() {
    return ConfigAccess::Values().WholeWordCoins;
}

float GameData::priceForShuffle() {
    return ConfigAccess::Values().ShuffleCoins;
}

// --- word lists -------------------------------------------------------------------

std::string GameData::UnMatchLevelWordString() const {
    return PlayerPrefs::GetString(unmatchLevelWordKey, "");
}

void GameData::SetUnMatchLevelWordString(std::string_view value) {
    PlayerPrefs::SetString(unmatchLevelWordKey, value);
    Commit();
}

std::string GameData::MatchLevelWordString() const {
    return PlayerPrefs::GetString(matchLevelWordKey, "");
}

void GameData::SetMatchLevelWordString(std::string_view value) {
    PlayerPrefs::SetString(matchLevelWordKey, value);
    Commit();
}

std::string GameData::BonusDictionaryWordString() const {
    return PlayerPrefs::GetString(bonusDictionaryWordKey, "");
}

void GameData::SetBonusDictionaryWordString(std::string_view value) {
    PlayerPrefs::SetString(bonusDictionaryWordKey, value);
    Commit();
}

// Nothing is escaped, so words must not contain a comma. A list holding one empty word also gives
// the empty text and therefore reads back as an empty list.
std::string GameData::arrayToString(const std::vector<std::string>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ',';
        out += list[i];
    }
    return out;
}

// "A,,B" gives three entries with an empty one in the middle.
std::vector<std::string> GameData::stringToList(std::string_view text) {
    std::vector<std::string> list;
    if (text.empty()) return list;
    const auto pieces = engine::SplitText::SplitAtMost(text, ',', kMaxSavedListEntries);
    if (!pieces) {
        engine::Log::Error("A saved word list of " +
                           std::to_string(engine::SplitText::CountPieces(text, ',')) +
                           " entries is above the limit of " +
                           std::to_string(kMaxSavedListEntries) + "; read as empty");
        // The list is still empty here, and the saved text itself is left unchanged in the store.
        return list;
    }
    // Builds separate strings, so the result does not depend on how long the caller's text lives.
    list.assign(pieces->begin(), pieces->end());
    return list;
}

// --- resets -----------------------------------------------------------------------

void GameData::ResetMatchedWord() {
    // The unmatched-word list and the found bonus words are not among these keys and survive this
    // reset.
    DeleteKeys({WordBlockColorKey, WordBlockLevelLayoutKey, WordBlockWholeWordKey,
                matchLevelWordKey, HintWordSaveKey, HintWordIndexSaveKey, FanWordSaveKey,
                LevelWordHash, WordColorSaveKey});
    // The rotation flag is written as 0 instead of being deleted.
    PlayerPrefs::SetInt(RotateSaveKey, 0);
    Commit();
    // Raised after the save, so listeners that read the store find the keys already gone.
    onMatchedWordReset.Raise();
}

// Narrower than ResetMatchedWord(): board layout, block colours, word colours and rotation stay
// saved.
void GameData::ClearSaveKey() {
    DeleteKeys(
        {HintWordSaveKey, FanWordSaveKey, LevelWordHash, HintWordIndexSaveKey, matchLevelWordKey});
    Commit();
    onSaveKeyCleared.Raise();
}

void GameData::ResetDictionaryBonus() {
    PlayerPrefs::DeleteKey(bonusDictionaryWordKey);
    Commit();
    onDictionaryBonusReset.Raise();
}

// Leaves the board layout, fan letters and level hash in place. No listener is told, so a board
// already on screen would keep its words; run it before the board restores.
void GameData::TryResetMatchedWord() {
    DeleteKeys({matchLevelWordKey, HintWordSaveKey, HintWordIndexSaveKey});
    Commit();
}

void GameData::TryResetDictionaryBonus() {
    PlayerPrefs::DeleteKey(bonusDictionaryWordKey);
    Commit();
}

// --- other ------------------------------------------------------------------------

bool GameData::isRated() const {
    // Only a stored 1 counts as rated; an absent key reads as not rated.
    return PlayerPrefs::GetInt(rateFlagKey, 0) == 1;
}

void GameData::SetIsRated(bool value) {
    PlayerPrefs::SetInt(rateFlagKey, value ? 1 : 0);
    Commit();
}

void GameData::RateCompleted() {
    SetIsRated(true);
}

int GameData::HintTimes() const {
    return PlayerPrefs::GetInt(hintTimesKey, 0);
}

void GameData::SetHintTimes(int value) {
    PlayerPrefs::SetInt(hintTimesKey, value);
    Commit();
}

void GameData::OnHintSuccess() {
    SetHintTimes(HintTimes() + 1);
}

// --- interface texts ---------------------------------------------------------------

std::shared_ptr<const InterfaceTexts> GameData::Texts() {
    // The lock covers only the copying of the pointer. The caller then shares ownership, so its
    // set stays valid after a later replacement.
    std::lock_guard lock(TextsMutex());
    return TextsSlot();
}

void GameData::PublishInterfaceTexts(const InterfaceTexts& texts) {
    // The large copy is made before taking the lock, to keep other threads waiting as briefly as
    // possible.
    auto next = std::make_shared<InterfaceTexts>(texts);
    std::lock_guard lock(TextsMutex());
    const InterfaceTexts& current = *TextsSlot();
    // Guide words in the incoming texts are overwritten by the current ones, even when those are
    // empty. They must be read before the slot is replaced, since that may free the current set.
    next->language_guide_first_word = current.language_guide_first_word;
    next->language_guide_second_word = current.language_guide_second_word;
    next->language_guide_third_word = current.language_guide_third_word;
    TextsSlot() = std::move(next);
}

void GameData::SetGuideWords(std::string first, std::string second, std::string third) {
    std::lock_guard lock(TextsMutex());
    // This copy is made under the lock, because a set published between reading and replacing the
    // slot would otherwise be lost. Changing a copy also leaves sets already handed out untouched.
    auto next = std::make_shared<InterfaceTexts>(*TextsSlot());
    next->language_guide_first_word = std::move(first);
    next->language_guide_second_word = std::move(second);
    next->language_guide_third_word = std::move(third);
    TextsSlot() = std::move(next);
}
