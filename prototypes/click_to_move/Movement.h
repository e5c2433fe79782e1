#pragma once
// Moves one character: towards a destination by a spherical interpolation of
// its position (taken from the world origin) each frame, and asks the server
// to move it, once per new rounded destination.
#include <optional>

#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "prototypes/click_to_move/IntVector3.h"

namespace click_to_move {

class Character;
class Server;

class Movement {
  public:
    // Closer than this to the destination, the character is put on it.
    static constexpr float kArriveDistance = 0.01f;

    explicit Movement(Character* owner) : character(owner) {}

    float velocity = 1;
    Character* character;
    std::optional<IntVector3> lastDestinationRequested;

    // Sends a move request unless the destination is the last one asked for;
    // false when nothing was sent.
    bool AskServerToMoveTo(const IntVector3& destination, Server& server);
    void MoveTo(engine::Vector3 destination);
    engine::Routine Move(engine::Vector3 destination);
    bool isAt(engine::Vector3 position) const;
    // One frame's step from `from` towards `to` by `fraction`.
    static engine::Vector3 Step(engine::Vector3 from, engine::Vector3 to, float fraction);
};

}  // namespace click_to_move
