/*
 * Makes scene objects from templates, named directly or looked up in an asset bundle, and gives
 * them a parent and a place. The bundle variant only resolves the name to a path and hands over to
 * InstantiateTemplate, so both place objects alike.
 */
#include "toolkit/views/ResourcesInstantiate.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

using engine::GameObject;
using engine::World;

namespace GUIToolkit::Resource {

GameObject* ResourcesInstantiate::InstantiateTemplate(const std::string& templatePath,
                                                      const std::string& transformParentInScene,
                                                      bool active, engine::Vector3 localScale,
                                                      engine::Vector3 localPos,
                                                      engine::Vector2 anchoredPos) {
    World& world = World::Get();
    GameObject* made = world.Instantiate(templatePath);
    if (!made) return nullptr;
    // The parent comes before the placement below, since those values are relative to it.
    if (GameObject* parent = world.Find(transformParentInScene))
        made->transform()->SetParent(parent->transform(), false);
    made->SetActive(active);
    engine::Transform* t = made->transform();
    t->SetLocalScale(localScale);
    t->SetLocalPosition(localPos);
    // Written last, so it has the final say where it overlaps the local position.
    t->SetAnchoredPosition(anchoredPos);
    return made;
}

GameObject* ResourcesInstantiate::InstantiateTemplateFromAssetBundle(
    const AssetBundle& bundle, const std::string& templateName,
    const std::string& transformParentInScene, bool active, engine::Vector3 localScale,
    engine::Vector3 localPos, engine::Vector2 anchoredPos) {
    const std::string path = bundle.TemplateFor(templateName);
    // An empty path means the bundle has no such asset; stopping here lets the warning give the
    // asset's name.
    if (path.empty()) {
        engine::Log::Warning("Asset '" + templateName + "' not found in the bundle");
        return nullptr;
    }
    return InstantiateTemplate(path, transformParentInScene, active, localScale, localPos,
                               anchoredPos);
}

// The object gets no parent or placement here; that is left to the caller.
GameObject* ResourcesInstantiate::InstantiateTemplateForImage() {
    return World::Get().Instantiate(kImageTemplatePath);
}

}  // namespace GUIToolkit::Resource
