/*
 * Puts the game's name in bold display type on a plaque image.
 */
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/scenes/SceneKit.h"

namespace scene_kit {

// The anchor is the parent's top centre, so a negative y moves down: the loading scene passes {0,
// -420}.
engine::ui::Image* Logo(engine::GameObject* parent, engine::Vector2 position) {
    engine::GameObject* logo = Rect(parent, "Logo", {0.5f, 1}, position, {900, 260});
    engine::ui::Image* plaque = AddPanel(logo, kLogoPlaque);
    engine::ui::Text* text =
        Label(logo, "Text", "TESSALY", style::type::kDisplay, style::palette::kWhite);
    text->font = style::face::kDisplay;
    text->fontStyle = engine::ui::FontStyle::Bold;
    // Centred on the plaque's face, above its shadow.
    text->transform()->SetAnchoredPosition({0, 6});
    return plaque;
}

}  // namespace scene_kit
