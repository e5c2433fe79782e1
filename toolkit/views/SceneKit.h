#pragma once
// Small builders for the scenes made in code (the game's and the
// prototypes'): root canvases on the 1080 x 1920 portrait design (or
// another), rectangles, images (plain colours, sprites, rounded sliced
// panels), labels, icons and buttons in the look of toolkit/views/Style.h:
// buttons are rounded sliced sprites with bold labels; a caption that is one
// icon (toolkit/views/Icons.h) is set in the icon face.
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
// A root canvas on the portrait design that follows the screen's width on
// narrow screens (so nothing is cut off at the sides) and its height on wider
// ones, chosen again when the window changes shape.
engine::GameObject* GameCanvas(engine::World& world, const std::string& name, int sortingOrder);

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
// A sliced sprite (style::sprite::kPanel, kButton, kPill, kBlock) tinted
// with `color`; the corners keep their roundness on small rects (the border
// scale is fitted to the rect's size as built, at most `borderScale`).
engine::ui::Image* AddSliced(engine::GameObject* object, const std::string& sprite,
                             engine::Color color, bool raycastTarget = false,
                             float borderScale = 1);
// A rounded panel with a soft shadow.
engine::ui::Image* AddPanel(engine::GameObject* object, engine::Color color,
                            bool raycastTarget = false);
// A whole sprite (style::sprite::kCoin, kStar, kChapter) fitted into the
// rect without stretching, tinted with `color`.
engine::ui::Image* AddSprite(engine::GameObject* object, const std::string& sprite,
                             engine::Color color = engine::Color::white(),
                             bool raycastTarget = false);
// Centred text; a text that is one icon is set in the icon face.
engine::ui::Text* AddText(engine::GameObject* object, const std::string& text, int fontSize,
                          engine::Color color = engine::Color::white());
// A label stretched over `parent`, centred.
engine::ui::Text* Label(engine::GameObject* parent, const std::string& name,
                        const std::string& text, int fontSize,
                        engine::Color color = engine::Color::white());
// A rounded button (sliced style::sprite::kButton tinted with `color`) with
// a centred bold caption ("<name>/Label", an icon when the caption is one;
// ink or white, whichever reads better on `color`);
// `onClick` runs on a click while `owner` lives (owner null: as long as the
// button). The hit area is the whole rect.
engine::ui::Button* Button(engine::GameObject* parent, const std::string& name,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                           engine::Color color, const std::string& caption,
                           const engine::Component* owner, std::function<void()> onClick);

engine::Color Hex(unsigned rgb, float alpha = 1);
// The border scale that keeps a sliced sprite's corners round on a rect of
// `size`: 1, or less when the rect is smaller than the sprite's two borders.
float FittedBorderScale(const std::string& sprite, engine::Vector2 size, float borderScale = 1);

}  // namespace scene_kit
