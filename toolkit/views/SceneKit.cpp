#include "toolkit/views/SceneKit.h"

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace scene_kit {

engine::Color Hex(unsigned rgb, float alpha) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
            alpha};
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

engine::GameObject* EventSystem(engine::World& world) {
    engine::GameObject* object = world.CreateGameObject("EventSystem");
    object->AddComponent<engine::ui::EventSystem>();
    return object;
}

engine::GameObject* Rect(engine::GameObject* parent, const std::string& name,
                         engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* object = parent->world().CreateUIObject(name, parent->transform());
    engine::Transform* t = object->transform();
    t->SetAnchors(anchor, anchor);
    t->SetPivot(anchor);
    t->SetSizeDelta(size);
    t->SetAnchoredPosition(position);
    return object;
}

engine::GameObject* Fill(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* object = parent->world().CreateUIObject(name, parent->transform());
    engine::Transform* t = object->transform();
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

engine::ui::Text* AddText(engine::GameObject* object, const std::string& text, int fontSize,
                          engine::Color color) {
    auto* label = object->AddComponent<engine::ui::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = engine::ui::TextAnchor::MiddleCenter;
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
    AddImage(object, color);
    auto* button = object->AddComponent<engine::ui::Button>();
    if (!caption.empty()) Label(object, "Label", caption, 56);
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
