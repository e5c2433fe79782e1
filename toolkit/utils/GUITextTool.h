#pragma once
// Checks on user-typed text.
#include <string_view>

namespace GUIToolkit::Text {

class GUITextTool {
  public:
    // True for an e-mail address, blanks allowed around it: a first part of
    // letters, digits, "_" or "-", then any number of "." + word characters;
    // "@"; one or more groups of word characters each followed by "."; and a
    // last group of 2 to 5 word characters. Word characters are letters and
    // digits of any script and "_". Runs in time linear in the text's length.
    static bool IsEmail(std::string_view strInput);
};

}  // namespace GUIToolkit::Text
