/*
 * Answers, from fixed tables, which three cells the tutorial finger visits for a step and
 * language, and converts a cell to an anchored position. For strips the prefix's underscore, picks
 * the step's table and lets Lookup scan it; AnchoredPosition is a separate calculation that the
 * caller applies to each point.
 */
#include "screens/guide/GuideFingerPoints.h"

#include <algorithm>
#include <initializer_list>

namespace GuideFingerPoints {
namespace {

struct Row {
    std::initializer_list<std::string_view> languages;
    Path path;
};

// Each step's rows in order; the last row (no languages) holds every other prefix.
const Row kStep1[] = {
    {{"ar"}, {{2, -1}, {0, -1}, {0, 0}}},
    {{"bg", "bn", "cs", "da", "es", "hi", "it", "lt", "no", "pl", "pt", "th", "ur"},
     {{0, 0}, {0, -1}, {2, -1}}},
    {{"de", "fi", "hr", "hu", "id", "kk", "ms", "ru", "sl", "sr", "tr"}, {{0, 2}, {0, 0}, {2, 0}}},
    {{}, {{0, 1}, {0, 0}, {2, 0}}},
};

const Row kStep2[] = {
    {{"ar"}, {{0, 2}, {2, 2}, {2, 0}}},
    {{"bg", "bn", "cs", "da", "es", "hi", "it", "lt", "pl", "pt", "ur"}, {{1, 1}, {2, 1}, {2, 0}}},
    {{"no", "th"}, {{0, 1}, {2, 1}, {2, 0}}},
    {{"hu", "kk"}, {{2, 1}, {3, 1}, {3, 0}}},
    {{"de", "fi", "hr", "id", "ms", "ru", "sl", "sr", "tr"}, {{1, 1}, {3, 1}, {3, 0}}},
    {{}, {{0, 2}, {2, 2}, {2, 1}}},
};

const Row kStep3[] = {
    {{"ar"}, {{1, 3}, {3, 3}, {3, 0}}},
    {{"az"}, {{0, 3}, {3, 3}, {3, 0}}},
    {{"bn", "es", "it", "lt", "pt"}, {{1, 2}, {3, 2}, {3, 0}}},
    {{"bg", "cs", "da", "hi", "no", "pl", "th", "ur"}, {{2, 2}, {3, 2}, {3, 0}}},
    {{"de", "fi", "hr", "hu", "id", "kk", "ms", "ru", "sl", "sr", "tr"}, {{0, 3}, {3, 3}, {3, 2}}},
    {{}, {{2, 3}, {3, 3}, {3, 0}}},
};

// The first row that lists the language wins. A row with an empty list matches whatever is asked,
// so it must stay last or it would hide the rows below it. In step 2, "no" passes the first two
// rows and takes (0,1), (2,1), (2,0).
template <size_t N>
Path Lookup(const Row (&rows)[N], std::string_view language) {
    for (const Row& row : rows) {
        if (row.languages.size() == 0) return row.path;
        if (std::find(row.languages.begin(), row.languages.end(), language) !=
            row.languages.end()) {
            return row.path;
        }
    }
    return {};
}

// Removes one trailing underscore, so "ar_" and "ar" find the same row; an empty prefix is left as
// it is.
std::string_view WithoutUnderscore(std::string_view prefix) {
    if (!prefix.empty() && prefix.back() == '_') prefix.remove_suffix(1);
    return prefix;
}

}  // namespace

Path For(int step, std::string_view language) {
    language = WithoutUnderscore(language);
    switch (step) {
        case 1:
            return Lookup(kStep1, language);
        case 2:
            return Lookup(kStep2, language);
        case 3:
            return Lookup(kStep3, language);
        default:
            return {};
    }
}

// Adding 1 to y makes -1 the bottom row: (0,-1) gives (115.5, 115.5) and (2,0) gives (577.5,
// 346.5).
engine::Vector2 AnchoredPosition(Point point) {
    const float half = kCellSize * 0.5f;
    return {static_cast<float>(point.x) * kCellSize + half,
            static_cast<float>(point.y + 1) * kCellSize + half};
}

}  // namespace GuideFingerPoints
