/*
 * Runs one box from arrival to landing, keeping its transform and its entry in the Grid in step.
 * Start claims the cell it stands in, Update then carries out at most one action a frame, and Land
 * or Swap brings in the next box. A landed or held box ignores the keys.
 */
#include "prototypes/number_boxes/Boxes.h"

#include "platform/audio/SoundSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "prototypes/number_boxes/Grid.h"
#include "prototypes/number_boxes/SpawnBox.h"

namespace number_boxes {

using engine::Input;
using engine::KeyCode;

Grid* Boxes::grid() const {
    return world().Find<Grid>();
}

void Boxes::Start() {
    Grid* well = grid();
    if (!well) return;  // outside a well a box is decoration
    fall = engine::Time::time();
    const engine::Vector2 at = transform()->position().xy();
    if (!well->ValidCell(at, this) && !isHeld) {
        // No room for a new box: the game starts again, unless it has just ended.
        if (!well->ended) world().LoadScene(0);
        world().Destroy(gameObject());
        // Keeps Update from acting on this box if it still runs before the box is gone.
        landed_ = true;
        return;
    }
    if (!isHeld) well->Set(Grid::Cell(at.x), Grid::Cell(at.y), this);
}

bool Boxes::TryMove(engine::Vector2 delta) {
    Grid* well = grid();
    engine::Transform* t = transform();
    const engine::Vector3 from = t->position();
    // The transform moves first and is put back if the cell is refused, in which case the Grid is
    // left alone. There must be a well here, which Update checks before it calls.
    t->SetPosition(from + engine::Vector3{delta.x, delta.y, 0});
    if (well->ValidCell(t->position().xy(), this)) {
        well->Move(this, from.xy(), t->position().xy());
        return true;
    }
    t->SetPosition(from);
    return false;
}

void Boxes::SetMovingSound(bool on) {
    engine::GameObject* camera = world().Find("Main Camera");
    auto* sound = camera ? camera->GetComponent<engine::SoundSource>() : nullptr;
    if (!sound) return;
    sound->SetEnabled(on);
    // A clip already playing is not started again, so quick repeated steps don't cut it short.
    if (on && !sound->isPlaying()) sound->Play();
}

void Boxes::Update() {
    Grid* well = grid();
    if (!well || landed_ || isHeld) return;
    const bool right = Input::GetKeyDown(KeyCode::RightArrow) || Input::GetKeyDown(KeyCode::D);
    const bool left = Input::GetKeyDown(KeyCode::LeftArrow) || Input::GetKeyDown(KeyCode::A);
    // A sideways press uses up the frame, so a fall that is due waits for the next one.
    if (right || left) {
        if (TryMove({right ? 1.0f : -1.0f, 0})) SetMovingSound(true);
        return;
    }
    const float now = engine::Time::time();
    // A step by key also restarts the second: after one at 3.4 s the box next falls by itself at
    // 4.4 s.
    if (Input::GetKeyDown(KeyCode::DownArrow) || Input::GetKeyDown(KeyCode::S) || now - fall >= 1) {
        if (!TryMove({0, -1})) Land();
        fall = now;
        return;
    }
    if (Input::GetKeyUp(KeyCode::LeftArrow) || Input::GetKeyUp(KeyCode::A) ||
        Input::GetKeyUp(KeyCode::RightArrow) || Input::GetKeyUp(KeyCode::D)) {
        SetMovingSound(false);
        return;
    }
    if (Input::GetKeyDown(KeyCode::LeftShift) || Input::GetKeyDown(KeyCode::RightShift)) Swap();
}

void Boxes::Land() {
    Grid* well = grid();
    landed_ = true;
    // In the well this means row 9. The code below still runs, and if the box it spawns finds no
    // room, `ended` keeps that box's Start from loading scene 0.
    if (transform()->position().y > 8) {
        well->ended = true;
        world().LoadScene("End");
    }
    // Rows go first: a box that completes both a row and a column is gone before the columns are
    // added up.
    well->ClearRows();
    well->ClearColumns();
    if (auto* spawner = world().FindObjectOfType<SpawnBox>()) spawner->Spawn();
}

void Boxes::Swap() {
    Grid* well = grid();
    engine::Transform* t = transform();
    const engine::Vector3 here = t->position();
    Boxes* held = nullptr;
    for (Boxes* b : world().FindObjectsOfType<Boxes>()) {
        if (b != this && b->isHeld && !b->landed_) {
            held = b;
            break;
        }
    }
    // The target lies outside the well, so this just empties the cell, and a held box takes up
    // none.
    well->Move(this, here.xy(), {-100, -100});
    t->SetPosition({kHoldX, 0, here.z});
    isHeld = true;
    if (held) {
        held->isHeld = false;
        // Without a fresh time the box could drop at once, as its last fall dates from before it
        // was held.
        held->fall = engine::Time::time();
        held->transform()->SetPosition(here);
        well->Set(Grid::Cell(here.x), Grid::Cell(here.y), held);
        return;
    }
    // Nothing was held: the next box falls, so the game goes on.
    if (auto* spawner = world().FindObjectOfType<SpawnBox>()) spawner->Spawn();
}

}  // namespace number_boxes
