#include "prototypes/stone_shooter/UI/ButtonActions.h"

#include "platform/engine/World.h"

namespace stone_shooter::UI {

void ButtonActions::Awake() {
    world().Provide<ButtonActions>(this);
}

void ButtonActions::Resume() {
    OnResumed.Raise();
}

void ButtonActions::Restart() {
    // Index 0 of the running program's table: this game's first scene.
    world().LoadScene(0);
}

}  // namespace stone_shooter::UI
