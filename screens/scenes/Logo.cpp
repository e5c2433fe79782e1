#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/scenes/SceneKit.h"

namespace scene_kit {

engine::ui::Image* Logo(engine::GameObject* parent, engine::Vector2 position) {
    engine::GameObject* logo = Rect(parent, "Logo", {0.5f, 1}, position, {900, 260});
    engine::ui::Image* plaque = AddPanel(logo, kLogoPlaque);
    for (const bool shadow : {true, false}) {
        engine::ui::Text* text =
            Label(logo, shadow ? "Shadow" : "Text", "TESSALY", style::type::kDisplay,
                  shadow ? style::Rgb(0x000000, 0.35f) : style::palette::kWhite);
        text->font = style::face::kDisplay;
        text->fontStyle = engine::ui::FontStyle::Bold;
        // Centred on the plaque's face (above its shadow), the shadow a
        // little below the letters.
        text->transform()->SetAnchoredPosition({0, shadow ? 0.0f : 8.0f});
    }
    return plaque;
}

}  // namespace scene_kit
