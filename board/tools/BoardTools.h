#pragma once
// The paid tools of the letter-block board, as operations on the board
// controller: the letter hint (one block of a word revealed by a flying dot;
// the last hidden block of a word completes it as if it had been found), the
// whole-word reveal (one unfound word shown in the picked-word label until it
// is found) and the developer auto-select.
//
// The board controller calls RandomRevealOneLetter and RandomRevealOneWord
// from the play screen's hint and fan buttons.
//
// Hints keep to one word until it is complete: the word that already has
// hinted blocks, then the word shown whole, then the first word not found.
// A hint never stays stuck:
//   - a candidate word with nothing left to reveal (its next block found, or
//     every block hinted) gives way to the next candidate instead of blocking
//     every later hint;
//   - a word whose blocks are all hinted but which is not found (its
//     completion was cut short, say by leaving the level) is completed by the
//     next hint, free of charge;
//   - a block whose dot is still flying counts as hinted, so a second press
//     during the flight reveals the next block rather than charging twice
//     for the same one;
//   - the hint button is switched back on however the completion ends, also
//     when it is stopped by a new level.
// The whole-word reveal searches every word once round from the word after
// the one shown last, so that it finds an unfound word before it too.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/ObjectId.h"
#include "platform/engine/Routine.h"

class WordBlocksLetter;
class WordBlocksLetterLayout;

namespace BoardTools {

// The scene values the tools use; set by the play scene. Missing rectangles
// make the dots start and end at the board.
struct Scene {
    engine::ObjectId hintRect;       // the hint button (its Selectable is switched off
                                     // while a hint completes a word)
    engine::ObjectId wholeWordRect;  // the whole-word button
    engine::ObjectId pickUpBGRect;   // the picked-word label's background
    std::string hintParticle;        // the dot template; HintParticle's by default
};
Scene& scene();

constexpr float kHintSuccedWait = 0.8f;
constexpr float kUpdateFlagWait = 0.5f;
constexpr const char* kNotFoundLog = "未找到单词";

// --- the hint's choice, on plain flags --------------------------------------------
struct BlockFlags {
    bool found = false;
    bool hinted = false;  // hinted, or its dot is on the way
};
struct HintChoice {
    enum class Kind { Reveal, Complete };
    Kind kind = Kind::Reveal;
    int word = -1;
    int letter = -1;    // the block to reveal (Reveal)
    bool last = false;  // it is the word's last hidden block (Reveal)
    bool operator==(const HintChoice&) const = default;
};
// `words[w][k]`: block k (path order) of word w. `wholeWord`: the word under
// "WordBlock_WholeWord" (-1 for none). `completing`: a word whose completion
// is under way (-1 for none); it is left alone.
std::optional<HintChoice> ChooseHintLetter(const std::vector<std::vector<BlockFlags>>& words,
                                           int wholeWord, int completing);

// --- operations ---------------------------------------------------------------------
void RandomRevealOneLetter(WordBlocksLetterLayout& board);
// First word, in index order, with a hinted block; -1 if none.
int HasAnyHintLetter(const WordBlocksLetterLayout& board);
void RevealOneLetterAction(WordBlocksLetterLayout& board, int wordIndex, WordBlocksLetter* foundWbl,
                           bool wordcompele);
// Completes a word whose last block was hinted (0.8 s later).
engine::Routine HintSucced(WordBlocksLetterLayout& board, int wordIndex);
void RandomRevealOneWord(WordBlocksLetterLayout& board);
std::vector<WordBlocksLetter*> GetWordBlocksLetters(const WordBlocksLetterLayout& board, int index);
void OnTestBtnClick(WordBlocksLetterLayout& board);
engine::Routine UpdateFlag(WordBlocksLetterLayout& board);

// True while a hint's completion of some word is waiting or running.
bool IsCompletingWord();

}  // namespace BoardTools
