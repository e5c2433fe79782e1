#pragma once
// One letter taken into the drag verdict's pick list: a letter block of the
// letter-block board, or a key on the selection line of the word-search grid.
// The verdict reads its letter, releases it when the pick ends (Cancel), and
// the word flights start from its rectangle.
#include <string>

namespace engine {
class Transform;
}

class PickedLetter {
  public:
    virtual ~PickedLetter() = default;
    // The letter shown (one grapheme cluster).
    virtual const std::string& Letter() const = 0;
    // Released from the pick: back to its own look.
    virtual void Cancel() = 0;
    // Where the picked letter shows on screen.
    virtual engine::Transform* PickedRect() = 0;
};
