#pragma once
// The look of every scene built in code, in one place (see assets/STYLE.md):
// the palette, the palette of a wallpaper series, corner radii, shadows,
// spacing, the type scale, the faces and the interface sprites. Sizes are in
// units of the 1080 x 1920 portrait design.
#include <string_view>

#include "platform/engine/Math.h"

namespace style {

// 0xRRGGBB as a colour.
constexpr engine::Color Rgb(unsigned rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
            alpha};
}

// Fixed colours. Buttons with white labels use colours on which white text
// keeps a contrast of at least 4.5 : 1; gold carries ink labels.
namespace palette {
inline constexpr engine::Color kInk = Rgb(0x22303f);    // dark text, outlines
inline constexpr engine::Color kWhite = Rgb(0xffffff);  // light text, panel faces
inline constexpr engine::Color kCream = Rgb(0xfff7e8);  // popup and card faces
inline constexpr engine::Color kGreen = Rgb(0x1b7f3a);  // play, next, confirm
inline constexpr engine::Color kBlue = Rgb(0x1e6fd9);   // secondary actions
inline constexpr engine::Color kPurple = Rgb(0x7b3fc4); // videos, rewards
inline constexpr engine::Color kRed = Rgb(0xc62828);    // close, wrong, warnings
inline constexpr engine::Color kGold = Rgb(0xffb628);   // coins, stars, highlights
inline constexpr engine::Color kShade = Rgb(0x22303f, 0.85f);  // counters and bars on wallpapers
inline constexpr engine::Color kMuted = Rgb(0x5b6b7c);  // secondary text on light faces
inline constexpr engine::Color kDim = Rgb(0x000000, 0.6f);     // the backdrop behind popups
}  // namespace palette

// The colours that go with one wallpaper: its series colour and whether
// texts on it are dark (see BackgroundControl::ColorByLevel, useBlackColor).
struct SeriesPalette {
    engine::Color series;   // the wallpaper's own colour
    engine::Color button;   // the series colour deep enough for white labels
    engine::Color text;     // text straight on the wallpaper
    engine::Color panel;    // bars and counters on the wallpaper
    engine::Color onPanel;  // text on `panel`
};
SeriesPalette PaletteOf(engine::Color series, bool darkText);

// Relative luminance and contrast ratio (1 to 21) of two opaque colours.
float Luminance(engine::Color c);
float ContrastRatio(engine::Color a, engine::Color b);
// Ink or white, whichever reads better on an opaque `background`; white on
// a translucent one (what shows through is not known here).
engine::Color TextOn(engine::Color background);
// `c` darkened (or, on dark `against`, lightened) step by step until it has
// at least `ratio` contrast with `against`.
engine::Color WithContrast(engine::Color c, engine::Color against, float ratio = 4.5f);

// Corner radii of the sprites at a border scale of 1, and the nine-slice
// border of each sprite (assets/art/sprites.txt).
namespace radius {
inline constexpr float kPanel = 36;
inline constexpr float kButton = 40;
inline constexpr float kPill = 46;
inline constexpr float kBlock = 30;
}  // namespace radius

// Spacing steps.
namespace space {
inline constexpr float kXs = 8;
inline constexpr float kS = 16;
inline constexpr float kM = 24;
inline constexpr float kL = 40;
inline constexpr float kXl = 64;
}  // namespace space

// The type scale: font sizes in design units.
namespace type {
inline constexpr int kDisplay = 150;  // the logo
inline constexpr int kTitle = 96;     // screen and popup titles
inline constexpr int kHeading = 72;   // big buttons, counters, the picked word
inline constexpr int kBody = 56;      // body text, small buttons
inline constexpr int kLabel = 48;     // labels, toasts
inline constexpr int kCaption = 40;   // captions over counters
inline constexpr int kSmall = 32;     // fine print
}  // namespace type

// Icon sizes in design units (icons are text in the icon face).
namespace icon_size {
inline constexpr int kLarge = 96;
inline constexpr int kMedium = 72;
inline constexpr int kSmall = 56;
}  // namespace icon_size

// Font families (engine::ui::Text::font); FontStyle::Bold picks the bold face.
namespace face {
inline constexpr const char* kInterface = "Sans";
inline constexpr const char* kDisplay = "Display";
inline constexpr const char* kIcons = "Icons";
}  // namespace face

// The interface sprites (resource paths; drawn from assets/art/<name>.svg).
namespace sprite {
inline constexpr const char* kPanel = "ui/panel";    // sliced, soft shadow
inline constexpr const char* kButton = "ui/button";  // sliced, lip and soft shadow
inline constexpr const char* kPill = "ui/pill";      // sliced capsule: counters, bars
inline constexpr const char* kBlock = "ui/block";    // sliced letter block, soft shadow
inline constexpr const char* kCoin = "ui/coin";      // full colour
inline constexpr const char* kStar = "ui/star";      // full colour
inline constexpr const char* kChapter = "ui/chapter";  // tinted by the chapter's colour
inline constexpr const char* kMark = "ui/mark";  // sliced, round, flat: marks on a board
inline constexpr const char* kBar = "ui/bar";    // progress fill, drawn whole and cropped
inline constexpr const char* kGift = "ui/gift";                  // tinted box, lid on
inline constexpr const char* kGiftRibbon = "ui/gift_ribbon";     // tinted, over kGift
inline constexpr const char* kGiftOpen = "ui/gift_open";         // tinted box, lid off
inline constexpr const char* kGiftOpenRibbon = "ui/gift_open_ribbon";  // over kGiftOpen
inline constexpr const char* kKnob = "ui/knob";                  // a switch's knob, white
}  // namespace sprite

// Soft shadows are part of the sliced sprites: each sprite leaves a margin
// around its shape for its shadow, so a shape is drawn this much inside its
// rect (at a border scale of 1): sides, top and bottom.
namespace shadow {
inline constexpr float kSide = 10;
inline constexpr float kTop = 8;
inline constexpr float kBottom = 20;
}  // namespace shadow

}  // namespace style
