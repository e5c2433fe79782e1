// The frame of every popup: backdrop, cream panel, title banner and the
// corner close button; the gift picture (see PopupBuilders.h).
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/scenes/PopupBuilders.h"
#include "screens/scenes/SceneKit.h"
#include "toolkit/views/Icons.h"

namespace screens::main_scene {
namespace {

// The banner is a capsule over the middle of the panel's top edge, nearly
// half of it above the panel; the title sits on its face (above the shadow),
// on one line.
constexpr float kBannerHeight = 150;
constexpr float kBannerRise = 64;
// The close button sits on the panel's top right corner, its centre on it.
constexpr engine::Vector2 kCloseSize{120, 120};

}  // namespace

PopupFrame MakePopupFrame(engine::GameObject* popups, const std::string& name,
                          engine::Vector2 size, const std::string& title,
                          engine::Color backdrop) {
    engine::GameObject* popup = scene_kit::Fill(popups, name);
    scene_kit::AddImage(popup, backdrop);
    engine::GameObject* panel = scene_kit::Rect(popup, "Panel", {0.5f, 0.5f}, {0, 0}, size);
    scene_kit::AddPanel(panel, style::palette::kCream);
    const float bannerWidth = size.x - 2 * (kCloseSize.x / 2 + style::space::kS);
    engine::GameObject* banner = scene_kit::Rect(panel, "Banner", {0.5f, 1}, {0, kBannerRise},
                                                 {bannerWidth, kBannerHeight});
    scene_kit::AddSliced(banner, style::sprite::kPill, style::palette::kBlue);
    engine::GameObject* heading = scene_kit::Rect(
        panel, "Title", {0.5f, 1}, {0, kBannerRise - style::shadow::kTop},
        {bannerWidth - 2 * style::space::kM, kBannerHeight - style::shadow::kTop -
                                                 style::shadow::kBottom});
    engine::ui::Text* text = scene_kit::AddText(heading, title, style::type::kHeading);
    text->fontStyle = engine::ui::FontStyle::Bold;
    text->horizontalOverflow = engine::ui::HorizontalWrapMode::Overflow;
    return {popup, panel, text};
}

engine::ui::Button* PopupCloseButton(engine::GameObject* panel, const engine::Component* owner,
                                     std::function<void()> onClick) {
    engine::ui::Button* close =
        scene_kit::Button(panel, "CloseBtn", {1, 1}, kCloseSize / 2, kCloseSize, style::palette::kRed, icons::kClose, owner,
                          std::move(onClick));
    close->transform()->Find("Label")->gameObject()->GetComponent<engine::ui::Text>()->fontSize =
        style::icon_size::kSmall;
    return close;
}

engine::ui::Text* PanelText(engine::GameObject* object, const std::string& text, int fontSize,
                            engine::Color color) {
    return scene_kit::AddText(object, text, fontSize, color);
}

void GiftPicture(engine::GameObject* object, engine::Color box, engine::Color ribbon,
                 bool opened) {
    scene_kit::AddSprite(object, opened ? style::sprite::kGiftOpen : style::sprite::kGift, box);
    scene_kit::AddSprite(scene_kit::Fill(object, "Ribbon"),
                         opened ? style::sprite::kGiftOpenRibbon : style::sprite::kGiftRibbon,
                         ribbon);
}

}  // namespace screens::main_scene
