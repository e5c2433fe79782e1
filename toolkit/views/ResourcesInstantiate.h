#pragma once
// Makes an object from a template and hangs it under an object found by its
// scene path ("Canvas/Panel"), then sets its active flag, local scale, local
// position and, last, its anchored position.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "toolkit/views/AssetBundle.h"

namespace GUIToolkit::Resource {

class ResourcesInstantiate {
  public:
    // The template InstantiateTemplateForImage makes.
    static constexpr const char* kImageTemplatePath = "Prefab/GUIImage";

    // nullptr (and a warning) when the template is unknown. A parent path
    // that finds nothing leaves the object at the top of the scene.
    static engine::GameObject* InstantiateTemplate(const std::string& templatePath,
                                                   const std::string& transformParentInScene,
                                                   bool active, engine::Vector3 localScale,
                                                   engine::Vector3 localPos,
                                                   engine::Vector2 anchoredPos);
    static engine::GameObject* InstantiateTemplateFromAssetBundle(
        const AssetBundle& bundle, const std::string& templateName,
        const std::string& transformParentInScene, bool active, engine::Vector3 localScale,
        engine::Vector3 localPos, engine::Vector2 anchoredPos);
    static engine::GameObject* InstantiateTemplateForImage();
};

}  // namespace GUIToolkit::Resource
