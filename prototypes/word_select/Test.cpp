/*
 * Turns pointer input into edits of the drag curve and keeps the list of selected items matched to
 * it. Update passes a press, a drag and a release to the curve; the curve answers through two
 * callbacks set in Start, which trim or empty `words`. Items push themselves into that list
 * through the static instance, so Awake has to run before a press reaches them.
 */
#include "prototypes/word_select/Test.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransformUtility.h"
#include "prototypes/word_select/wordObject.h"
#include "toolkit/curves/GUIBezierPath.h"

namespace word_select {
namespace {

// Registers a reset that nulls the static pointer, because it outlives a scene's components.
const bool kResetRegistered =
    engine::ResetRegistry::Add("word_select:Test", [] { Test::mIns = nullptr; });

}  // namespace

void Test::Awake() {
    (void)kResetRegistered;
    mIns = this;
}

void Test::Start() {
    GUIBezierPath* path = Curve();
    if (!path) {
        engine::Log::Error("word selection: no curve in the scene");
        return;
    }
    path->removeAnchorPointAction = [this](int idx) { removeWord(idx); };
    path->cleanAllAnchotPointAction = [this] { cleanWords(); };
}

void Test::OnDestroy() {
    // The callbacks capture this, so they are detached first; otherwise the curve could call into
    // a destroyed controller.
    removeEvents();
    for (wordObject* item : words)
        item->didAddToList = false;
    words.clear();
    // A newer controller may have published itself in Awake, and its pointer must survive this
    // one's end.
    if (mIns == this) mIns = nullptr;
}

GUIBezierPath* Test::Curve() {
    return GUIBezierPath::Instance();
}

bool Test::PointerInTarget(engine::Vector3& point) const {
    if (!targetRect) return false;
    using engine::ui::RectTransformUtility;
    engine::Vector2 local;
    const engine::Vector2 screen = RectTransformUtility::WindowToScreen(engine::Input::mousePosition());
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*targetRect, screen, local))
        return false;
    point = {local.x, local.y, 1};
    return true;
}

void Test::Update() {
    GUIBezierPath* path = Curve();
    engine::Vector3 point;
    if (engine::Input::GetMouseButtonDown()) {
        Pressed = true;
        if (path && PointerInTarget(point)) path->addAnchorPoint(point, true);
    } else if (engine::Input::GetMouseButton()) {
        if (path && PointerInTarget(point)) path->updateLastAnchorPoint(point);
    }
    // A separate test, so a press and release seen in one frame still clear the curve.
    if (engine::Input::GetMouseButtonUp()) {
        Pressed = false;
        if (path) path->cleanAllAnchorPoints();
    }
}

void Test::removeWord(int idx) {
    // The curve reports an anchor index, and the curve holds the pointer's
    // anchor as well as the items' ones: the index need not name an item.
    if (idx < 0 || idx >= static_cast<int>(words.size())) return;
    // The flag is reset before the erase, after which the index names the item's successor.
    words[static_cast<size_t>(idx)]->didAddToList = false;
    words.erase(words.begin() + idx);
}

void Test::cleanWords() {
    for (wordObject* item : words)
        item->didAddToList = false;
    words.clear();
}

void Test::removeEvents() {
    GUIBezierPath* path = Curve();
    if (!path) return;
    path->removeAnchorPointAction = nullptr;
    path->cleanAllAnchotPointAction = nullptr;
}

bool Test::Holds(const wordObject* item) const {
    return std::find(words.begin(), words.end(), item) != words.end();
}

void Test::Forget(const wordObject* item) {
    std::erase(words, item);
}

}  // namespace word_select
