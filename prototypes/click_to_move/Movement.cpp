/*
 * Keeps asking and moving apart: AskServerToMoveTo only sends a request, while MoveTo starts the
 * coroutine that changes the position, one Step per frame.
 */
#include "prototypes/click_to_move/Movement.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "prototypes/click_to_move/Character.h"
#include "prototypes/click_to_move/Server.h"

namespace click_to_move {

bool Movement::AskServerToMoveTo(const IntVector3& destination, Server& server) {
    if (destination.Equals(lastDestinationRequested ? &*lastDestinationRequested : nullptr))
        return false;
    if (!server.Write(MovementMessage(destination))) return false;
    // Remembered only after Write accepted it, so a refused request can be tried again with the
    // same destination.
    lastDestinationRequested = destination;
    return true;
}

void Movement::MoveTo(engine::Vector3 destination) {
    // An earlier move still running would pull towards its old destination. This stops the
    // character's other coroutines too.
    character->StopAllCoroutines();
    character->StartCoroutine(Move(destination));
}

// The fraction applies to what is left, so steps shrink: at velocity 1 a 0.02 s frame covers a
// fiftieth of the rest. Such steps alone would only creep closer, so a near miss returns `to`
// itself, which lets the exact comparison in isAt end the loop.
engine::Vector3 Movement::Step(engine::Vector3 from, engine::Vector3 to, float fraction) {
    fraction = engine::Mathf::Clamp01(fraction);
    const engine::Vector3 next = engine::Vector3::Slerp(from, to, fraction);
    if (fraction >= 1 || (next - to).magnitude() < kArriveDistance) return to;
    return next;
}

// The destination is taken by value because the coroutine outlives the call that started it.
engine::Routine Movement::Move(engine::Vector3 destination) {
    while (!isAt(destination)) {
        engine::Transform* t = character->transform();
        t->SetPosition(Step(t->position(), destination, engine::Time::deltaTime() * velocity));
        if (isAt(destination)) break;
        co_await engine::NextFrame();
    }
}

bool Movement::isAt(engine::Vector3 position) const {
    const engine::Vector3 here = character->transform()->position();
    return here.x == position.x && here.y == position.y && here.z == position.z;
}

}  // namespace click_to_move
