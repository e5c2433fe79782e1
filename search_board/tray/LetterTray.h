#pragma once
// The word-search grid on screen. Each time the play view is about to appear
// it takes the level's placements from the grid generator (LetterLayout) and
// lays out one letter key per cell (WordGestureReceiver, from a pool): first
// the keys of every placed word, in the generator's order (a cell shared by
// crossing words keeps the key of the first word through it), then one key
// per filler cell that has none. Key (x, y) sits at (s (x + 0.5), -s (y + 0.5))
// from the keys' top-left corner, s = KeySize. Then the fan letters saved for
// the level go grey again, every found word gets its stroke
// (LinesController::RevealLastMatchedWord), and the level words that have no
// keys leave the level's word lists (a word repeated in the level is kept
// once).
//
// It keeps the two lookups the board uses: the key at every grid point
// (LetterDic) and the keys of each placed word in letter order (WordLetterDic),
// and provides the world's IWordSearchGrid over them.
//
// It also carries the fan tool: up to five random filler keys in play turn
// grey and leave play, each letter flying off to the right while the wind
// (FanEffectCtrl) crosses the board; the points blown away are saved for the
// newest unlocked level ("save_fan_word": x,y;x,y) and greyed again at the
// next layout. The fan checks the coin balance against the whole-word price
// first and raises the hub's OnFailToFan when it is short. The fan button
// leaves play when no filler is left in play, and comes back with every new
// layout that has fillers in play.
//
// The play screen's notifications arrive through search_board::HearScreens:
// view-will-appear (LayoutLetterAtTray at the Layout order, EnterAnim at the
// EnterAnim order), view-will-disappear (ExitAnim), the fan button
// (RemoveRandLetter) and the guides; the tray passes the popup, guide and
// view-will-disappear notifications on to every key it makes.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "board/hub/ScreenNotifications.h"
#include "board/marks/IWordSearchGrid.h"
#include "board/marks/Point.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectId.h"
#include "toolkit/singleton/SingleInstance.h"

namespace engine::ui {
class CanvasGroup;
}
class FanEffectCtrl;
class ObjectPoolSimple;
class WordGestureReceiver;

class LetterTray : public SingleInstance<LetterTray>, public IWordSearchGrid {
  public:
    static constexpr int kFanLetters = 5;
    static constexpr const char* kFanLetterTemplatePath = "SearchBoard/FanLetter";
    static constexpr int kGuideSortingOrder = 13;

    using KeyList = std::vector<WordGestureReceiver*>;

    // The key at every grid point; the keys of each placed word.
    std::unordered_map<Point, WordGestureReceiver*> LetterDic;
    std::vector<std::pair<std::string, KeyList>> WordLetterDic;
    static inline int GuideIndex = 0;

    // --- scene values -------------------------------------------------------------------
    std::vector<engine::Transform*> letterObjectRectTransforms;
    ObjectPoolSimple* objectPool = nullptr;
    FanEffectCtrl* FanEffect = nullptr;
    engine::Transform* letterTransform = nullptr;
    engine::ui::CanvasGroup* LineCanvasGroup = nullptr;
    engine::GameObject* appear = nullptr;
    engine::GameObject* disappear = nullptr;
    // The play screen's fan button (its Button is made interactable or not).
    engine::ObjectId fanButton;

    KeyList RandLetterList;
    engine::Event<> OnLayoutCreate;
    int RandomCount = 0;
    int SaveFanCount = 0;
    std::vector<Point> FanSaveList;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The notifications passed on to the keys (set by HearScreens).
    void PassOnToKeys(const ScreenNotifications& screens) { keyScreens_ = screens; }

    void LayoutLetterAtTray();
    // The key at a point; nothing (and the point logged) when none.
    static WordGestureReceiver* GetLetter(Point point);
    WordGestureReceiver* KeyAt(Point point) const;
    const KeyList* KeysOf(const std::string& word) const;
    void ReturnAllCell();
    WordGestureReceiver* getCellObject();
    void EnterAnim();
    void ExitAnim();
    void onGuideViewPresent(const std::string& type);
    void onGuideViewDismiss(const std::string& type);
    static void GuideSetState();
    void RearrangeLetter();
    void LayoutCreated() { OnLayoutCreate.Raise(); }

    // --- fan tool -----------------------------------------------------------------------
    void RemoveRandLetter();
    void SaveFanWordPiece();
    void LoadFanSave();
    void ResetSaveFanWord();
    void SetFanButtonInteractable(bool interactable);

    // --- IWordSearchGrid ----------------------------------------------------------------
    engine::Transform* GetLetter(int x, int y) override;
    engine::Transform* FirstKeyOfWord(const std::string& word) override;
    int EntryColorIndex(const std::string& word) override;
    void MarkFirstKeyHinted(const std::string& word, int colorIndex) override;
    float KeySize() override;
    std::optional<PutWay> FindBackWay(const std::string& word) override;

  private:
    WordGestureReceiver* MakeKey(const std::string& letter, bool filler, Point at, float size,
                                 float turn);
    void WireKey(WordGestureReceiver* key);
    void FlyFanLetter(WordGestureReceiver* key);
    void LiftForGuide(bool lifted);

    ScreenNotifications keyScreens_;
    float keyTurn_ = 0;
};
