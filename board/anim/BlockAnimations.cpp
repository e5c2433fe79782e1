/*
 * Dresses the blocks of a word with pooled joining pieces and plays the success and shake
 * animations. ResetRect hands back the block's old pieces, asks JointRules for a plan, takes new
 * pieces for it and records them in the block's BlockJoints, from which ClearAnchor later returns
 * them. SuccessAnim runs ResetRect again, hides the shadows, pops the block and fades the shadows
 * back while it settles. Work that outlasts a call is a coroutine on the block or a tween whose
 * callback finds the block again by object id.
 */
#include "board/anim/BlockAnimations.h"

#include <algorithm>

#include "board/anim/Anchor.h"
#include "board/anim/BlockJoints.h"
#include "board/anim/JointPieces.h"
#include "board/anim/SucceedObj.h"
#include "board/anim/SucceedObj2.h"
#include "board/blocks/IBlockAnimations.h"
#include "board/blocks/WordBlocksLetter.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/layout/LetterGraph.h"
#include "board/marks/JointRules.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleEmitter.h"
#include "platform/ui/UiTweens.h"

namespace BlockAnimations {

namespace {

WordBlocksLetterLayout* Board() {
    return WordBlocksLetterLayout::Existing();
}

engine::Color BlockColor(const WordBlocksLetter& block) {
    return block.backgroundColor();
}

// Parents a pooled piece under the block at scale 1 and local position 0,
// drawn over the block's shadow and under its background and letter: the
// pieces fill the gaps around the background and never cover the letter.
void Attach(engine::Component* piece, WordBlocksLetter& block) {
    engine::Transform* t = piece->transform();
    t->SetParent(block.transform(), false);
    t->SetLocalScale(engine::Vector3::one());
    t->SetLocalPosition({0, 0, 0});
    const engine::Transform* under = block.shadowBG ? block.shadowBG->transform() : nullptr;
    // The shadow's index counts only if it is a direct child of the block; otherwise the piece
    // goes to the very back. With the shadow at index 2 the piece lands at 3, and a piece attached
    // later takes 3 in turn, below the earlier one.
    t->SetSiblingIndex(under && under->parent() == block.transform() ? under->GetSiblingIndex() + 1
                                                                     : 0);
}

// A null piece from the pool is skipped, leaving that side bare. Recording the piece in the list
// matters: ClearAnchor returns only what it finds there. `posList` holds all bridge sides of the
// block, so that a bridge can take the others into account.
void InitSucceedObj(WordBlocksLetterLayout& board, WordBlocksLetter& block, BlockJoints& joints,
                    int pos, bool showFadeAnim, const std::vector<int>& posList) {
    SucceedObj* piece = JointPieces::GetSucceedObject(board);
    if (!piece) return;
    Attach(piece, block);
    joints.SuccedObjList.push_back(piece);
    piece->SetSucceedObjState(pos, BlockColor(block), showFadeAnim, posList);
}

void InitAnchor(WordBlocksLetterLayout& board, WordBlocksLetter& block, BlockJoints& joints,
                int anchorType, bool showFadeAnim) {
    Anchor* piece = JointPieces::GetAnchor(board);
    if (!piece) return;
    Attach(piece, block);
    joints.anchorList.push_back(piece);
    piece->SetAnchorState(anchorType, BlockColor(block), block.curLetterOffset, showFadeAnim);
}

void InitSucceedObj2(WordBlocksLetterLayout& board, WordBlocksLetter& block, BlockJoints& joints,
                     int pos, bool showFadeAnim) {
    SucceedObj2* piece = JointPieces::GetSucceedObject2(board);
    if (!piece) return;
    Attach(piece, block);
    joints.SuccedObjList2.push_back(piece);
    piece->SetSucceedObjState2(pos, BlockColor(block), showFadeAnim);
}

// The neighbour pass of one corner piece: the two same-word blocks of the
// turn hear of it, as the board stands when the pass runs.
engine::Routine GetNeighbor(WordBlocksLetter& block, int anchorType) {
    co_await engine::WaitForSeconds(kNeighbourDelay);
    const std::optional<std::array<JointRules::Neighbour, 2>> pair =
        JointRules::GetNeighbor(anchorType);
    const LetterVertex* self = block.myLetterVertex;
    if (!pair || !self) co_return;
    for (const JointRules::Neighbour& n : *pair) {
        const int row = self->heightIndex + n.dRow;
        const int column = self->widthIndex + n.dColumn;
        // A turn at the rim can point outside the map, where At must not be asked.
        if (!LetterMap::Contains(row, column)) continue;
        WordBlocksLetter* other = LetterGraph::letterMap.At(row, column).myWordBlockLetter;
        if (other) ResetShadowByOther(*other, anchorType, n.pos);
    }
}

// Made on first use and kept in the block's joints, so later successes replay the same emitter. It
// neither loops nor starts by itself; SuccessRoutine sets its radius and rate for the current
// scale before each Play.
engine::ui::ParticleEmitter* RightParticle(WordBlocksLetter& block, BlockJoints& joints) {
    if (joints.rightParticle) return joints.rightParticle;
    engine::GameObject* object = block.world().CreateUIObject("RightParticle", block.transform());
    auto* emitter = object->AddComponent<engine::ui::ParticleEmitter>();
    emitter->loop = false;
    emitter->playOnAwake = false;
    emitter->duration = 0.3f;
    emitter->startLifetime = 0.5f;
    emitter->startSpeed = 140;
    emitter->startSize = 10;
    joints.rightParticle = emitter;
    return emitter;
}

void FadeShadowBack(engine::ui::Image* shadow) {
    if (!shadow) return;
    engine::tw::Kill(shadow->gameObject()->id());
    engine::tw::DOColor(shadow, SucceedObj::kShadowColor, SucceedObj::kShadowFadeSeconds);
}

engine::Routine SuccessRoutine(WordBlocksLetter& block) {
    co_await engine::NextFrame();
    const float s = SucceedObj::Scale();
    BlockJoints& joints = BlockJoints::Of(block);
    engine::ui::ParticleEmitter* particles = RightParticle(block, joints);
    particles->shapeRadius = 0.6f * s * WordBlocksLetterLayout::kReferenceLetterSize * 0.5f;
    particles->rateOverTime = 30 * s;
    particles->Play();
    // The pieces are rebuilt at full colour before the shadows are hidden, because
    // OnSuccessAnimPlay reaches only pieces already in the lists; in the other order the new ones
    // would keep their shadows during the pop.
    ResetRect(block, false);
    OnSuccessAnimPlay(block);
    engine::Transform* rect = block.myRect ? block.myRect : block.transform();
    const engine::ObjectId id = block.gameObject()->id();
    engine::tw::DOScale(rect, kPopScale, kPopSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([rect, id] {
            // The block may be gone when the tween calls back, so the id is looked up again in the
            // current world, and nothing happens if the world, the object or its component is
            // missing.
            const auto over = [id] {
                engine::World* world = engine::World::Current();
                engine::GameObject* object = world ? world->Get(id) : nullptr;
                if (auto* live = object ? object->GetComponent<WordBlocksLetter>() : nullptr) {
                    OnSuccessAnimOver(*live);
                }
            };
            // As the update handler too, `over` restarts the shadow fades at each step of the
            // settling, so the shadows start to return before the block is back at scale 1. The
            // call on completion starts the last fade, which then runs undisturbed.
            engine::tw::DOScale(rect, 1.0f, kSettleSeconds).OnUpdate(over).OnComplete(over);
        });
}

// Lets the board reach the free functions of this namespace through an interface. The
// BlockAnimations:: prefix is required: without it, each method would find its own name first and
// call itself without end.
class BlockAnimationsService : public IBlockAnimations {
  public:
    void ClearAnchor(WordBlocksLetter& block) override { BlockAnimations::ClearAnchor(block); }
    void ResetRect(WordBlocksLetter& block, bool showFadeAnim) override {
        BlockAnimations::ResetRect(block, showFadeAnim);
    }
    void SuccessAnim(WordBlocksLetter& block) override { BlockAnimations::SuccessAnim(block); }
    void ShakeAnim(WordBlocksLetter& block) override { BlockAnimations::ShakeAnim(block); }
    void OnSuccessAnimOver2(WordBlocksLetter& block) override {
        BlockAnimations::OnSuccessAnimOver2(block);
    }
};

}  // namespace

// Templates are registered before the service is provided, so that nobody can ask for pieces
// through it before the pools know how to make them. The world is handed a bare pointer, which the
// static object keeps valid.
void Install(engine::World& world) {
    JointPieces::RegisterTemplates();
    // Stateless: one object serves every world.
    static BlockAnimationsService service;
    world.Provide<IBlockAnimations>(&service);
}

// Uses Find rather than Of, so a block that never had pieces does not gain a BlockJoints here.
// Without a board there is no pool to return to, but the lists are emptied all the same, so no
// pointer to an old piece stays behind.
void ClearAnchor(WordBlocksLetter& block) {
    BlockJoints* joints = BlockJoints::Find(block);
    if (!joints) return;
    WordBlocksLetterLayout* board = Board();
    if (board) {
        for (Anchor* piece : joints->anchorList)
            JointPieces::ReturnAnchor(*board, piece);
        for (SucceedObj* piece : joints->SuccedObjList)
            JointPieces::ReturnSucceedObj(*board, piece);
        for (SucceedObj2* piece : joints->SuccedObjList2) {
            JointPieces::ReturnSucceedObj2(*board, piece);
        }
    }
    joints->anchorList.clear();
    joints->SuccedObjList.clear();
    joints->SuccedObjList2.clear();
    joints->highlightSortingOrder = BlockJoints::kHighlightOrder;
}

// Clearing comes first, so repeated calls do not stack pieces, and a block without a board or a
// vertex ends up bare. JointRules makes the decisions from the letter map; the rest of the
// function only carries out its plan.
void ResetRect(WordBlocksLetter& block, bool showFadeAnim) {
    ClearAnchor(block);
    WordBlocksLetterLayout* board = Board();
    const LetterVertex* self = block.myLetterVertex;
    if (!board || !self) return;
    const JointRules::Plan plan = JointRules::ResetRectPlan(
        *self, block.isRightWord, LetterGraph::letterMap, WordBlocksLetterLayout::curHeight,
        WordBlocksLetterLayout::curWidth);
    BlockJoints& joints = BlockJoints::Of(block);
    for (int side : plan.bridges) {
        InitSucceedObj(*board, block, joints, side, showFadeAnim, plan.bridges);
    }
    // Must follow ClearAnchor, which puts the default order back.
    joints.highlightSortingOrder = plan.highlightSortingOrder;
    joints.anchorType.clear();
    // With no anchor codes in the plan the list stays empty, and the shadow and neighbour loops
    // below do nothing.
    if (plan.anchorType) {
        joints.anchorType = *plan.anchorType;
        for (int code : joints.anchorType)
            InitAnchor(*board, block, joints, code, showFadeAnim);
    }
    for (int code : plan.fillers)
        InitSucceedObj2(*board, block, joints, code, showFadeAnim);
    // An unset isAnchor means the plan has no say: the block keeps its old flag and its place
    // among its siblings.
    if (!plan.isAnchor) return;
    block.isAnchor = *plan.isAnchor;
    // The last sibling is drawn on top, so the corner pieces, being children of this block, are
    // not covered by neighbouring blocks.
    if (block.isAnchor) block.transform()->SetAsLastSibling();
    if (!plan.resetShadows) return;
    // Every corner code is told to every bridge: two codes and three bridges make six calls. The
    // bridges must therefore all exist by now.
    for (int code : joints.anchorType) {
        for (SucceedObj* bridge : joints.SuccedObjList)
            bridge->ResetShadow(code);
    }
    for (int code : joints.anchorType)
        block.StartCoroutine(GetNeighbor(block, code));
}

// Called for a neighbour's corner, not the block's own. Only bridges react; corner pieces and
// fillers stay as they are.
void ResetShadowByOther(WordBlocksLetter& block, int anchorType, int pos) {
    BlockJoints* joints = BlockJoints::Find(block);
    if (!joints) return;
    for (SucceedObj* bridge : joints->SuccedObjList)
        bridge->ResetShadowByOther(anchorType, pos);
}

// Returns at once; nothing is seen until the routine resumes on the next frame.
void SuccessAnim(WordBlocksLetter& block) {
    block.StartCoroutine(SuccessRoutine(block));
}

void ShakeAnim(WordBlocksLetter& block) {
    // A shake begun during another shake or a shuffle would start from a displaced position, so
    // the request is dropped, not queued.
    if (block.isShakeAnimPlay || block.isShuffleAnimPlay) return;
    block.isShakeAnimPlay = true;
    const engine::ObjectId id = block.gameObject()->id();
    engine::tw::DOShakePosition(block.transform(), kShakeSeconds, {8, 8, 0}, 10, 90, false, true)
        .OnComplete([id] {
            engine::World* world = engine::World::Current();
            engine::GameObject* object = world ? world->Get(id) : nullptr;
            if (auto* live = object ? object->GetComponent<WordBlocksLetter>() : nullptr) {
                live->isShakeAnimPlay = false;
            }
        });
}

// Kills the shadow's tween first, or a fade still running from an earlier success would paint the
// shadow back in. The block's own shadow is cleared even when it has no joints.
void OnSuccessAnimPlay(WordBlocksLetter& block) {
    if (block.shadowBG) {
        engine::tw::Kill(block.shadowBG->gameObject()->id());
        block.shadowBG->color = WordBlocksLetterLayout::emptyColor;
    }
    BlockJoints* joints = BlockJoints::Find(block);
    if (!joints) return;
    for (SucceedObj* bridge : joints->SuccedObjList)
        bridge->OnSuccessAnimPlay();
    for (Anchor* corner : joints->anchorList)
        corner->OnSuccessAnimPlay();
}

// Undoes OnSuccessAnimPlay by fading, not at once. It runs many times during one settling, which
// works because each fade kills the one before it on the same shadow.
void OnSuccessAnimOver(WordBlocksLetter& block) {
    FadeShadowBack(block.shadowBG);
    BlockJoints* joints = BlockJoints::Find(block);
    if (!joints) return;
    for (SucceedObj* bridge : joints->SuccedObjList)
        bridge->OnSuccessAnimOver();
    for (Anchor* corner : joints->anchorList)
        corner->OnSuccessAnimOver();
}

// Unlike OnSuccessAnimOver, this touches neither the block's own shadow nor the corner pieces, and
// the success routine here does not call it; it is reached through the service.
void OnSuccessAnimOver2(WordBlocksLetter& block) {
    BlockJoints* joints = BlockJoints::Find(block);
    if (!joints) return;
    for (SucceedObj* bridge : joints->SuccedObjList)
        bridge->OnSuccessAnimOver2();
}

}  // namespace BlockAnimations
