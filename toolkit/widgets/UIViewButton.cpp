/*
 * Shows an image while the button is held and can play a short bounce on click. Start connects the
 * pointer events to the handlers, which share pointerDown and the pending delayed call.
 */
#include "toolkit/widgets/UIViewButton.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventTrigger.h"

using engine::ui::EventTrigger;
using engine::ui::EventTriggerType;
using engine::ui::PointerEventData;

void UIViewButton::Start() {
    imageWatch_.Check(pointerDownImage);
    auto* trigger = GetComponent<EventTrigger>();
    if (!trigger) trigger = gameObject()->AddComponent<EventTrigger>();
    trigger->Get(EventTriggerType::PointerDown).Add(this, [this](PointerEventData&) {
        PointerDown();
    });
    trigger->Get(EventTriggerType::PointerUp).Add(this, [this](PointerEventData&) { PointerUp(); });
    // The flag is read once here, so changing it after Start has no effect.
    if (ScaleWhenPointerClick) {
        trigger->Get(EventTriggerType::PointerClick).Add(this, [this](PointerEventData&) {
            PointerClick();
        });
    }
}

void UIViewButton::PointerDown() {
    pointerDown = true;
    if (DelayShowPointerDownImage) {
        Invoke("ShowPointerDownImage", kPressedImageDelay, [this] { ShowPointerDownImage(); });
        return;
    }
    SetImageShown(true);
}

void UIViewButton::ShowPointerDownImage() {
    // The press may have ended during the delay, so it is checked again before showing the image.
    if (pointerDown) SetImageShown(true);
}

void UIViewButton::SetImageShown(bool shown) {
    if (imageWatch_.Check(pointerDownImage)) pointerDownImage->SetEnabled(shown);
}

void UIViewButton::PointerUp() {
    pointerDown = false;
    // Without cancelling, a quick second press could be served by the first press's timer and show
    // the image too early.
    if (DelayShowPointerDownImage) CancelInvoke("ShowPointerDownImage");
    SetImageShown(false);
}

void UIViewButton::PointerClick() {
    engine::Transform* t = transform();
    // Grows to 1.25 in 0.3 s, then returns to scale one in 0.25 s, 0.55 s in total.
    engine::tw::Sequence(gameObject()->id())
        .Append(engine::tw::DOScale(t, engine::Vector3::one() * 1.25f, 0.3f))
        .Append(engine::tw::DOScale(t, engine::Vector3::one(), 0.25f));
}
