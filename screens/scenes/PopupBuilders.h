#pragma once
// The dialogs of the popup canvas ("Popups"), one builder each. Every popup
// is a full-screen object with a dimmed backdrop and a "Panel" holding its
// "Title" and its buttons; it is built switched off and returned.
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "screens/scenes/MainSceneParts.h"
#include "state/progress/InterfaceTexts.h"
#include "toolkit/views/Style.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace screens::main_scene {

// The frame every popup shares: "<name>" stretched over the popup canvas
// with the backdrop (`backdrop`, the dim by default) on its own object, a
// rounded cream "Panel" of `size` at the centre, a title banner
// ("Panel/Banner") straddling the panel's top edge and the bold title on it
// ("Panel/Title", `title` until a localiser writes it). Built switched on.
struct PopupFrame {
    engine::GameObject* popup;
    engine::GameObject* panel;
    engine::ui::Text* title;
};
PopupFrame MakePopupFrame(engine::GameObject* popups, const std::string& name,
                          engine::Vector2 size, const std::string& title,
                          engine::Color backdrop = style::palette::kDim);
// The close button on the panel's top right corner ("Panel/CloseBtn").
engine::ui::Button* PopupCloseButton(engine::GameObject* panel, const engine::Component* owner,
                                     std::function<void()> onClick);
// Text on the panel's cream face: ink, or muted for secondary lines.
engine::ui::Text* PanelText(engine::GameObject* object, const std::string& text, int fontSize,
                            engine::Color color = style::palette::kInk);

// A gift box drawn on `object` (fitted to its rect) in `box`'s colour, its
// ribbon ("<object>/Ribbon") in `ribbon`'s; `opened` draws it lid off.
void GiftPicture(engine::GameObject* object, engine::Color box,
                 engine::Color ribbon = style::palette::kGold, bool opened = false);

engine::GameObject* BuildDailyRewardPopup(engine::GameObject* popups, Built& built);
engine::GameObject* BuildSettingsPopup(engine::GameObject* popups);
engine::GameObject* BuildShopPopup(engine::GameObject* popups);
engine::GameObject* BuildRatePopup(engine::GameObject* popups);
engine::GameObject* BuildBonusWordsPopup(engine::GameObject* popups, Built& built);

// The play screen's bonus-word button ("<play>/BonusWord/Btn" with its
// counter "Btn/Count"); its coins fly to `built.coinTarget` once the heads-up
// buttons exist (BuildHud sets it).
void BuildBonusWordButton(engine::GameObject* play, Built& built);
// The templates of the bonus-word button's rings and of a dictionary row.
void RegisterBonusWordTemplates(engine::World& world);

// An appear or disappear animation object of `popup` (switched off) that
// scales and fades `panel` when switched on.
engine::GameObject* PopupMotionObject(engine::GameObject* popup, const char* name,
                                      engine::GameObject* panel, bool appear);

// Makes `label` show an interface text of the language in play once the
// texts are loaded; `fallback` until then, or where the texts have none.
void AddPopupText(engine::GameObject* label, InterfaceTexts::Text InterfaceTexts::*member,
                  const std::string& fallback);

}  // namespace screens::main_scene
