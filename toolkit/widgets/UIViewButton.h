#pragma once
// A button with a pressed image and a click bounce. Before its first frame it
// listens to the event trigger on its object (one is added when missing):
// pointer down shows the pressed image (after 0.3 s with
// DelayShowPointerDownImage, and only if still pressed), pointer up hides
// it, and with ScaleWhenPointerClick a click bounces the button's scale to
// 1.25 and back.
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "toolkit/sequences/TargetWatch.h"

class UIViewButton : public engine::Component {
  public:
    static constexpr float kPressedImageDelay = 0.3f;

    engine::ui::Image* pointerDownImage = nullptr;
    bool ScaleWhenPointerClick = true;
    bool DelayShowPointerDownImage = true;
    bool pointerDown = false;

    void Start() override;

    void PointerDown();
    void PointerUp();
    void PointerClick();

  private:
    void ShowPointerDownImage();
    void SetImageShown(bool shown);

    TargetWatch imageWatch_;  // the image may go before the delayed show
};
