/*
 * Keeps the current colour index and draws its successor at random from a free list, with two
 * fixed palettes that differ only in alpha. The getters read the palettes through At, and those
 * that also draw go through RegainColor. OnLevelInit rebuilds the free list from the used list, so
 * a change to the used list shows only after the next rebuild.
 */
#include "board/marks/LineColor.h"

#include <algorithm>

#include "platform/engine/Random.h"
#include "platform/engine/ResetRegistry.h"
#include "toolkit/utils/ColorUtils.h"

namespace {

using Easy::Dev::Utils::ColorUtils;

// The alpha text goes after the RRGGBB digits: "00C7CC" with "7F" is parsed as "00C7CC7F".
std::array<engine::Color, LineColor::kColorCount> BuildPalette(const char* alpha) {
    std::array<engine::Color, LineColor::kColorCount> palette;
    for (int i = 0; i < LineColor::kColorCount; ++i) {
        palette[i] = ColorUtils::ParseHtml(std::string(LineColor::kPaletteRgb[i]) + alpha);
    }
    return palette;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

const engine::Color& At(const std::array<engine::Color, LineColor::kColorCount>& palette,
                        int index) {
    return palette[LineColor::IsValidIndex(index) ? index : 0];
}

// An empty free list is a valid start, because the first draw finds it at or below kRefillAt and
// refills it.
void ResetStatics() {
    LineColor::ColorIndex = 0;
    LineColor::IndexList.clear();
    LineColor::UsingList.clear();
}

const bool kResetRegistered = engine::ResetRegistry::Add("LineColor", ResetStatics);

}  // namespace

const std::array<engine::Color, LineColor::kColorCount>& LineColor::ColorArray() {
    static const auto palette = BuildPalette("7F");
    return palette;
}

const std::array<engine::Color, LineColor::kColorCount>& LineColor::ColorArrayNoAlpha() {
    static const auto palette = BuildPalette("FF");
    return palette;
}

void LineColor::Start() {
    OnLevelInit();
}

void LineColor::OnLevelInit() {
    IndexList.clear();
    for (int i = 0; i < kColorCount; ++i) {
        if (!Contains(UsingList, i)) IndexList.push_back(i);
    }
}

void LineColor::AddUsing(int Index) {
    if (!Contains(UsingList, Index)) UsingList.push_back(Index);
}

void LineColor::Reset() {
    // Must precede the rebuild, which skips every index still in the used list.
    UsingList.clear();
    OnLevelInit();
}

void LineColor::RegainColor(const std::string&) {
    // The current index leaves the list now, not when it was picked, so a colour set through
    // SetIndex is taken out too.
    auto it = std::find(IndexList.begin(), IndexList.end(), ColorIndex);
    if (it != IndexList.end()) IndexList.erase(it);
    // With nothing used, three entries including the current one shrink to two and refill to 17.
    // The refill brings the current colour back, so the same colour can come twice in a row.
    if (IndexList.size() <= kRefillAt) OnLevelInit();
    if (IndexList.empty()) {
        // Every colour is taken by a found word: repeat colours rather than
        // draw from nothing.
        for (int i = 0; i < kColorCount; ++i)
            IndexList.push_back(i);
    }
    ColorIndex = IndexList[engine::Random::Range(0, static_cast<int>(IndexList.size()))];
}

engine::Color LineColor::GetColor() {
    return At(ColorArray(), ColorIndex);
}

engine::Color LineColor::GetColorNoAlpha() {
    return At(ColorArrayNoAlpha(), ColorIndex);
}

engine::Color LineColor::GetColorAndRegain() {
    // Read before the draw, which overwrites ColorIndex.
    const engine::Color color = GetColor();
    RegainColor();
    return color;
}

engine::Color LineColor::GetColorAndRegainNoAlpha() {
    const engine::Color color = GetColorNoAlpha();
    RegainColor();
    return color;
}

engine::Color LineColor::GetColorNoAlpha(int Index) {
    return At(ColorArrayNoAlpha(), Index);
}

engine::Color LineColor::GetColorByIndexDup(int Index) {
    const engine::Color color = At(ColorArray(), Index);
    // The draw removes the current colour from the free list, not the colour of Index.
    RegainColor();
    return color;
}

engine::Color LineColor::GetColorByIndexDupNoAlpha(int Index) {
    const engine::Color color = At(ColorArrayNoAlpha(), Index);
    RegainColor();
    return color;
}

void LineColor::SetIndex(int Index) {
    if (IsValidIndex(Index)) ColorIndex = Index;
}
