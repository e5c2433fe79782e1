#pragma once
// The level list of the current language, read from the packed level file
// when the object is created (before the scene's first frame).
//
// Level text: one level per non-empty line (CR, LF or both separate lines),
// "WORD;WORD---Name"; position order - 1 of allLevelsData holds level `order`.
// A line without "---" is skipped with a logged error and the following lines
// keep consecutive orders. A language without a level file (or with no usable
// line) falls back to the English levels with a logged warning.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/data/WordLevel.h"
#include "toolkit/singleton/SingleInstance.h"

class LevelData : public SingleInstance<LevelData> {
  public:
    static constexpr const char* kFallbackLevelsFile = "Data/usl";

    std::vector<WordLevel> allLevelsData;

    void Awake() override;

    // Refills allLevelsData from the level file of the current language.
    void CreaterWordLevelArray();
    // The unpacked level text of the current language; absent when it cannot be read.
    std::optional<std::string> getJsonString() const;

    int LevelCount() const { return static_cast<int>(allLevelsData.size()); }
    // The level of a 1-based order; nullptr outside the list.
    const WordLevel* LevelAt(int order) const;

    // The levels of a level text, skipping (and logging) malformed lines.
    static std::vector<WordLevel> ParseLevels(std::string_view text);
    // The levels of the packed level file at a resource path; empty (with a
    // logged error) when it cannot be read.
    static std::vector<WordLevel> LoadLevels(const std::string& path);
};
