/*
 * Turns the object ids that popups store into live engine pointers at the moment of use. The
 * component getters share one lookup, which asks the world for the object and then the object for
 * the component. Callers test the result for null on each use, since an id can outlive its object.
 */
#include "screens/popups/PopupKit.h"

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace popup_kit {
namespace {

// Both steps can fail: an unknown id and an object without a T give the same null, so a caller
// cannot tell them apart.
template <class T>
T* Part(engine::World& world, engine::ObjectId id) {
    engine::GameObject* object = world.Get(id);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

engine::GameObject* Object(engine::World& world, engine::ObjectId id) {
    return world.Get(id);
}

engine::Transform* Rect(engine::World& world, engine::ObjectId id) {
    engine::GameObject* object = world.Get(id);
    return object ? object->transform() : nullptr;
}

engine::ui::Text* TextOf(engine::World& world, engine::ObjectId id) {
    return Part<engine::ui::Text>(world, id);
}

engine::ui::Image* ImageOf(engine::World& world, engine::ObjectId id) {
    return Part<engine::ui::Image>(world, id);
}

engine::ui::CanvasGroup* GroupOf(engine::World& world, engine::ObjectId id) {
    return Part<engine::ui::CanvasGroup>(world, id);
}

engine::ui::Button* ButtonOf(engine::World& world, engine::ObjectId id) {
    return Part<engine::ui::Button>(world, id);
}

// Goes through TextOf, so an object that exists but carries no Text is skipped too.
void Write(engine::World& world, engine::ObjectId label, const std::string& text) {
    if (engine::ui::Text* t = TextOf(world, label)) t->text = text;
}

void Show(engine::World& world, engine::ObjectId object, bool shown) {
    if (engine::GameObject* o = world.Get(object)) o->SetActive(shown);
}

}  // namespace popup_kit
