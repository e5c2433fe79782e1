#pragma once
// The buttons' pictures: code points of the icon face (style::face::kIcons,
// Font Awesome 4.7), drawn as text so that they scale to any window. A text
// that is one icon is set in the icon face by the scene kit (scene_kit::
// AddText, Label, Button); elsewhere set `font` to style::face::kIcons.
#include <string_view>

namespace icons {

inline constexpr const char* kSettings = "\uf013";    // cog
inline constexpr const char* kHint = "\uf0eb";        // light bulb
inline constexpr const char* kShuffle = "\uf074";     // crossed arrows
inline constexpr const char* kFan = "\uf0d0";         // magic wand: reveals a word
inline constexpr const char* kVideo = "\uf03d";       // video camera
inline constexpr const char* kPlay = "\uf04b";        // play triangle
inline constexpr const char* kMap = "\uf279";         // folded map: the chapters
inline constexpr const char* kBack = "\uf053";        // chevron left
inline constexpr const char* kClose = "\uf00d";       // cross
inline constexpr const char* kGift = "\uf06b";        // wrapped present
inline constexpr const char* kMail = "\uf0e0";        // envelope: invite friends
inline constexpr const char* kLevels = "\uf00a";      // grid of squares
inline constexpr const char* kDictionary = "\uf02d";  // book
inline constexpr const char* kStar = "\uf005";        // star
inline constexpr const char* kCheck = "\uf00c";       // check mark
inline constexpr const char* kLock = "\uf023";        // padlock
inline constexpr const char* kPointer = "\uf0a6";     // hand pointing up
inline constexpr const char* kDiamond = "\uf219";     // diamond: brilliance
inline constexpr const char* kCart = "\uf07a";        // shopping cart: the shop
inline constexpr const char* kSound = "\uf028";       // speaker
inline constexpr const char* kMusic = "\uf001";       // note
inline constexpr const char* kTrophy = "\uf091";      // trophy
inline constexpr const char* kBell = "\uf0f3";        // bell: reminders
inline constexpr const char* kShield = "\uf132";      // shield: privacy
inline constexpr const char* kLifeRing = "\uf1cd";    // life ring: support

// True when `text` is exactly one code point of the icon face's private
// range (U+F000 to U+F8FF, three bytes of UTF-8).
constexpr bool IsIcon(std::string_view text) {
    return text.size() == 3 && static_cast<unsigned char>(text[0]) == 0xef &&
           static_cast<unsigned char>(text[1]) >= 0x80 &&
           static_cast<unsigned char>(text[1]) <= 0xa3;
}

}  // namespace icons
