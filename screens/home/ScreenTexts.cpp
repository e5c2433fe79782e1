/*
 * Looks up interface texts in GameData and prepares them for drawing, with
 * BackgroundControl::is_ar_language deciding at each call whether a text is shaped.
 */
#include "screens/home/ScreenTexts.h"

#include "platform/text/Bidi.h"
#include "platform/text/Format.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/GameData.h"

namespace screen_texts {

std::optional<std::string> Find(InterfaceTexts::Text InterfaceTexts::*member) {
    const auto texts = GameData::Texts();
    if (!texts) return std::nullopt;
    return (*texts).*member;
}

std::string Shaped(const std::string& text) {
    return BackgroundControl::is_ar_language ? engine::Bidi::Shape(text) : text;
}

std::string LevelCaption(const std::string& label, int number) {
    // Only the label is shaped; the digits are joined on afterwards, and Format() is not used.
    if (BackgroundControl::is_ar_language) return std::to_string(number) + " " + Shaped(label);
    return engine::Format(label, number);
}

}  // namespace screen_texts
