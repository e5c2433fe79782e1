#pragma once
// The dialogs of the popup canvas ("Popups"), one builder each. Every popup
// is a full-screen object with a dimmed backdrop and a "Panel" holding its
// "Title" and its buttons; it is built switched off and returned.
#include <string>

#include "platform/engine/GameObject.h"
#include "screens/scenes/MainSceneParts.h"
#include "state/progress/InterfaceTexts.h"

namespace screens::main_scene {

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
