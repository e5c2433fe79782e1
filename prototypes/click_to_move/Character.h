#pragma once
// A character on the ground: moved by its Movement, red from the start of a
// contact (its second part's colour, put back when a contact ends).
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "prototypes/click_to_move/Movement.h"

namespace engine {
class PrimitiveRenderer;
}

namespace click_to_move {

class Character : public engine::Component {
  public:
    engine::Color originalColor;
    std::unique_ptr<Movement> movement;
    int id = 0;

    void Awake() override;
    void MoveTo(engine::Vector3 destination) { movement->MoveTo(destination); }
    bool AskServerToMoveTo(const IntVector3& destination, Server& server) {
        return movement->AskServerToMoveTo(destination, server);
    }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    // The renderer whose colour shows a contact: the object's second one.
    engine::PrimitiveRenderer* marked() const;

  private:
    void Touch(bool touching);
};

}  // namespace click_to_move
