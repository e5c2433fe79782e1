#pragma once
// The scene builders' kit lives in the toolkit, where the prototypes' scenes
// use it too. The game's own additions: its root canvases and the captions
// of its placeholder buttons.
#include <string>

#include "toolkit/views/SceneKit.h"

namespace scene_kit {

// A root canvas of the game: RootCanvas on the portrait design, following the
// screen's width on narrow screens (so nothing is cut off at the sides) and
// its height on wider ones, chosen again when the window changes shape.
engine::GameObject* GameCanvas(engine::World& world, const std::string& name, int sortingOrder);

// Captions of the placeholder buttons that stand for their pictures. Symbols,
// not words: every word on the screens comes from the interface texts of the
// language in play.
inline constexpr const char* kInviteGlyph = "\u2709";    // envelope
inline constexpr const char* kSettingsGlyph = "\u2699";  // gear
inline constexpr const char* kBackGlyph = "\u25c0";      // left triangle
inline constexpr const char* kShuffleGlyph = "\u21c4";   // two arrows
inline constexpr const char* kHintGlyph = "?";
inline constexpr const char* kVideoGlyph = "\u25b6";  // play triangle
inline constexpr const char* kBonusGlyph = "\u2605";  // star
inline constexpr const char* kFanGlyph = "\u224b";    // wind
inline constexpr const char* kMapGlyph = "\u2630";    // list
inline constexpr const char* kLevelsGlyph = "\u25a6";  // grid
inline constexpr const char* kCloseGlyph = "\u2715";   // cross
inline constexpr const char* kDictionaryGlyph = "Aa";

}  // namespace scene_kit
