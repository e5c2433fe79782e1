#pragma once
// Small builders for the scenes made in code: root canvases on the
// 1080 x 1920 portrait design, rectangles, plain-colour images, labels and
// buttons. Placeholder art: flat colours and captions.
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

// Captions of the placeholder buttons that stand for their pictures. Symbols,
// not words: every word on the screens comes from the interface texts of the
// language in play.
inline constexpr const char* kInviteGlyph = "\u2709";   // envelope
inline constexpr const char* kSettingsGlyph = "\u2699"; // gear
inline constexpr const char* kBackGlyph = "\u25c0";     // left triangle
inline constexpr const char* kShuffleGlyph = "\u21c4";  // two arrows
inline constexpr const char* kHintGlyph = "?";
inline constexpr const char* kVideoGlyph = "\u25b6";    // play triangle
inline constexpr const char* kBonusGlyph = "\u2605";    // star
inline constexpr const char* kFanGlyph = "\u224b";      // wind
inline constexpr const char* kMapGlyph = "\u2630";      // list
inline constexpr const char* kLevelsGlyph = "\u25a6";   // grid
inline constexpr const char* kCloseGlyph = "\u2715";    // cross
inline constexpr const char* kDictionaryGlyph = "Aa";

// A root canvas scaled from the design size, with a canvas group and a raycaster.
engine::GameObject* RootCanvas(engine::World& world, const std::string& name, int sortingOrder);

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
