/*
 * Slides an object over a word's blocks in an endless tween sequence. Enabling measures the block
 * centres afresh and builds the loop from them; disabling kills it. The word must therefore be set
 * before the object is enabled, and a later change takes effect at the next enabling.
 */
#include "screens/guide/WordPointer.h"

#include <vector>

#include "board/blocks/WordBlocksLetter.h"
#include "board/blocks/WordBlocksLetterLayout.h"
#include "platform/engine/World.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace {

// The world centres of the blocks of `word`, in path order; none when the
// board does not hold it.
std::vector<engine::Vector3> BlockCentres(const std::string& word) {
    std::vector<engine::Vector3> centres;
    WordBlocksLetterLayout* board = WordBlocksLetterLayout::Existing();
    if (!board) return centres;
    for (size_t i = 0; i < board->levelWords.size(); ++i) {
        // The match is exact, including case, and the word's index in levelWords is also its key
        // in wordLayoutDic.
        if (board->levelWords[i] != word) continue;
        const auto* blocks = board->wordLayoutDic.Find(static_cast<int>(i));
        if (!blocks) break;
        for (const WordBlocksLetter* block : *blocks) {
            engine::Vector2 corners[4];
            block->transform()->GetWorldCorners(corners);
            // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (0,0) and
            // (2,4) give (1,2).
            centres.push_back({(corners[0].x + corners[2].x) * 0.5f,
                               (corners[0].y + corners[2].y) * 0.5f, 0});
        }
        break;
    }
    return centres;
}

}  // namespace

void WordPointer::OnEnable() {
    const std::vector<engine::Vector3> centres = BlockCentres(word);
    if (centres.empty()) return;
    engine::Transform* t = transform();
    t->SetPosition(centres.front());
    loop_ = engine::tw::Sequence(gameObject()->id());
    const engine::Vector3 start = centres.front();
    // Puts the finger back on the first block at the start of each lap. The object is looked up by
    // id first because the transform is held as a bare pointer, which must not be used once the
    // object is gone.
    loop_.AppendCallback([t, id = gameObject()->id(), start] {
        engine::World* w = engine::World::Current();
        if (w && w->Get(id)) t->SetPosition(start);
    });
    // Begins at 1, as the finger already stands on block 0. Three blocks make two moves, so a lap
    // lasts 2 * 0.4 + 0.5 = 1.3 s.
    for (size_t i = 1; i < centres.size(); ++i)
        loop_.Append(engine::tw::DOMove(t, centres[i], kStepSeconds));
    loop_.AppendInterval(kRestSeconds);
    loop_.SetLoops(-1);
}

// The sequence repeats without end, so it has to be stopped here.
void WordPointer::OnDisable() {
    loop_.Kill();
}
