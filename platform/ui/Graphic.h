#pragma once
// An interface element that has a colour and can be hit by the pointer.
// `color` is the element's own colour; `tint` is the extra colour that
// transitions (a button's pressed shade, a toggle's check mark) multiply in
// without touching `color`. `raycastTarget` off makes the pointer pass through.
#include "platform/engine/Math.h"
#include "platform/ui/UiDrawable.h"

namespace engine::ui {

class Canvas;

class Graphic : public UiDrawable {
  public:
    Color color = Color::white();
    Color tint = Color::white();
    bool raycastTarget = true;

    // The nearest enabled canvas on this object or an ancestor.
    Canvas* canvas() const;
    // True when `localPoint` (in this object's own space) hits the element.
    virtual bool Raycast(Vector2 localPoint) const;
    // The size the element would like for itself, for layout (0 when none).
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight() const { return 0; }

    // Colour and alpha, as the fade and colour tweens read and write them.
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
};

}  // namespace engine::ui
