#pragma once
// Small builders for the scenes made in code (the game's and the
// prototypes'): root canvases on the 1080 x 1920 portrait design (or
// another), rectangles, plain-colour images, labels and buttons.
// Placeholder art: flat colours and captions.
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace scene_kit {

inline constexpr float kDesignWidth = 1080;
inline constexpr float kDesignHeight = 1920;

// A root canvas scaled from the design size, with a canvas group and a
// raycaster; `match` 1 follows the screen's height, 0 its width.
engine::GameObject* RootCanvas(engine::World& world, const std::string& name, int sortingOrder,
                               engine::Vector2 design = {kDesignWidth, kDesignHeight},
                               float match = 1);

// The object that sends pointer events to the interface (one per scene).
engine::GameObject* EventSystem(engine::World& world);

// A rect under `parent`: anchored at `anchor` (also its pivot), at `position`
// from it, of `size`.
engine::GameObject* Rect(engine::GameObject* parent, const std::string& name,
                         engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
// A rect stretched over its parent.
engine::GameObject* Fill(engine::GameObject* parent, const std::string& name);

engine::ui::Image* AddImage(engine::GameObject* object, engine::Color color,
                            bool raycastTarget = true);
engine::ui::Text* AddText(engine::GameObject* object, const std::string& text, int fontSize,
                          engine::Color color = engine::Color::white());
// A label stretched over `parent`, centred.
engine::ui::Text* Label(engine::GameObject* parent, const std::string& name,
                        const std::string& text, int fontSize,
                        engine::Color color = engine::Color::white());
// A coloured button with a centred caption ("<name>/Label"); `onClick` runs
// on a click while `owner` lives (owner null: as long as the button).
engine::ui::Button* Button(engine::GameObject* parent, const std::string& name,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                           engine::Color color, const std::string& caption,
                           const engine::Component* owner, std::function<void()> onClick);

engine::Color Hex(unsigned rgb, float alpha = 1);

}  // namespace scene_kit
