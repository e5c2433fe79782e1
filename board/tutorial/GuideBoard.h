#pragma once
// The first-play board and the tutorial's word-by-word gate, as operations on
// the board controller:
//   GuideLayout      - the first three level words on the fixed cells of the
//                      interface language (GuideLayoutTable), then the views;
//   EnableGuideWord  - only the blocks of tutorial word GuideIndex take
//                      gestures, drawn and hit above the tutorial overlay; then
//                      GuideIndex + 1.
//
// The board lays the tutorial out instead of generating whenever the key
// "First_Play_Level_1" is absent (UsesGuideLayout); the guide presenter
// writes it when it shows the first-play tutorial. A level that does not fit
// the fixed cells (not exactly three words, or a word whose letters differ in
// number from its cells, or cells outside the board) is refused: GuideLayout
// logs an error, leaves the board untouched and returns false, and the board
// generates as for any level, so no letter is ever kept off the board and no
// word lacks cells.
class WordBlocksLetterLayout;
class WordBlocksLetter;

namespace GuideBoard {

// True while the settings store has no "First_Play_Level_1".
bool UsesGuideLayout();

// Lays the board out on the fixed cells; false (nothing changed) when the
// level does not fit them.
bool GuideLayout(WordBlocksLetterLayout& board);

void EnableGuideWord(WordBlocksLetterLayout& board);

// The tutorial's clean-up of a found step: the blocks of `word` lose their
// own drawing layer.
void DisableGuideWordLayer(WordBlocksLetterLayout& board, int word);

// The end of a tutorial, however it ends: every block takes gestures again
// and none keeps a layer of its own, so the level plays on normally.
void ReleaseGuideWords(WordBlocksLetterLayout& board);

}  // namespace GuideBoard
