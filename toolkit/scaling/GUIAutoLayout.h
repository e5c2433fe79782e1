#pragma once
// Sizes its own rectangle every frame from a reference rectangle: one side
// is the reference's side times aspectRatio plus constant, the other side
// keeps its current length. The result is written as the size delta.
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

class GUIAutoLayout : public engine::Component {
  public:
    enum class LayoutConstraint { EqualWidth = 0, EqualHeight = 1 };

    engine::Transform* ReferenceObject = nullptr;
    LayoutConstraint constraint = LayoutConstraint::EqualWidth;
    float aspectRatio = 1.0f;
    float constant = 0.0f;

    void Start() override;
    void Update() override;

  private:
    engine::Transform* self = nullptr;
};
