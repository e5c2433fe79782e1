#pragma once
// The scene builders' kit lives in the toolkit, where the prototypes' scenes
// use it too, with the look (Style.h) and the icons (Icons.h). The game's own
// additions: its root canvases and the captions of its picture buttons.
#include <string>

#include "toolkit/views/Icons.h"
#include "toolkit/views/SceneKit.h"
#include "toolkit/views/Style.h"

namespace scene_kit {

// Captions of the buttons that show pictures: icons of the icon face (see
// toolkit/views/Icons.h), never words: every word on the screens comes from
// the interface texts of the language in play.
inline constexpr const char* kInviteGlyph = icons::kMail;
inline constexpr const char* kSettingsGlyph = icons::kSettings;
inline constexpr const char* kBackGlyph = icons::kBack;
inline constexpr const char* kShuffleGlyph = icons::kShuffle;
inline constexpr const char* kHintGlyph = icons::kHint;
inline constexpr const char* kVideoGlyph = icons::kVideo;
inline constexpr const char* kBonusGlyph = icons::kStar;
inline constexpr const char* kFanGlyph = icons::kFan;
inline constexpr const char* kMapGlyph = icons::kMap;
inline constexpr const char* kLevelsGlyph = icons::kLevels;
inline constexpr const char* kCloseGlyph = icons::kClose;
inline constexpr const char* kDictionaryGlyph = icons::kDictionary;

// The game's name in the display face, white on a rounded plaque ("Logo",
// its text "Logo/Text"), centred at `position` below the top of `parent`
// (the home and loading screens). Returns the plaque.
inline constexpr engine::Color kLogoPlaque = style::palette::kPurple;
engine::ui::Image* Logo(engine::GameObject* parent, engine::Vector2 position);

}  // namespace scene_kit
