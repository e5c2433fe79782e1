#pragma once
// A drawing layer of its own for one interface object, sorted above the
// tutorial overlay (sorting order 12) and hit there: a nested canvas with
// override sorting and its own raycaster. Used for the tutorial word's blocks
// and for the picked-word label during the first-play guide.
namespace engine {
class GameObject;
}

namespace GuideDrawingLayer {

constexpr int kSortingOrder = 12;

// Gives `object` its own layer at kSortingOrder (once; a second call keeps it);
// with `takesPointer` the layer is also hit above the overlay.
void Add(engine::GameObject* object, bool takesPointer = true);
// Removes the layer that Add gave; nothing when there is none.
void Remove(engine::GameObject* object);
// True while `object` has its own layer.
bool Has(const engine::GameObject* object);

}  // namespace GuideDrawingLayer
