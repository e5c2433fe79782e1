/*
 * Answers size queries from a chain of sources in which the first one with an answer wins. A group
 * measures its children and may query this class again for each of them, so a preferred size can
 * recurse through nested groups. Disabled components are passed over as if absent.
 */
#include "platform/ui/LayoutUtility.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"

namespace engine::ui {
namespace {

const LayoutElement* ElementOf(const Transform& t) {
    const LayoutElement* e = t.gameObject()->GetComponent<LayoutElement>();
    return e && e->enabled() ? e : nullptr;
}

const LayoutGroup* GroupOf(const Transform& t) {
    const LayoutGroup* g = t.gameObject()->GetComponent<LayoutGroup>();
    return g && g->enabled() ? g : nullptr;
}

}  // namespace

bool LayoutUtility::TakesPart(const Transform& t) {
    if (!t.isRect() || !t.gameObject()->activeSelf()) return false;
    const LayoutElement* e = ElementOf(t);
    // A disabled LayoutElement cannot exclude its object, since ElementOf returns null for it.
    return !(e && e->ignoreLayout);
}

float LayoutUtility::GetMinSize(const Transform& t, int axis) {
    if (const LayoutElement* e = ElementOf(t)) {
        const float v = axis == 0 ? e->minWidth : e->minHeight;
        // Zero counts as set, so an element can ask for no room at all.
        if (v >= 0) return v;
    }
    if (const LayoutGroup* g = GroupOf(t)) return g->MinSize(axis);
    return 0;
}

float LayoutUtility::GetPreferredSize(const Transform& t, int axis) {
    if (const LayoutElement* e = ElementOf(t)) {
        const float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
        if (v >= 0) return v;
    }
    // The group's answer is returned as it is, without the minimum applied to graphics below.
    if (const LayoutGroup* g = GroupOf(t)) return g->PreferredSize(axis);
    // The first enabled graphic decides and later ones are not consulted. The minimum acts as a
    // floor: minWidth 50 with a graphic 30 wide gives 50.
    for (const Graphic* graphic : t.gameObject()->GetComponents<Graphic>()) {
        if (!graphic->enabled()) continue;
        return std::max(GetMinSize(t, axis),
                        axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight());
    }
    return GetMinSize(t, axis);
}

float LayoutUtility::GetFlexibleSize(const Transform& t, int axis) {
    if (const LayoutElement* e = ElementOf(t)) {
        const float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (v >= 0) return v;
    }
    return 0;
}

}  // namespace engine::ui
