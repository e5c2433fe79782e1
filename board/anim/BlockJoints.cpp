/*
 * Looks up a block's joint companion among its object's components; Of adds one when Find returns
 * null, Find never does.
 */
#include "board/anim/BlockJoints.h"

#include "board/blocks/WordBlocksLetter.h"
#include "platform/engine/GameObject.h"

BlockJoints& BlockJoints::Of(WordBlocksLetter& block) {
    if (BlockJoints* joints = Find(block)) return *joints;
    return *block.gameObject()->AddComponent<BlockJoints>();
}

BlockJoints* BlockJoints::Find(const WordBlocksLetter& block) {
    return block.gameObject()->GetComponent<BlockJoints>();
}
