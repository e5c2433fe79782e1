#pragma once
// The joint pieces now on one letter block and its success particles: a
// companion component on the block's object, made on first use. The pieces
// are the board's pooled objects, parented to the block; they live from one
// ResetRect to the next ClearAnchor.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace engine::ui {
class ParticleEmitter;
}
class Anchor;
class SucceedObj;
class SucceedObj2;
class WordBlocksLetter;

class BlockJoints : public engine::Component {
  public:
    static constexpr int kHighlightOrder = 6;

    std::vector<Anchor*> anchorList;
    std::vector<SucceedObj*> SuccedObjList;
    std::vector<SucceedObj2*> SuccedObjList2;
    // The corner codes of the corner pieces, in the order they were placed.
    std::vector<int> anchorType;
    // Sorting order of the block's highlight layer: 0 under a same-word block
    // above it, 6 otherwise.
    int highlightSortingOrder = kHighlightOrder;
    engine::ui::ParticleEmitter* rightParticle = nullptr;

    // The block's companion, made when it has none.
    static BlockJoints& Of(WordBlocksLetter& block);
    // The block's companion; null when none was made.
    static BlockJoints* Find(const WordBlocksLetter& block);
};
