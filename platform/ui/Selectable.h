#pragma once
// Base of buttons and toggles: an `interactable` element that shades its
// target graphic (by default the graphic on its own object) as the pointer
// is over it or presses it. A canvas group above with `interactable` off
// makes it not interactable too. The shade goes into the graphic's `tint`.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/EventInterfaces.h"

namespace engine::ui {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1};
    Color pressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
    Color disabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
    float colorMultiplier = 1;
};

enum class Transition { None, ColorTint };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
  public:
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable here and in every canvas group above.
    bool IsInteractable() const;

    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

  protected:
    void UpdateVisual();

  private:
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    uint64_t targetSerial_ = 0;
};

}  // namespace engine::ui
