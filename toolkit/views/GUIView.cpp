/*
 * Creates popup views from templates under a parent, optionally scales them in, and later hides,
 * shrinks or destroys them. The path and bundle entry points meet in Present, which can show a
 * live view again by its key instead of making another; the entry point taking an object goes
 * straight to MakeUnder and is not recorded. The shared subviews map holds object ids rather than
 * pointers, and LiveView resolves them, so an entry whose id no longer resolves counts as absent.
 */
#include "toolkit/views/GUIView.h"

#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/World.h"
#include "platform/text/Format.h"
#include "platform/tween/TransformTweens.h"
#include "toolkit/views/GUIObject.h"

using engine::GameObject;
using engine::Vector3;
using engine::World;

namespace GUI::View {

namespace {

constexpr const char* kMissingParent = "targetTransformParent is null.";
constexpr const char* kMissingView = "TargetView must not be null.";

}  // namespace

// Stale entries may remain here until AddSubview replaces them or the map is cleared, so look
// views up through LiveView rather than by key presence.
std::map<std::string, engine::ObjectId> GUIView::subviews;

void GUIView::RegisterReset() {
    // The local static makes the registration happen once, on the first call, however often
    // Present and AddSubview come through here.
    static const bool registered =
        engine::ResetRegistry::Add("GUIView::subviews", [] { subviews.clear(); });
    (void)registered;
}

GameObject* GUIView::LiveView(const std::string& key) {
    auto it = subviews.find(key);
    if (it == subviews.end()) return nullptr;
    World* world = World::Current();
    return world ? world->Get(it->second) : nullptr;
}

GameObject* GUIView::PresentPopoverViewFormPath(const std::string& targetTransformParent,
                                                const std::string& objectPath, Vector3 localScale,
                                                Vector3 targetLocalPos, presentType type,
                                                float duration, engine::Ease ease,
                                                bool ignoreTimeScale, bool addToSubviews) {
    // The path serves as both the template to load and the key in subviews.
    return Present(targetTransformParent, objectPath, objectPath, localScale, targetLocalPos, type,
                   duration, ease, ignoreTimeScale, addToSubviews);
}

GameObject* GUIView::PresentPopoverViewFormAssetBundle(
    const std::string& targetTransformParent, const AssetBundle& bundle,
    const std::string& objectName, Vector3 localScale, Vector3 targetLocalPos, presentType type,
    float duration, engine::Ease ease, bool ignoreTimeScale, bool addToSubviews) {
    // The ending keeps a bundle asset apart from a view loaded by a path of the same text: "Shop"
    // is stored as "Shop_objAtBundle".
    const std::string key = engine::Format("{0}_objAtBundle", objectName);
    std::string path = bundle.TemplateFor(objectName);
    // A missing asset is let through while a view is live under the key, since Present can show
    // that view again without a template when addToSubviews is set.
    if (path.empty() && !LiveView(key)) {
        engine::Log::Warning("Asset '" + objectName + "' not found in the bundle");
        return nullptr;
    }
    return Present(targetTransformParent, path, key, localScale, targetLocalPos, type, duration,
                   ease, ignoreTimeScale, addToSubviews);
}

GameObject* GUIView::PresentPopoverViewFormObject(GameObject* targetObject,
                                                  const std::string& objectPath, Vector3 localScale,
                                                  Vector3 targetLocalPos, presentType type,
                                                  float duration, engine::Ease ease,
                                                  bool ignoreTimeScale) {
    if (!targetObject) {
        engine::Log::Error(kMissingParent);
        return nullptr;
    }
    GameObject* view = MakeUnder(targetObject, objectPath, localScale, targetLocalPos);
    if (!view) return nullptr;
    if (type != presentType::directly) ScaleIn(view, duration, ease, ignoreTimeScale);
    return view;
}

GameObject* GUIView::Present(const std::string& targetTransformParent,
                             const std::string& templatePath, const std::string& key,
                             Vector3 localScale, Vector3 targetLocalPos, presentType type,
                             float duration, engine::Ease ease, bool ignoreTimeScale,
                             bool addToSubviews) {
    RegisterReset();
    // Without addToSubviews the map is neither searched nor filled, so repeated calls make
    // separate views.
    if (addToSubviews) {
        if (GameObject* shown = LiveView(key)) {
            GUI::ObjectManager::GUIObject::SafeSetActive(shown, true);
            // A view shown again keeps its parent, position and scale; the values passed in for
            // them apply to new views alone.
            if (type != presentType::directly) ScaleIn(shown, duration, ease, ignoreTimeScale);
            return shown;
        }
    }
    GameObject* parent = World::Get().Find(targetTransformParent);
    if (!parent) {
        engine::Log::Error(kMissingParent);
        return nullptr;
    }
    GameObject* view = MakeUnder(parent, templatePath, localScale, targetLocalPos);
    if (!view) return nullptr;
    if (addToSubviews) AddSubview(key, view->transform());
    if (type != presentType::directly) ScaleIn(view, duration, ease, ignoreTimeScale);
    return view;
}

GameObject* GUIView::MakeUnder(GameObject* parent, const std::string& templatePath,
                               Vector3 localScale, Vector3 targetLocalPos) {
    // The view is made in the parent's own world, and its scale and position are set afterwards so
    // that they replace those it was created with.
    GameObject* view = parent->world().Instantiate(templatePath, parent->transform());
    if (!view) return nullptr;
    view->transform()->SetLocalScale(localScale);
    view->transform()->SetLocalPosition(targetLocalPos);
    return view;
}

void GUIView::ScaleIn(GameObject* view, float duration, engine::Ease ease, bool ignoreTimeScale) {
    engine::Transform* t = view->transform();
    // The target must be read before the scale is zeroed, or the tween would run from zero to
    // zero. A view placed at scale 1.2 thus grows from 0 to 1.2.
    const Vector3 target = t->localScale();
    t->SetLocalScale(Vector3::zero());
    engine::tw::DOScale(t, target, duration).SetEase(ease).SetUpdate(ignoreTimeScale);
}

void GUIView::AddSubview(const std::string& key, engine::Transform* rect) {
    RegisterReset();
    if (!rect) return;
    auto it = subviews.find(key);
    if (it != subviews.end()) {
        // A live view keeps its key and the new one is not recorded. A stale entry is erased first
        // because emplace leaves an existing key unchanged.
        if (LiveView(key)) return;
        subviews.erase(it);
    }
    subviews.emplace(key, rect->gameObject()->id());
}

bool GUIView::ContainView(const std::string& key) {
    return LiveView(key) != nullptr;
}

void GUIView::CleanSubviews() {
    // This forgets the views without destroying or hiding them; a later Present with the same key
    // makes a new one.
    subviews.clear();
}

void GUIView::DestroyTargetObject(GameObject* TargetView) {
    if (!TargetView) {
        engine::Log::Error(kMissingView);
        return;
    }
    TargetView->world().Destroy(TargetView);
}

void GUIView::HideTargetView(engine::Transform* TargetView) {
    if (!TargetView) {
        engine::Log::Error(kMissingView);
        return;
    }
    // The entry in subviews is left in place, so Present can turn the hidden view back on by its
    // key.
    TargetView->gameObject()->SetActive(false);
}

void GUIView::ScaleViewToZero(engine::Transform* viewToShow, float duration,
                              bool deactiveAfterComplete, bool directlyDisplay,
                              bool destroyAfterComplete) {
    if (!viewToShow) {
        engine::Log::Error(kMissingView);
        return;
    }
    const engine::ObjectId id = viewToShow->gameObject()->id();
    // Captures the id and flags by value because it may run long after this call has returned,
    // when the view may already be gone. Destroying takes precedence when both flags are set, and
    // with neither the view stays active at zero scale.
    auto finish = [id, deactiveAfterComplete, destroyAfterComplete] {
        World* world = World::Current();
        GameObject* view = world ? world->Get(id) : nullptr;
        if (!view) return;
        if (destroyAfterComplete) {
            world->Destroy(view);
        } else if (deactiveAfterComplete) {
            view->SetActive(false);
        }
    };
    // The direct route ignores duration and runs the same finishing step before returning.
    if (directlyDisplay) {
        viewToShow->SetLocalScale(Vector3::zero());
        finish();
        return;
    }
    // Unlike ScaleIn, this sets no ease or time-scale option, so the tween's defaults apply.
    engine::tw::DOScale(viewToShow, Vector3::zero(), duration).OnComplete(finish);
}

}  // namespace GUI::View
