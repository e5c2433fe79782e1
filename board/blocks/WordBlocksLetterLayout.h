#pragma once
// The controller of the letter-block board: level start (restore the saved
// board or generate and save a new one), the block views, their drawing
// order, the 17 colour slots, the found-word handler, the wrong-path repair,
// the shuffle and the saved board.
//
// One object, found or made on first use (SingletonMono), kept across scene
// loads. Its found-word handler OnLevelWordMatch takes the Board order of
// PickupedLetterHandler::onPickupNewLevelWord, so it runs before every other
// listener of a newly found level word.
//
// The play screen's appearance and tool buttons reach it from the screens
// (ScreenNotifications): GameInit, then EnterAnim, as the view appears;
// ExitAnim as it leaves; OnShuffleBtnClick, RandomRevealOneLetter and
// RandomRevealOneWord for the shuffle, hint and fan buttons. A restored
// board's found words get their marks from LinesController::CreatOnLoad; a
// paid shuffle is charged by the coin rules (PlayerCoinManager).
//
// selectNewLetter: a block joined or left the drag path; every picked block
// recolours itself along the path (SelectNewLetter raises it).
//
// Faults handled here: a saved board that does not parse, or that does not
// fit the level (its words, their letters, side-by-side blocks, the found
// words on record), is regenerated; a regenerated board clears every saved
// key of the old one, except the paid whole-word reveal when the old board
// was one of the same level; a level the generator cannot lay out is logged as an
// error and leaves an empty board, and the game goes on; with no level in
// play the level start only clears the board.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/blocks/GradientColor.h"
#include "board/blocks/SavedBoardText.h"
#include "board/blocks/WordLayoutDic.h"
#include "board/layout/BlockLayoutGenerator.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectId.h"
#include "platform/engine/Routine.h"
#include "toolkit/singleton/SingletonMono.h"

namespace engine::ui {
class Text;
}
class LetterMap;
class LetterVertex;
class ObjectPoolSimple;
class WordBlocksLetter;

class WordBlocksLetterLayout : public Cross::Utils::SingletonMono<WordBlocksLetterLayout> {
  public:
    static constexpr float kReferenceLetterSize = 130.0f;
    static constexpr int kColorSlots = 17;
    static constexpr float kWordAnimSeconds = 0.5f;
    static constexpr float kShuffleLockSeconds = 1.0f;
    static constexpr float kPanelOffsetY = 665.0f;

    // The slot table: begin and end colour per slot (0..255).
    static const std::array<std::array<std::array<int, 3>, 2>, kColorSlots> letterColorGroup;

    static inline int curHeight = 0;
    static inline int curWidth = 0;
    static inline float letterSize = kReferenceLetterSize;
    // The blocks of the current drag path; the back is the last block.
    static inline std::vector<WordBlocksLetter*> selectedLetters;
    static inline int colorIndex = 0;
    static inline std::vector<GradientColor> letterColorList;
    static constexpr engine::Color emptyColor{1, 1, 1, 0};

    // The board object when one exists; never makes one.
    static WordBlocksLetterLayout* Existing();

    engine::Event<> selectNewLetter;
    void SelectNewLetter() { selectNewLetter.Raise(); }

    // --- scene values ----------------------------------------------------------
    engine::Transform* letterParent = nullptr;
    engine::ui::Text* levelTextTitle = nullptr;
    ObjectPoolSimple* objectPool = nullptr;
    ObjectPoolSimple* SucceedObjectPool = nullptr;
    ObjectPoolSimple* SucceedObject2Pool = nullptr;
    ObjectPoolSimple* anchorObjPool = nullptr;
    engine::GameObject* appear = nullptr;
    engine::GameObject* disappear = nullptr;
    // Used by the hints and the picked-word label.
    engine::GameObject* hintParticle = nullptr;
    engine::Transform* hintRect = nullptr;
    engine::Transform* wholeWordRect = nullptr;
    engine::Transform* pickUpBGRect = nullptr;

    // --- board state ---------------------------------------------------------------
    WordLayoutDic wordLayoutDic;
    std::map<int, int> wordColorDic;
    // Ids of the middle blocks of found words, for the found-word marks to pop.
    std::vector<engine::ObjectId> lineRectStack;
    std::vector<int> otherWordIndex;
    bool isShuffleAnimPlaying = false;
    bool wordAnimPlay = false;
    int revealIndex = -1;
    bool isWholeWordShow = false;
    int GuideIndex = 0;
    std::vector<std::string> levelWords;
    BlockLayoutGenerator generator;

    void Init() override;
    void Start() override;
    void OnDestroy() override;

    // --- level start and views ------------------------------------------------------
    void GameInit();
    void SetLetterPanelPos();
    void LayoutAction();
    void SortWordLayoutDic();
    WordBlocksLetter* GetCellObject();
    void ReturnAllCell();
    void AfterAnim();
    void EnterAnim();
    void ExitAnim();
    void DestroyAllChild();

    // --- colour slots -------------------------------------------------------------------
    static void AddColorIndex();
    // The slot of the word just found: the one before colorIndex in the cycle.
    static int FoundWordSlot();
    static GradientColor GetGradientColorByIndex(int i);
    static engine::Color GetCurrentColor();
    static engine::Color GetLetterCorlorByIndex(int i);
    static engine::Color GetWordLoadCorlor(int word);

    // --- found words, wrong paths and shuffle ------------------------------------------
    void OnLevelWordMatch(const std::string& word);
    bool CheckoutPickupedWord(const std::vector<WordBlocksLetter*>& picked,
                              std::vector<int>& otherIndex, const std::string& word, int& index);
    void DoWhenWrong(int index);
    engine::Routine AfterSuccedAnim();
    void OnShuffleBtnClick();
    void Shuffle();
    void CalculateLayoutPos(LetterMap& map);
    void ShuffleAnim();
    engine::Routine UpdateShufflePlayFlag();

    // --- saved board ------------------------------------------------------------------------
    void SaveLayout();
    void SaveWordColor(int index);
    void SaveRevalWord();
    bool LoadLayout();
    bool LoadWordCorlor();
    void LoadLayoutAction(LetterVertex& cell, const SavedBlock& field);
    void CreatePoint();
    void SetLetterRect();
    void LoadRevalWholeWord();

    // --- hints and whole-word reveal (their part attaches here) ----------------------------
    void RandomRevealOneLetter();
    void RandomRevealOneWord();
    // The word shown whole by the reveal; "" when none.
    std::string GetRevealWord() const;

    // Where a block of (row, column) sits on the panel.
    static engine::Vector2 BlockPosition(int row, int column);

  private:
    void EnsureMatchHandler();
    void EnsurePool();
    void PlaceBlock(WordBlocksLetter& block, LetterVertex& cell);
    // `sameLevel`: the old board was one of this level (damaged, or dropped
    // by the one-time layout change), so the word revealed whole stays.
    void Regenerate(bool sameLevel);
    bool FoundWordsMatchRecord() const;
    void ClearStaleSavedBoard(bool sameLevel);

    uint64_t matchHandlerSerial_ = 0;
};
