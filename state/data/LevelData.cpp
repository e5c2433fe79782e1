#include "state/data/LevelData.h"

#include <new>

#include "platform/engine/Log.h"
#include "state/data/SafetyUtils.h"
#include "state/lang/BackgroundControl.h"

namespace {

constexpr std::string_view kNameSeparator = "---";

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        const size_t stop = end == std::string_view::npos ? text.size() : end;
        if (stop > start) lines.push_back(text.substr(start, stop - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// An empty word can never be found, so a level holding one could never be
// completed: drop it.
void DropEmptyWords(std::vector<std::string>& words, int lineNumber) {
    const auto dropped = std::erase(words, std::string());
    if (dropped == 0) return;
    engine::Log::Warning("Level line " + std::to_string(lineNumber) + " has " +
                         std::to_string(dropped) + " empty word(s); dropped");
}

}  // namespace

void LevelData::Awake() {
    SingleInstance<LevelData>::Awake();
    CreaterWordLevelArray();
}

std::optional<std::string> LevelData::getJsonString() const {
    return Cross::Utils::SafetyUtils::Decompress(BackgroundControl::GetLevelsFile());
}

void LevelData::CreaterWordLevelArray() {
    allLevelsData.clear();
    const std::string path = BackgroundControl::GetLevelsFile();
    ReadLevels(path, getJsonString());
    if (!allLevelsData.empty() || path == kFallbackLevelsFile) return;
    engine::Log::Warning("No levels in " + path + "; playing the English levels");
    ReadLevels(kFallbackLevelsFile, Cross::Utils::SafetyUtils::Decompress(kFallbackLevelsFile));
}

void LevelData::ReadLevels(const std::string& path, const std::optional<std::string>& text) {
    if (!text) return;
    try {
        allLevelsData = ParseLevels(*text);
    } catch (const std::bad_alloc&) {
        allLevelsData.clear();
        engine::Log::Error("Levels of " + path + " could not be read: out of memory");
    }
}

const WordLevel* LevelData::LevelAt(int order) const {
    if (order < 1 || order > LevelCount()) return nullptr;
    return &allLevelsData[static_cast<size_t>(order - 1)];
}

std::vector<WordLevel> LevelData::ParseLevels(std::string_view text) {
    std::vector<WordLevel> levels;
    int lineNumber = 0;
    for (std::string_view line : SplitLines(text)) {
        ++lineNumber;
        const size_t cut = line.find(kNameSeparator);
        if (cut == std::string_view::npos) {
            engine::Log::Error("Level line " + std::to_string(lineNumber) +
                               " has no \"---\"; skipped");
            continue;
        }
        std::string_view rest = line.substr(cut + kNameSeparator.size());
        WordLevel level;
        level.LevelName = std::string(rest.substr(0, rest.find(kNameSeparator)));
        level.puzzleItems = SplitKeepingEmpty(line.substr(0, cut), ';');
        DropEmptyWords(level.puzzleItems, lineNumber);
        level.order = static_cast<int>(levels.size()) + 1;
        levels.push_back(std::move(level));
    }
    return levels;
}
