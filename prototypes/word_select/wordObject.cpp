/*
 * Handles a press on a word tile: a press while it is unlisted puts it in the controller's list,
 * and a later one may shorten the older line.
 */
#include "prototypes/word_select/wordObject.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "prototypes/word_select/Test.h"
#include "search_board/older/GUILinePathOld.h"

namespace word_select {

void wordObject::Awake() {
    self = transform();
}

void wordObject::OnDestroy() {
    // The list holds raw pointers, so the item must leave it before it is gone.
    if (Test* test = Test::Instance()) test->Forget(this);
}

void wordObject::OnPointerDown(engine::ui::PointerEventData&) {
    Test* test = Test::Instance();
    if (!test) return;
    if (!test->Pressed) test->Pressed = true;
    if (!test->Holds(this)) {
        didAddToList = true;
        test->words.push_back(this);
        return;
    }
    GUILinePathOld* line = GUILinePathOld::Instance();
    if (!line || line->anchorPointsList.size() < 3 || !self) return;
    const std::vector<engine::Vector3>& anchors = line->anchorPointsList;
    const auto found = std::find(anchors.begin(), anchors.end(), self->localPosition());
    if (found == anchors.end()) return;
    // True for the third anchor from the end: with 5 anchors, index 2 matches, as 2 + 3 = 5.
    if (static_cast<size_t>(found - anchors.begin()) + 3 == anchors.size())
        line->removeAnchorPoint(false);
}

}  // namespace word_select
