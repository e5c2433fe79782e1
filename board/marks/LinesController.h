#pragma once
// The marks drawn over found and hinted words on both boards, and the
// word-search board's remembered word colours and rotation flag.
//
// Marks (GameLine) are pooled: GetLine takes the most recently returned one
// (or makes one from the mark template) under LinesRoot; LoseLine gives every
// mark back when the play view is about to appear, except on a completed
// level, whose marks stay on screen.
//   Creat(word)            - a newly found word of the letter-block board (the
//                            word's hint mark when it has one, else a new mark);
//   CreatOnLoad(word, i)   - a found word of a restored letter-block board;
//   Hint(word)             - a hint mark of the word-search board;
//   RevealLastMatchedWord  - the strokes of the word-search board's found words.
// A letter-block mark starts at scale 0 and grows to 1 in kGrowSeconds.
//
// Word colours ("Word_Color_Index": word,index;word,index in the order of
// recording) and the rotation flag ("Rotate_State": 1 or 0) live in the
// settings store. Colours are read and recorded only on the newest unlocked
// level; malformed entries of the saved text are skipped.
//
// Wiring: LoseLine and Complete hear the play view's will-appear and
// will-disappear (ScreenNotifications), LoseLine before the board's level start
// (GameInit), which restores a saved board and draws its marks through
// CreatOnLoad. Before the first frame, Creat takes the MarksAndLabel order of
// PickupedLetterHandler::onPickupNewLevelWord (after the board's found-word
// handler, which pushes the block the mark pops). When created the lines join
// GameData::onMatchedWordReset (palette, word colours and rotation flag reset
// with a level's found words). The word-search board's strokes and hint marks
// read its grid through IWordSearchGrid. The saved word colours are read at
// Start, or at the end of that frame when the level in play (GameInfoHolder)
// is not known yet.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectId.h"

class GameLine;
class ObjectPoolSimple;

class LinesController : public engine::Component {
  public:
    static constexpr float kGrowSeconds = 0.3f;

    static inline LinesController* _instance = nullptr;
    static LinesController* Instance() { return _instance; }

    // Recorded colour index of each found word of the word-search board, in
    // the order of recording.
    static inline std::vector<std::pair<std::string, int>> WordColor;
    static inline bool _isRotated = false;

    // --- scene values ------------------------------------------------------------------
    engine::Transform* LinesRoot = nullptr;
    // The template path of a mark (GameLine::kTemplatePath by default).
    std::string markTemplatePath;
    // The board whose found words take marks: false, the letter-block board
    // (Creat, a mark on the word's middle block); true, the word-search grid
    // (CreatOnGrid, a stroke over the word's keys).
    bool marksOnGrid = false;

    // Marks of found words now shown, and hint marks by word.
    std::vector<engine::ObjectId> LineList;
    std::vector<std::pair<std::string, engine::ObjectId>> HintLineDic;
    // Raised by a mark whose fly-away reached its target; true for the last mark.
    engine::Event<bool> OnLineMoveOver;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    GameLine* GetLine();
    void Creat(const std::string& word);
    void CreatOnLoad(const std::string& word, int index);
    // A newly found word of the word-search grid: the word's hint mark if it
    // has one, else a new mark, set up as its stroke (RevealInit).
    void CreatOnGrid(const std::string& word);
    void Hint(const std::string& word);
    void RevealLastMatchedWord();
    void LoseLine();
    void Complete() {}
    void RearrangeLetter() { SetIsRotated(!isRotated()); }

    // The marks now shown (live ones only), found-word marks first.
    std::vector<GameLine*> ShownLines() const;
    GameLine* HintLineOf(const std::string& word) const;
    ObjectPoolSimple* GLinePoor();

    // --- statics ------------------------------------------------------------------------
    static bool isRotated() { return _isRotated; }
    // Stores the flag and writes "Rotate_State" at once.
    static void SetIsRotated(bool value);
    static void WordColorClear();
    // The recorded index of a word; nullptr when none.
    static const int* FindWordColor(const std::string& word);
    // Recorded word: its index and colour; else the current index and colour.
    // A draw follows either way.
    static engine::Color GetColorNoAlpha(const std::string& word, int& Index);
    // The half-transparent colour of the word's recorded index, then a draw; an
    // unrecorded word gets the current colour (then a draw).
    static engine::Color GetColor(const std::string& word);
    static engine::Color GetColorNoAlpha(const std::string& word);
    static void AddColor(const std::string& word, int ColorIndex);
    static void LoadColor();
    // The entries of a saved "Word_Color_Index" text ("WORD,index;..."), in
    // order; entries without a valid colour index are skipped with a warning,
    // and a text of more than GameData::kMaxSavedListEntries entries reads as
    // none, with a logged error.
    static std::vector<std::pair<std::string, int>> ParseWordColors(std::string_view text);
    // True while the level in play is the newest unlocked level.
    static bool OnNewestUnlockedLevel();

  private:
    GameLine* Resolve(engine::ObjectId id) const;
    GameLine* TakeHintLine(const std::string& word);
    void Grow(GameLine* line);
    void Shelve(engine::ObjectId id);

    ObjectPoolSimple* pool_ = nullptr;
};
