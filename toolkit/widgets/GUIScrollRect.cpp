/*
 * Passes its drag events straight to the base scroll view and looks up another scroll view by tag
 * on request.
 */
#include "toolkit/widgets/GUIScrollRect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

using engine::ui::PointerEventData;
using engine::ui::ScrollRect;

ScrollRect* GUIScrollRect::ParentScrollRect() {
    // The serial is resolved on every call, so no pointer is held. A failed search stores 0 and
    // the next call searches again.
    if (m_parentScrollRect != 0) {
        if (auto* cached = world().ResolveComponent<ScrollRect>(m_parentScrollRect)) return cached;
    }
    engine::GameObject* tagged = world().FindWithTag(kParentTag);
    ScrollRect* found = tagged ? tagged->GetComponent<ScrollRect>() : nullptr;
    m_parentScrollRect = found ? found->serial() : 0;
    return found;
}

void GUIScrollRect::OnBeginDrag(PointerEventData& eventData) {
    ScrollRect::OnBeginDrag(eventData);
}

void GUIScrollRect::OnDrag(PointerEventData& eventData) {
    ScrollRect::OnDrag(eventData);
}

void GUIScrollRect::OnEndDrag(PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
}
