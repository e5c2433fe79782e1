#pragma once
// What the marks need of the word-search board, which lives in a layer above
// this one and fills these hooks when its objects are created (an empty hook
// reads as "nothing there"):
//   GetLetter(x, y)         - LetterTray.GetLetter: the rectangle of the key at
//                             grid point (x, y), or nullptr.
//   FirstKeyOfWord(word)    - the rectangle of the key of the word's first letter
//                             (WordLetterDic), or nullptr.
//   EntryColorIndex(word)   - the palette index (ColorIndex) of the word's entry
//                             in the target-word list; -1 when it has none.
//   MarkFirstKeyHinted(word, colorIndex) - the first key takes HintColorIndex =
//                             colorIndex and turns its letter white.
//   KeySize()               - the edge of one key (LetterLayout.KeySize).
//   FindBackWay(word)       - the word's placement in LetterLayout.BackWays.
// Key rectangles are read by their anchored positions, so the keys and the
// marks' root (LinesController::LinesRoot) must share one frame of reference.
// A world's teardown empties them.
#include <functional>
#include <optional>
#include <string>

#include "board/marks/PutWay.h"

namespace engine {
class Transform;
}

struct WordSearchHooks {
    static inline std::function<engine::Transform*(int x, int y)> GetLetter;
    static inline std::function<engine::Transform*(const std::string& word)> FirstKeyOfWord;
    static inline std::function<int(const std::string& word)> EntryColorIndex;
    static inline std::function<void(const std::string& word, int colorIndex)> MarkFirstKeyHinted;
    static inline std::function<float()> KeySize;
    static inline std::function<std::optional<PutWay>(const std::string& word)> FindBackWay;

    static void Reset();
    // Registers the teardown reset (idempotent).
    static void EnsureResetRegistered();
};
