#pragma once
// Interface texts as the screens show them: an absent text reads as empty,
// right-to-left languages are shaped for drawing, and a level caption puts
// the number into its label ("Level {0}"), or for a right-to-left language
// reads the number, one space, then the shaped label.
#include <optional>
#include <string>

#include "state/progress/InterfaceTexts.h"

namespace screen_texts {

// The text of the current language, or nullopt while the texts are not loaded
// or the language has no such text.
std::optional<std::string> Find(InterfaceTexts::Text InterfaceTexts::*member);
// The text shaped for a right-to-left language (unchanged otherwise).
std::string Shaped(const std::string& text);
// The caption of a level number with `label` ("{0}" marks the number).
std::string LevelCaption(const std::string& label, int number);

}  // namespace screen_texts
