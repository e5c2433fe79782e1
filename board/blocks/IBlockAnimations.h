#pragma once
// The joints and looks of a letter block that the board's animation code
// makes: a world service (BlockAnimations::Install provides it). Without it a
// block changes state and looks plain, with no joint pieces.
//   ClearAnchor        - every joint piece of the block back to its pool;
//   ResetRect          - the pieces built anew, fading in or at once;
//   SuccessAnim        - the found-word look and its pop;
//   ShakeAnim          - the shake of a wrong pick;
//   OnSuccessAnimOver2 - the late shadows of a restored found word.
class WordBlocksLetter;

class IBlockAnimations {
  public:
    virtual ~IBlockAnimations() = default;
    virtual void ClearAnchor(WordBlocksLetter& block) = 0;
    virtual void ResetRect(WordBlocksLetter& block, bool showFadeAnim) = 0;
    virtual void SuccessAnim(WordBlocksLetter& block) = 0;
    virtual void ShakeAnim(WordBlocksLetter& block) = 0;
    virtual void OnSuccessAnimOver2(WordBlocksLetter& block) = 0;
};
