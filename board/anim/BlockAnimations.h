#pragma once
// The joints and looks of the letter blocks of found words, which the blocks
// reach as the world's IBlockAnimations:
//   ClearAnchor        - every piece of the block back to its pool;
//   ResetRect          - the pieces built anew by the joint rules (JointRules),
//                        fading in or at once, then the shadow passes; the
//                        neighbour pass 0.02 s later tells the two blocks of
//                        each turn about its corner piece;
//   SuccessAnim        - particles, joints at once, shadows hidden, a pop of
//                        the scale (1.08 in 0.3 s, back to 1 in 0.2 s) while the
//                        shadows fade back;
//   ShakeAnim          - 0.8 s shake, never over a shake or a shuffle move;
//   OnSuccessAnimOver2 - the bridges' down shadows fade in 0.5 s later (restore).
// Pieces are drawn over the block's shadow and under its background.
// Install registers the piece templates and provides the service to a world;
// the board installs them in its world at its creation.
#include <cstdint>  // Routine.h uses uint64_t without including it

#include "platform/engine/Routine.h"

class WordBlocksLetter;
namespace engine {
class World;
}

namespace BlockAnimations {

constexpr float kNeighbourDelay = 0.02f;
constexpr float kPopScale = 1.08f;
constexpr float kPopSeconds = 0.3f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kShakeSeconds = 0.8f;

void Install(engine::World& world);

void ClearAnchor(WordBlocksLetter& block);
void ResetRect(WordBlocksLetter& block, bool showFadeAnim);
void SuccessAnim(WordBlocksLetter& block);
void ShakeAnim(WordBlocksLetter& block);
void OnSuccessAnimPlay(WordBlocksLetter& block);
void OnSuccessAnimOver(WordBlocksLetter& block);
void OnSuccessAnimOver2(WordBlocksLetter& block);
void ResetShadowByOther(WordBlocksLetter& block, int anchorType, int pos);

}  // namespace BlockAnimations
