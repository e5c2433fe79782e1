#pragma once
// The 17 mark colours of the word-search board and the draw over them. A draw
// hands out the current colour first and then picks the next one at random
// from the free list, which leaves out the current colour (until the list runs
// low) and every colour already taken by a recorded found word (the used list).
//
// All state is static, one copy for the process; the scene object only stands
// for the level start: OnLevelInit hears the play view's will-appear
// (ScreenNotifications) and runs once before its first frame, so the free list
// is rebuilt every time the play view is about to show. Unlike other
// singletons it never publishes an Instance.
//
// When all 17 colours are taken by found words the free list stays empty
// after a refill; the draw then falls back to the whole palette (colours
// repeat) instead of picking from an empty list. Getters given an index
// outside 0..16 answer with colour 0, and SetIndex ignores such an index.
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "toolkit/singleton/SingleInstance.h"

class LineColor : public SingleInstance<LineColor> {
  public:
    static constexpr int kColorCount = 17;
    // Refill the free list when a draw leaves this many entries or fewer.
    static constexpr size_t kRefillAt = 2;

    // The colour word strokes fade to when they fly off at a level's end.
    static constexpr engine::Color SunColor{1.0f, 200.0f / 255.0f, 100.0f / 255.0f, 0.75f};
    // Palette texts, RRGGBB.
    static constexpr std::array<const char*, kColorCount> kPaletteRgb = {
        "00C7CC", "005BF4", "F40000", "FF7587", "F4CB00", "FE5500", "64BF09", "149956", "8A4412",
        "8826FF", "FF2687", "00BA8B", "8193FC", "FCA800", "B8860B", "1E90FF", "FF00FF"};
    // Half transparent (alpha 0x7F) and opaque entries of the palette.
    static const std::array<engine::Color, kColorCount>& ColorArray();
    static const std::array<engine::Color, kColorCount>& ColorArrayNoAlpha();

    static inline int ColorIndex = 0;
    static inline std::vector<int> IndexList;  // free list
    static inline std::vector<int> UsingList;  // used list

    void Awake() override {}
    void Start() override;

    // The free list becomes every index 0..16, ascending, not in the used list.
    static void OnLevelInit();
    static void AddUsing(int Index);
    // Empties the used list, then OnLevelInit.
    static void Reset();
    // Draws the next current index; `word` is not used.
    static void RegainColor(const std::string& word = {});

    static engine::Color GetColor();
    static engine::Color GetColorNoAlpha();
    // The current colour, then a draw.
    static engine::Color GetColorAndRegain();
    static engine::Color GetColorAndRegainNoAlpha();
    static engine::Color GetColorNoAlpha(int Index);
    // The colour of Index, then a draw.
    static engine::Color GetColorByIndexDup(int Index);
    static engine::Color GetColorByIndexDupNoAlpha(int Index);
    static void SetIndex(int Index);
    static int GetIndex() { return ColorIndex; }

    static bool IsValidIndex(int Index) { return Index >= 0 && Index < kColorCount; }
};
