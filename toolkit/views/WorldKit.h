#pragma once
// Small builders for scenes of the 3D view made in code: cameras, lights,
// shapes and world texts. Placeholder art: flat-coloured primitives.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/view3d/PrimitiveMesh.h"

namespace engine {
class Camera;
class PrimitiveRenderer;
class TextMesh;
}  // namespace engine

namespace world_kit {

// A camera tagged "MainCamera" looking along +z from `position`: orthographic
// with the given half height (a 2D scene) ...
engine::Camera* OrthographicCamera(engine::World& world, engine::Vector3 position, float halfHeight,
                                   engine::Color background);
// ... or in perspective, looking at `target`.
engine::Camera* PerspectiveCamera(engine::World& world, engine::Vector3 position,
                                  engine::Vector3 target, float fieldOfView,
                                  engine::Color background);
// A directional light shining along `direction`.
engine::GameObject* SunLight(engine::World& world, engine::Vector3 direction);

// An object with a primitive renderer (no collider).
engine::GameObject* Shape(engine::World& world, const std::string& name, engine::PrimitiveType type,
                          engine::Vector3 position, engine::Vector3 scale, engine::Color color,
                          bool lit = true, engine::Transform* parent = nullptr);
// A line of text standing in the world under `parent` (or at the root).
engine::TextMesh* WorldText(engine::World& world, const std::string& name, const std::string& text,
                            engine::Vector3 localPosition, float size, engine::Color color,
                            engine::Transform* parent = nullptr);

}  // namespace world_kit
