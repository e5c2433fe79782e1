#pragma once
// The controller of the word-selection scene: the primary pointer draws a
// curve (GUIBezierPath) that follows it, and the word items pressed during the
// drag are collected in `words`. The curve's anchor events keep the list in
// step: a removed anchor drops its item, a cleared curve empties the list.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class GUIBezierPath;

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace word_select {

class wordObject;

class Test : public engine::Component {
  public:
    static inline Test* mIns = nullptr;
    static Test* Instance() { return mIns; }

    // The camera of the interface (null for an overlay canvas, which needs none).
    engine::Camera* cam = nullptr;
    // The rectangle whose space the curve's points are in.
    engine::Transform* targetRect = nullptr;
    bool Pressed = false;
    std::vector<wordObject*> words;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Item `idx` leaves the list; an index outside it changes nothing.
    void removeWord(int idx);
    void cleanWords();
    // Stops hearing the curve's anchor events.
    void removeEvents();

    bool Holds(const wordObject* item) const;
    // An item going away leaves the list first.
    void Forget(const wordObject* item);

  private:
    // The scene's curve, while it lives.
    static GUIBezierPath* Curve();
    bool PointerInTarget(engine::Vector3& point) const;
};

}  // namespace word_select
