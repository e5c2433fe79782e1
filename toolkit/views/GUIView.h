#pragma once
// The popover presenter: makes a view from a template (by path, or by name
// from an asset bundle), hangs it under a parent found by its scene path,
// places and scales it, and optionally scales it in from zero. With the
// registry (subviews) a second request for the same view shows the existing
// one again instead of making a copy. Registry entries hold object ids: an
// entry whose view has been destroyed counts as absent.
//
// Main thread only. The registry is static and cleared between worlds.
#include <map>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectId.h"
#include "platform/tween/Ease.h"
#include "toolkit/views/AssetBundle.h"

namespace GUI::View {

class GUIView : public engine::Component {
  public:
    enum class presentType { animation = 0, directly = 1 };

    // Key: the template path, or "{0}_objAtBundle" with the asset name.
    static std::map<std::string, engine::ObjectId> subviews;

    static engine::GameObject* PresentPopoverViewFormPath(
        const std::string& targetTransformParent, const std::string& objectPath,
        engine::Vector3 localScale, engine::Vector3 targetLocalPos, presentType type,
        float duration, engine::Ease ease, bool ignoreTimeScale, bool addToSubviews);
    static engine::GameObject* PresentPopoverViewFormAssetBundle(
        const std::string& targetTransformParent, const AssetBundle& bundle,
        const std::string& objectName, engine::Vector3 localScale, engine::Vector3 targetLocalPos,
        presentType type, float duration, engine::Ease ease, bool ignoreTimeScale,
        bool addToSubviews);
    // Always makes a new view under targetObject; never uses the registry.
    static engine::GameObject* PresentPopoverViewFormObject(
        engine::GameObject* targetObject, const std::string& objectPath, engine::Vector3 localScale,
        engine::Vector3 targetLocalPos, presentType type, float duration, engine::Ease ease,
        bool ignoreTimeScale);

    // Keeps an entry whose view is alive; replaces one whose view is gone.
    static void AddSubview(const std::string& key, engine::Transform* rect);
    static bool ContainView(const std::string& key);
    static void CleanSubviews();
    static void DestroyTargetObject(engine::GameObject* TargetView);
    static void HideTargetView(engine::Transform* TargetView);
    // Scales the view to zero (tweened over duration, or at once with
    // directlyDisplay), then destroys it (destroyAfterComplete) or else
    // deactivates it (deactiveAfterComplete).
    static void ScaleViewToZero(engine::Transform* viewToShow, float duration,
                                bool deactiveAfterComplete, bool directlyDisplay,
                                bool destroyAfterComplete);

  private:
    static void RegisterReset();
    // The live view registered under `key`, or nullptr.
    static engine::GameObject* LiveView(const std::string& key);
    static engine::GameObject* Present(const std::string& targetTransformParent,
                                       const std::string& templatePath, const std::string& key,
                                       engine::Vector3 localScale, engine::Vector3 targetLocalPos,
                                       presentType type, float duration, engine::Ease ease,
                                       bool ignoreTimeScale, bool addToSubviews);
    static engine::GameObject* MakeUnder(engine::GameObject* parent,
                                         const std::string& templatePath,
                                         engine::Vector3 localScale,
                                         engine::Vector3 targetLocalPos);
    static void ScaleIn(engine::GameObject* view, float duration, engine::Ease ease,
                        bool ignoreTimeScale);
};

}  // namespace GUI::View
