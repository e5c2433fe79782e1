#pragma once
// A reminder text completed by a word. Right-to-left texts are followed by a
// blank and the word. Any other text is a format whose placeholder "{0}" the
// word replaces (every "{0}"); nothing else in it is interpreted, so a text
// with stray braces, or one from the remote configuration with other
// placeholders, comes out as written.
#include <string>
#include <string_view>

std::string CompleteReminderText(std::string_view text, std::string_view word, bool rightToLeft);
