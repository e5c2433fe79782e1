#pragma once
// The target-word list of the word-search board: the level's name on a title
// band in the series colour and one entry (GamePuzzleWord, from a pool) per
// word that the grid placed, in up to three rows (more when the scene has
// them). With fewer than 50 letters the entries go in reading order, at most
// five words and 25 letters (one separator after each word) per row;
// otherwise longest first into three balanced rows, scaled down when the
// widest passes 25. The list is filled when the play view appears, right
// after the grid of the same level was laid out (search_board::HearScreens
// gives it the List order of the view-will-appear).
//
// A found word's entry turns grey (at once for words found earlier, when its
// letters land for a word found now: OnLevelWordMatch starts the letter flight
// of FlyWordController); a word found again shakes its entry.
//
// The hints live here too. A hint (the play screen's hint button on this
// board) goes to the first entry in list order that is not found, has keys
// and has no plate: it costs the hint price times the half-price factor
// (checked first; too few coins raise the hub's OnFailToHint), plates the
// entry in the word's mark colour and flies a dot to the word's first key,
// which takes the hint mark there. Hinted words that are not found are saved
// for the newest unlocked level ("save_hint_word", words joined by ",") and
// come back, without a flight, sound or charge, when the list is filled again.
//
// The level's word list is never reordered: the balanced rows sort a copy.
// A list that needs more rows than the scene holds puts the rest in the last
// row and logs a warning.
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "search_board/grid/Coordinate2D.h"
#include "state/data/WordLevel.h"
#include "toolkit/singleton/SingleInstance.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class GamePuzzleWord;
class ObjectPoolSimple;

class LetterGridLayout : public SingleInstance<LetterGridLayout> {
  public:
    static constexpr int kReadingOrderLetters = 50;
    static constexpr int kRowLetters = 25;
    static constexpr int kRowWords = 5;
    static constexpr int kBalancedRows = 3;
    static constexpr float kHintMarkerSeconds = 1.5f;
    // The category band's text reads at least this well on it.
    static constexpr float kBandContrast = 4.5f;

    WordLevel LevelData;

    // --- scene values --------------------------------------------------------------------
    engine::Transform* GroupRoot = nullptr;
    engine::ui::Text* TitleText = nullptr;
    engine::ui::Image* TitleBG = nullptr;
    std::vector<engine::Transform*> containerTransform;
    ObjectPoolSimple* objectPool = nullptr;
    // The hint dot's template path and the older cells' hint marker.
    std::string hintParticle;
    engine::Transform* hintObjectRect = nullptr;
    engine::Transform* selfTranfsorm = nullptr;

    // --- state ---------------------------------------------------------------------------
    std::vector<std::pair<std::string, GamePuzzleWord*>> LevelPuzzle_CellDictionary;
    std::unordered_map<Coordinate2D, engine::GameObject*> levelCellDic;
    std::vector<engine::GameObject*> PuzzleWordList;
    bool buttonCanReSponse = true;
    bool isFlying = false;
    bool textColorIsDeepBlue = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetSubviewLayout(const WordLevel& level);
    // The level in play, after its grid was laid out.
    void FillForLevelInPlay();
    void revealLastMatchedWord();
    void OnLevelWordMatch(const std::string& word);
    void OnMatchedWordMatchAgain(const std::string& word);
    void CheckUnexpectedMatchWord();
    void ReturnAllCell();
    GamePuzzleWord* getCellObject();
    void ResetFlyState() { isFlying = false; }
    void disableButtonOnGameComplete() { buttonCanReSponse = false; }
    void DisableButtonFor(float delay);
    void EnableButton() { buttonCanReSponse = true; }
    void HideHintObject();

    // --- hints ---------------------------------------------------------------------------
    void RandomRevealOneLetter();
    void SaveHintWordPiece();
    void FetchSavedHintWord();
    void HintOnCell(engine::Transform* t);
    void RandomRevealOneWord();
    void HintLastWord() {}

    GamePuzzleWord* EntryOf(const std::string& word) const;
    // The palette index of the word's entry plate; -1 when it has none.
    int EntryColorIndex(const std::string& word) const;
    // The row each entry was put in, in list order.
    const std::vector<int>& rowsOfEntries() const { return rowsOfEntries_; }

  private:
    void PutEntry(const std::string& word, int row);
    bool HasKeys(const std::string& word) const;

    std::vector<int> rowsOfEntries_;
};
