#pragma once
// The saved progress store: every value of the player's progress lives under a
// fixed key of the settings store (the key table below is the game's master
// list), and GameData gives the rest of the game typed properties, change
// events and resets over those keys. It also holds the hint price factor of the
// half-price period and the localised interface texts.
//
// Durability: every change of progress is written to disk at once
// (PlayerPrefs::Save), and the store is saved again when the application is
// paused or quits, so killing the process loses at most the action under way.
//
// The player-data sync (IPlayerDataSync, a world service) hears every change
// of the coin balance. The board hears the resets through two events:
//   onMatchedWordReset - ResetMatchedWord deleted the level's found words: the
//                        line palette, remembered word colours and rotation flag
//                        go too;
//   onSaveKeyCleared   - ClearSaveKey deleted the level's saved progress: the
//                        level word lists are reloaded;
//   onDictionaryBonusReset - ResetDictionaryBonus deleted the level's bonus
//                        words: the word dictionary forgets them too.
//
// The player identity and usage counters (GetDeviceId ... AddVideoadCnt) are
// defined with the identity code in state/identity/.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Event.h"
#include "state/progress/InterfaceTexts.h"
#include "toolkit/singleton/SingleInstance.h"

class GUICountDown;

class GameData : public SingleInstance<GameData> {
  public:
    // --- keys named by the store ----------------------------------------------
    static constexpr const char* LAST_DAY = "Common_LastDay";
    static constexpr const char* DAYS_CNT = "Common_Days";
    static constexpr const char* lastPlayingLevelOrderKey = "last_playing_order";
    static constexpr const char* REPORT_FULLAD_CNT_KEY = "report_fullad_cnt";
    static constexpr const char* REPORT_VIDEOAD_CNT_KEY = "report_videoad_cnt";
    static constexpr const char* KEY_DEVICE_ID = "CommonUtils_deviceId";
    static constexpr const char* GAME_OPEN_COUNT = "CommonDataManager_GameOpenCount";

    static constexpr const char* playingGameCombotKey = "playing_Game_Combo_Key";
    static constexpr const char* playingGameBrilliancePointKey =
        "playing_Game_Brilliance_Point_Key";
    static constexpr const char* HalfPriceCountDownKey = "count_down_for_half_price";
    static constexpr const char* coundDownTimeKey = "cound_down_time";
    static constexpr const char* currentUnlockLevelKey = "current_unlock_level";
    static constexpr const char* brilliancePointKey = "brilliance_point";
    static constexpr const char* playerCointKey = "player_own_coins";
    static constexpr const char* unmatchLevelWordKey = "unmatched_level_word";
    static constexpr const char* matchLevelWordKey = "matched_level_word";
    static constexpr const char* bonusDictionaryWordKey = "bonus_Dictionary_Word";
    static constexpr const char* HintWordSaveKey = "save_hint_word";
    static constexpr const char* HintWordIndexSaveKey = "hint_word_index";
    static constexpr const char* rateFlagKey = "did_rate_flag";

    // Board and word-search keys whose names the store hands out.
    static constexpr const char* FanWordSaveKey = "save_fan_word";
    static constexpr const char* LevelWordHash = "Level_Word_Hash";
    static constexpr const char* RotateSaveKey = "Rotate_State";
    static constexpr const char* WordColorSaveKey = "Word_Color_Index";
    static constexpr const char* WordBlockLevelLayoutKey = "WordBlock_CurrentLevelLayout";
    static constexpr const char* WordBlockColorKey = "WordBlock_WordColor";
    static constexpr const char* WordBlockWholeWordKey = "WordBlock_WholeWord";
    static constexpr const char* WordBlockHintWordKey = "WordBlock_HintWord";

    // --- the rest of the master key table (owner in brackets) ----------------
    static constexpr const char* playBeforeKey = "play_before";      // int 1/0, absent 1
    static constexpr const char* hintTimesKey = "player_Hint_time";  // int, absent 0
    static constexpr const char* countryCodeKey = "countryCode";     // text [identity]
    static constexpr const char* anotherDayKey = "another_day";      // day text [toolkit]
    static constexpr const char* soundSettingKey = "lumen_tile_sound_setting";     // [GameSetting]
    static constexpr const char* musicSettingKey = "lumen_tile_music_setting";     // [GameSetting]
    static constexpr const char* notificationSettingKey = "notification_setting";  // [GameSetting]
    static constexpr const char* lastPlayLanguageKey = "last_play_language";  // [BackgroundControl]
    static constexpr const char* tempPlayingBrilliancePointKey =
        "temp_Playing_BrilliancePointKey";                  // int 0 [verdict]
    static constexpr const char* newRatioKey = "newratio";  // int flag [board]
    static constexpr const char* lastxLevelLessThanParticularValueKey =
        "lastxLevelLessThanParticularValue";  // int 0 [launch popups]
    static constexpr const char* firstPlayLevel1Key = "First_Play_Level_1";  // [guides]
    static constexpr const char* firstPlayLevel2Key = "First_Play_Level_2";  // [guides]
    static constexpr const char* firstOnBonusWordRevealKey = "First_onBonusWordReveal";
    static constexpr const char* firstFinishSeriesAtChapterSelectPageKey =
        "first_FinishSeries_AtChapterSelectPage";
    static constexpr const char* screenShotIdKey = "ScreenShotID";  // int 0 [developer]
    static constexpr const char* lastShowInterstitalTimeKey = "last_Show_Interstital_Time_Key";
    static constexpr const char* lastShowInterstitalLevelKey = "last_Show_Interstital_level_Key";
    static constexpr const char* adBannerHeightKey = "adBannerHeight";  // int [ads]
    static constexpr const char* firstLaunchTimeKey = "hajimemashite";  // date [analytics]
    static constexpr const char* inviteNotificationIdKey = "key_invite_notification_id";
    static constexpr const char* inviteNotificationId2Key = "key_invite_notification_id2";
    static constexpr const char* inviteNotificationId3Key = "key_invite_notification_id3";
    static constexpr const char* inviteNotificationId5Key = "key_invite_notification_id5";
    static constexpr const char* ratedStorePageKey = "rted";  // int flag [store page]
    static constexpr const char* currentLevelLetterLayoutKey = "CurrentLevelLetterLayout";

    // --- defaults of absent keys ------------------------------------------------
    static constexpr float kDefaultCoinBalance = 200;
    static constexpr int kDefaultLevel = 1;

    // --- events -----------------------------------------------------------------
    engine::Event<> onHintCostMultiplyChange;
    engine::Event<int64_t, int64_t> onCountDownUpdateAction;  // minutes, seconds
    engine::Event<> onUnlockLevelChange;
    engine::Event<> onBrilliancePointChange;
    engine::Event<> onCoinBalanceChange;
    engine::Event<> onMatchedWordReset;
    engine::Event<> onSaveKeyCleared;
    engine::Event<> onDictionaryBonusReset;

    // --- lifecycle ----------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // --- coins ----------------------------------------------------------------------
    float CoinBalance() const;
    void SetCoinBalance(float value);
    void SpendCoin(float cost);
    void GetCoin(float increase);
    static int TryGetCoinBalance();
    static void TrySetCoinBalance(int value);

    // --- levels ---------------------------------------------------------------------
    // Values outside 1 .. number of levels are refused silently; otherwise both
    // level keys take the value and onUnlockLevelChange is raised.
    int UnlockLevel() const;
    void SetUnlockLevel(int value);
    int LastPlayingLevelOrder() const;
    void SetLastPlayingLevelOrder(int value);
    static int TryGetLastPlayingLevelOrder();
    static void TrySetLastPlayingLevelOrder(int level);
    bool NeverPlayBefore() const;
    void SetNeverPlayBefore(bool value);

    // --- brilliance points ----------------------------------------------------------
    int BrilliancePoint() const;
    void UpdateBrilliancePoint(int increasement);
    static int TryGetBrilliancePoint();
    static void TrySetBrilliancePoint(int pt);
    int PlayingGameCombos() const;
    // A combo above 0 adds the configuration's points for its length (the last
    // entry for longer combos; nothing when the table is empty).
    void SetPlayingGameCombos(int value);
    int PlayingGameBrilliancePoint() const;
    void SetPlayingGameBrilliancePoint(int value);
    void UpdateBrilliancePointAfterPlayingANewLevel();

    // --- half-price hints -------------------------------------------------------------
    float HintCostMultiply() const { return _hintCostMultiply; }
    // The half-price countdown on this object, made on first use.
    GUICountDown* CardActiveCountDown();
    void StartHalfPriceCountdown(int duration);
    // Resumes a half-price period that was running when the game closed.
    void CheckCountDown();
    // Prices of the configuration, without the hint factor (0 before it is loaded).
    static float priceForHint();
    static float priceForFan();
    static float priceForShuffle();

    // --- word lists -------------------------------------------------------------------
    std::string UnMatchLevelWordString() const;
    void SetUnMatchLevelWordString(std::string_view value);
    std::string MatchLevelWordString() const;
    void SetMatchLevelWordString(std::string_view value);
    std::string BonusDictionaryWordString() const;
    void SetBonusDictionaryWordString(std::string_view value);
    // A saved list (words of a level, colours, bonus words) never holds more
    // entries than this; a level has fewer than a hundred words.
    static constexpr size_t kMaxSavedListEntries = 1000;
    // Words joined by "," (no blanks, no trailing separator) and back; the empty
    // text is the empty list and empty pieces are kept. A text of more than
    // kMaxSavedListEntries words is counted, not split: it reads as the empty
    // list, with a logged error.
    static std::string arrayToString(const std::vector<std::string>& list);
    static std::vector<std::string> stringToList(std::string_view text);

    // --- resets (each deletes its keys in this order) --------------------------------
    // Board layout, colours, revealed word, found words, hints, fan letters and
    // level hash; then the line palette, word colours and rotation flag.
    void ResetMatchedWord();
    // Hints, fan letters, level hash, hint index and found words; then the
    // board's level word lists.
    void ClearSaveKey();
    void ResetDictionaryBonus();
    // The language-change resets: found words and hints; found bonus words.
    static void TryResetMatchedWord();
    static void TryResetDictionaryBonus();

    // --- other ------------------------------------------------------------------------
    bool isRated() const;
    void SetIsRated(bool value);
    void RateCompleted();
    int HintTimes() const;
    void SetHintTimes(int value);
    void OnHintSuccess();

    // --- player identity and usage counters (state/identity/) -------------------------
    static std::string GetDeviceId();
    static std::string GetISOCountryCode();
    std::string CountryCode() const;
    static std::string TryGetCountryCode();
    static int GetUserDays();
    static int GetGameOpenCount();
    static void AddGameOpenCount();
    static int GetFulladCnt();
    static void AddFulladCnt(int addvalue);
    static int GetVideoadCnt();
    static void AddVideoadCnt(int addvalue);

    // --- interface texts ---------------------------------------------------------------
    // The current set; never null (an empty set before the texts are loaded).
    // Safe from any thread; the set returned never changes.
    static std::shared_ptr<const InterfaceTexts> Texts();
    // Replaces the file texts with `texts` in one step. The three guide words
    // already set are kept. Safe from any thread.
    static void PublishInterfaceTexts(const InterfaceTexts& texts);
    // The tutorial boards' first three words (main thread).
    static void SetGuideWords(std::string first, std::string second, std::string third);

  private:
    void SetBrilliancePoint(int value);
    void SetHintCostMultiply(float value);
    void OnCountDownFinished();
    // Writes the store to disk so that the change survives a crash.
    static void Commit();
    static int LevelCount();
    static bool InLevelRange(int value);
    static void StoreLevel(const char* firstKey, const char* secondKey, int value);

    float _hintCostMultiply = 1;
    GUICountDown* _cardActiveCountDown = nullptr;
    engine::Connection rateConnection_ = 0;
};
