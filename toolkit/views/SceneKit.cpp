/*
 * Builds interface objects in layers: Rect and Fill make the placed objects, the Add functions put
 * a graphic on an object, and Label and Button combine the two. A scene starts with a canvas,
 * whose object then serves as the parent for the rest. Size matters at build time, because sliced
 * images fit their borders to the rect as it is when the image is added. Nothing here is
 * remembered between calls; what is made belongs to the world and is returned for further changes.
 */
#include "toolkit/views/SceneKit.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "toolkit/scaling/CanvasMatch.h"
#include "toolkit/views/Icons.h"
#include "toolkit/views/Style.h"

namespace scene_kit {

engine::Color Hex(unsigned rgb, float alpha) {
    return style::Rgb(rgb, alpha);
}

// Takes the smallest of the requested scale and the scales at which the two borders just fill the
// width and the height. With borders of 60 on every side, a 90 by 60 rect allows 0.75 across and
// 0.5 down, so the result is 0.5. A sprite that fails to load, or an axis with no border or no
// size yet, sets no limit.
float FittedBorderScale(const std::string& sprite, engine::Vector2 size, float borderScale) {
    const auto loaded = engine::ui::Sprite::Load(sprite);
    if (!loaded) return borderScale;
    const engine::SliceBorder& b = loaded->border();
    float scale = borderScale;
    if (b.left + b.right > 0 && size.x > 0) scale = std::min(scale, size.x / (b.left + b.right));
    if (b.bottom + b.top > 0 && size.y > 0) scale = std::min(scale, size.y / (b.bottom + b.top));
    return scale;
}

engine::GameObject* RootCanvas(engine::World& world, const std::string& name, int sortingOrder,
                               engine::Vector2 design, float match) {
    engine::GameObject* object = world.CreateUIObject(name);
    auto* canvas = object->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = object->AddComponent<engine::ui::CanvasScaler>();
    scaler->SetReferenceResolution(design);
    scaler->SetMatchWidthOrHeight(match);
    object->AddComponent<engine::ui::CanvasGroup>();
    object->AddComponent<engine::ui::GraphicRaycaster>();
    return object;
}

engine::GameObject* GameCanvas(engine::World& world, const std::string& name, int sortingOrder) {
    engine::GameObject* canvas = RootCanvas(world, name, sortingOrder);
    // RootCanvas has already added the scaler with a match of 1, the value in force until
    // CanvasMatch chooses another.
    canvas->AddComponent<CanvasMatch>();
    return canvas;
}

engine::GameObject* EventSystem(engine::World& world) {
    engine::GameObject* object = world.CreateGameObject("EventSystem");
    object->AddComponent<engine::ui::EventSystem>();
    return object;
}

engine::GameObject* Rect(engine::GameObject* parent, const std::string& name,
                         engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* object = parent->world().CreateUIObject(name, parent->transform());
    engine::Transform* t = object->transform();
    // Equal anchors make the size delta the actual size. As the pivot is the same point, anchor
    // (1, 1) with position (-20, -20) puts the top right corner 20 units inside the parent's.
    t->SetAnchors(anchor, anchor);
    t->SetPivot(anchor);
    t->SetSizeDelta(size);
    t->SetAnchoredPosition(position);
    return object;
}

engine::GameObject* Fill(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* object = parent->world().CreateUIObject(name, parent->transform());
    engine::Transform* t = object->transform();
    // The anchors sit on the parent's opposite corners, so a zero size delta means exactly the
    // parent's size, and the rect follows when the parent is resized.
    t->SetAnchors({0, 0}, {1, 1});
    t->SetSizeDelta({0, 0});
    t->SetAnchoredPosition({0, 0});
    return object;
}

engine::ui::Image* AddImage(engine::GameObject* object, engine::Color color, bool raycastTarget) {
    auto* image = object->AddComponent<engine::ui::Image>();
    image->color = color;
    image->raycastTarget = raycastTarget;
    return image;
}

engine::ui::Image* AddSliced(engine::GameObject* object, const std::string& sprite,
                             engine::Color color, bool raycastTarget, float borderScale) {
    engine::ui::Image* image = AddImage(object, color, raycastTarget);
    image->SetSpritePath(sprite);
    image->type = engine::ui::ImageType::Sliced;
    // Measured once: give the object its size before this call, and fit the scale again if the
    // rect is resized later.
    image->borderScale = FittedBorderScale(sprite, object->transform()->rect().size(), borderScale);
    return image;
}

engine::ui::Image* AddPanel(engine::GameObject* object, engine::Color color, bool raycastTarget) {
    return AddSliced(object, style::sprite::kPanel, color, raycastTarget);
}

engine::ui::Image* AddSprite(engine::GameObject* object, const std::string& sprite,
                             engine::Color color, bool raycastTarget) {
    engine::ui::Image* image = AddImage(object, color, raycastTarget);
    image->SetSpritePath(sprite);
    image->preserveAspect = true;
    return image;
}

engine::ui::Text* AddText(engine::GameObject* object, const std::string& text, int fontSize,
                          engine::Color color) {
    auto* label = object->AddComponent<engine::ui::Text>();
    label->text = text;
    // Only a text that is a single icon changes face; an icon mixed with words keeps the label's
    // default font.
    if (icons::IsIcon(text)) label->font = style::face::kIcons;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = engine::ui::TextAnchor::MiddleCenter;
    // Text takes no pointer hits, so a click on a button's caption reaches the face behind it.
    label->raycastTarget = false;
    return label;
}

engine::ui::Text* Label(engine::GameObject* parent, const std::string& name,
                        const std::string& text, int fontSize, engine::Color color) {
    return AddText(Fill(parent, name), text, fontSize, color);
}

engine::ui::Button* Button(engine::GameObject* parent, const std::string& name,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                           engine::Color color, const std::string& caption,
                           const engine::Component* owner, std::function<void()> onClick) {
    engine::GameObject* object = Rect(parent, name, anchor, position, size);
    // The face must be a raycast target, since it is the graphic that catches the button's clicks.
    engine::ui::Image* face = AddSliced(object, style::sprite::kButton, color, true);
    auto* button = object->AddComponent<engine::ui::Button>();
    if (!caption.empty()) {
        // The sprite leaves 20 units of margin below its shape and 8 above, so the shape's middle
        // is 6 above the rect's. The margins shrink with the border scale: at 0.5 the caption is
        // raised by 3.
        engine::ui::Text* label =
            Label(object, "Label", caption, style::type::kBody, style::TextOn(color));
        label->fontStyle = engine::ui::FontStyle::Bold;
        // Centred on the face, above the button's lip and shadow.
        label->transform()->SetAnchoredPosition(
            {0, (style::shadow::kBottom - style::shadow::kTop) * 0.5f * face->borderScale});
    }
    // An empty function adds no listener, so a caller may pass none and add to onClick on the
    // returned button.
    if (onClick) {
        if (owner) {
            button->onClick.Add(owner, std::move(onClick));
        } else {
            button->onClick.Add(std::move(onClick));
        }
    }
    return button;
}

}  // namespace scene_kit
