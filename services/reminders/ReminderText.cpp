/*
 * Completes a text in one pass from left to right, searching on behind each placeholder, so a
 * "{0}" inside the word itself is not replaced again.
 */
#include "services/reminders/ReminderText.h"

std::string CompleteReminderText(std::string_view text, std::string_view word, bool rightToLeft) {
    if (rightToLeft) return std::string(text) + " " + std::string(word);
    static constexpr std::string_view kPlaceholder = "{0}";
    std::string out;
    size_t from = 0;
    for (size_t at = text.find(kPlaceholder); at != std::string_view::npos;
         at = text.find(kPlaceholder, from)) {
        out.append(text.substr(from, at - from));
        out.append(word);
        from = at + kPlaceholder.size();
    }
    // Copies the rest, or the whole text when no placeholder was found and `from` is still 0.
    out.append(text.substr(from));
    return out;
}
