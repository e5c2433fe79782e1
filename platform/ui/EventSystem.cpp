/*
 * Keeps one record per pointer and turns input events into handler calls on interface objects.
 * Each event updates the record's position, raycasts, sends exit and enter, and then runs the
 * press, drag or release step, so those steps can rely on the current hit. Objects are remembered
 * by id between events and looked up again when needed. A static pointer names the system in
 * charge, and only that one hooks into the input phase.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/device/Screen.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/World.h"
#include "platform/input/InputPump.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UiRaycaster.h"

namespace engine::ui {
namespace {

EventSystem*& Current() {
    static EventSystem* current = nullptr;
    // Registered once, on first use; the reset clears the pointer so that it does not outlive its
    // world.
    static const bool registered =
        ResetRegistry::Add("engine.ui.EventSystem", [] { current = nullptr; });
    (void)registered;
    return current;
}

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* object) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        if (t->gameObject() == ancestor) return true;
    }
    return false;
}

// Walks up from `a` and returns the first object that also contains `b`, which is the deepest
// shared one. Null when either is null or they sit in separate trees.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (Transform* t = a ? a->transform() : nullptr; t; t = t->parent()) {
        if (IsAncestorOrSelf(t->gameObject(), b)) return t->gameObject();
    }
    return nullptr;
}

ObjectId IdOf(const GameObject* o) {
    return o ? o->id() : ObjectId{};
}

}  // namespace

// A destroyed object counts as gone even while the world still finds it, so callers get null
// rather than an object on its way out.
GameObject* PointerEventData::Resolve(ObjectId id) const {
    if (id.IsNull()) return nullptr;
    World* world = world_ ? world_ : World::Current();
    GameObject* o = world ? world->Get(id) : nullptr;
    return o && !o->destroyed() ? o : nullptr;
}

EventSystem* EventSystem::current() {
    return Current();
}

void EventSystem::Awake() {
    if (Current() && Current() != this) {
        Log::Warning("A second EventSystem was made; the first one stays in charge");
        // Returning here leaves `hook_` at 0, so the second system handles no frame input and its
        // OnDestroy leaves the first one registered.
        return;
    }
    Current() = this;
    hook_ = world().AddHook(FramePhase::Input, [this] {
        // Checked every frame, because the hook stays in place while the component is disabled;
        // input arriving then is dropped, not queued.
        if (isActiveAndEnabled()) Process(InputPump::FrameEvents());
    });
}

void EventSystem::OnDestroy() {
    if (hook_) world().RemoveHook(hook_);
    hook_ = 0;
    if (Current() == this) Current() = nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = Pointer(pointerId);
    if (!data && pointerId == kMousePointerId) {
        // No mouse: the first finger on the screen stands for it, as in Input.
        for (const auto& [id, touch] : pointers_) {
            // The map is ordered by id, so this picks the lowest finger number, not the finger
            // that landed earliest.
            if (id == kMousePointerId) continue;
            data = &touch;
            break;
        }
    }
    return data && data->pointerEnter() != nullptr;
}

bool EventSystem::PointerOverInterface(int pointerId) {
    EventSystem* system = current();
    return system && system->IsPointerOverGameObject(pointerId);
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::Process(std::span<const InputEvent> events) {
    bool laidOut = false;
    for (const InputEvent& event : events) {
        if (!event.IsPointer()) continue;
        // Rects must be current before raycasting. Layout runs once per batch, at the first
        // pointer event, so frames without pointer input skip the cost; changes made by handlers
        // during the batch are not laid out before its later events.
        if (!laidOut) {
            Canvas::LayoutRootCanvases(world());
            LayoutRebuilder::RebuildAll(world());
            laidOut = true;
        }
        OnPointerEvent(event);
    }
}

void EventSystem::OnPointerEvent(const InputEvent& event) {
    // Only the left button presses. Releases also accept None, but other buttons must not end a
    // left press.
    if (event.type == InputEventType::PointerDown && event.button != MouseButton::Left) return;
    if (event.type == InputEventType::PointerUp && event.button != MouseButton::Left &&
        event.button != MouseButton::None) {
        return;
    }
    auto [it, added] = pointers_.try_emplace(event.pointerId, PointerEventData(&world()));
    PointerEventData& data = it->second;
    // Flips y to point upward: on a screen 1920 high, a window y of 100 becomes 1820.
    const Vector2 position{event.position.x, float(Screen::height()) - event.position.y};
    data.pointerId = event.pointerId;
    // A pointer seen for the first time has no earlier position, so its delta is zero instead of a
    // jump from the origin.
    data.delta = added ? Vector2{} : position - data.position;
    data.position = position;
    Raycast(data);
    EnterExit(data, data.currentRaycastObject());
    switch (event.type) {
        case InputEventType::PointerDown:
            Press(data);
            break;
        case InputEventType::PointerMove:
            if (!data.pointerPressId.IsNull() || !data.pointerDragId.IsNull()) Drag(data);
            break;
        case InputEventType::PointerUp:
            // The release position may differ from the last move, so the drag step runs first; it
            // can still start a drag here and thereby cancel the click.
            Drag(data);
            Release(data);
            // A lifted finger is no longer anywhere, so its record goes after the exits. The mouse
            // keeps its record and goes on hovering.
            if (event.IsTouch()) {
                EnterExit(data, nullptr);
                pointers_.erase(event.pointerId);
            }
            break;
        default:
            break;
    }
}

void EventSystem::Raycast(PointerEventData& data) {
    const std::vector<RaycastResult> hits = UiRaycaster::RaycastAll(world(), data.position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{{}, data.position} : hits.front();
}

void EventSystem::Press(PointerEventData& data) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* hit = data.currentRaycastObject();
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // With no down handler up the tree, the nearest click handler counts as pressed; otherwise an
    // object that only handles clicks could never get one.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    const float now = float(world().time().unscaledTime);
    if (pressed && IdOf(pressed) == data.pointerPressId && now - data.clickTime < 0.3f) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPressId = IdOf(pressed);
    data.rawPointerPressId = IdOf(hit);
    // The drag target is found separately from the pressed object, so a button inside a draggable
    // parent can take the press while the parent takes the drag.
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    data.pointerDragId = IdOf(drag);
    if (drag) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag();
    if (!drag) return;
    if (!data.dragging) {
        const float moved = Vector2::Distance(data.pressPosition, data.position);
        // With the default threshold of 10, a pointer 9 pixels from the press point is still a
        // press and one at 10 starts dragging. The distance is measured from the press, so slow
        // movement adds up. Handlers can clear `useDragThreshold` to start at once.
        if (data.useDragThreshold && moved < float(pixelDragThreshold)) return;
        ExecuteEvents::Execute<IBeginDragHandler>(
            drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // Runs after the drag has begun. When another object owns the drag, the pressed one gets its
    // up event now, and clearing the id keeps Release from sending a second up or a click.
    if (data.pointerPressId != data.pointerDragId && !data.pointerPressId.IsNull()) {
        ExecuteEvents::Execute<IPointerUpHandler>(
            data.pointerPress(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPressId = {};
        data.rawPointerPressId = {};
    }
    if (data.IsPointerMoving()) {
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag(),
                                             [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::Release(PointerEventData& data) {
    GameObject* hit = data.currentRaycastObject();
    if (GameObject* pressed = data.pointerPress()) {
        ExecuteEvents::Execute<IPointerUpHandler>(
            pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // The click target is searched from what lies under the pointer now, so sliding off the
        // pressed object before release gives an up event without a click.
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
        if (clickHandler == pressed && data.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(
                pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
    }
    if (data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.eligibleForClick = false;
    data.pointerPressId = {};
    data.rawPointerPressId = {};
    data.pointerDragId = {};
    data.dragging = false;
}

// Moves the hover from the old object to the new one. Going from A/B/C to A/D exits C, then B, and
// enters D; the shared ancestor A gets neither event.
void EventSystem::EnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* oldEnter = data.pointerEnter();
    if (!newEnter || !oldEnter) {
        // With either end missing there is no path to compare, so everything recorded as hovered
        // is exited. This also covers an old object that has vanished while its ancestors were
        // still hovered. The list is copied because handlers receive `data` and could change it
        // during the loop.
        const std::vector<ObjectId> hovered = data.hovered;
        for (const ObjectId id : hovered) {
            GameObject* o = world().Get(id);
            ExecuteEvents::Execute<IPointerExitHandler>(
                o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnterId = {};
            return;
        }
    }
    if (oldEnter == newEnter && oldEnter) return;
    GameObject* root = CommonRoot(oldEnter, newEnter);
    for (Transform* t = oldEnter ? oldEnter->transform() : nullptr; t; t = t->parent()) {
        if (t->gameObject() == root) break;
        ExecuteEvents::Execute<IPointerExitHandler>(
            t->gameObject(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        std::erase(data.hovered, t->gameObject()->id());
    }
    data.pointerEnterId = IdOf(newEnter);
    // The chain is collected before any handler runs, so a handler that reparents objects cannot
    // change who is entered. It runs from the hit object upward.
    std::vector<GameObject*> chain;
    for (Transform* t = newEnter->transform(); t && t->gameObject() != root; t = t->parent())
        chain.push_back(t->gameObject());
    for (GameObject* o : chain) {
        ExecuteEvents::Execute<IPointerEnterHandler>(
            o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.push_back(o->id());
    }
}

}  // namespace engine::ui
