/*
 * Fills one label with an interface text, polling from Start() and Update() until `compose` yields
 * a value.
 */
#include "screens/home/InterfaceTextLabel.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "screens/home/ScreenTexts.h"

void InterfaceTextLabel::Show(InterfaceTexts::Text InterfaceTexts::*member) {
    compose = [member]() -> std::optional<std::string> {
        const std::optional<std::string> text = screen_texts::Find(member);
        if (!text) return std::nullopt;
        return screen_texts::Shaped(*text);
    };
}

void InterfaceTextLabel::Write() {
    if (written_ || !compose) return;
    const std::optional<std::string> text = compose();
    if (!text) return;
    if (auto* label = GetComponent<engine::ui::Text>()) label->text = *text;
    // Set even when the object has no Text component, so polling ends; a later Show() no longer
    // changes the label.
    written_ = true;
}
