/*
 * Lays out a tree in two passes, sizes first and placement second, so that groups arrange children
 * whose fitters have already run. Both passes skip an inactive object together with everything
 * below it. RebuildAll finishes both passes on one root before it starts the next.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/engine/World.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"

namespace engine::ui {
namespace {

template <class T>
T* Enabled(GameObject* o) {
    T* c = o->GetComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

void FitSizes(Transform* t) {
    GameObject* o = t->gameObject();
    if (!o->activeSelf()) return;
    const auto children = t->children();
    for (Transform* child : children)
        FitSizes(child);
    // Applied after the recursion, so a fitter measures descendants that have already been fitted.
    if (auto* fitter = Enabled<ContentSizeFitter>(o)) fitter->Apply();
}

void ArrangeGroups(Transform* t) {
    GameObject* o = t->gameObject();
    if (!o->activeSelf()) return;
    // The aspect fitter goes before Arrange so that the group works with the rect it leaves, and
    // the recursion comes last because children's own groups depend on the sizes set here.
    if (auto* aspect = Enabled<AspectRatioFitter>(o)) aspect->Apply();
    if (auto* group = Enabled<LayoutGroup>(o)) group->Arrange();
    const auto children = t->children();
    for (Transform* child : children)
        ArrangeGroups(child);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(Transform* root) {
    if (!root) return;
    FitSizes(root);
    ArrangeGroups(root);
}

void LayoutRebuilder::RebuildAll(World& world) {
    for (GameObject* root : world.Roots())
        ForceRebuildLayoutImmediate(root->transform());
}

}  // namespace engine::ui
