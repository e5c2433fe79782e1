/*
 * Fills the label on its own object at each enable, so a language change shows at the next enable.
 */
#include "screens/popups/PopupText.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "screens/home/ScreenTexts.h"

void PopupText::OnEnable() {
    auto* label = GetComponent<engine::ui::Text>();
    if (!label) return;
    const std::optional<std::string> text = member ? screen_texts::Find(member) : std::nullopt;
    // The fallback is written as it stands, without shaping.
    label->text = text ? screen_texts::Shaped(*text) : fallback;
}
