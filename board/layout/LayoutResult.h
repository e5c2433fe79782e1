#pragma once
// What one layout generation did: whether a layout was chosen, and if not,
// why. The board controller reports a failed level and lets the game go on.
#include <string_view>

enum class LayoutStatus {
    Ok,
    NoWords,        // fewer than two words: no word could touch another
    EmptyWord,      // a word without letters
    BoardTooSmall,  // the sized board cannot hold the letters or cover its corners
    OutOfBudget,    // no acceptable layout within the attempt and time budgets
};

struct LayoutResult {
    LayoutStatus status = LayoutStatus::Ok;
    int candidates = 0;   // acceptable layouts found (the lightest one is used)
    long attempts = 0;    // walk-and-check attempts made
    bool waived = false;  // the alternative-path check was skipped by the end
    double elapsedMs = 0.0;

    bool ok() const { return status == LayoutStatus::Ok; }
};

constexpr std::string_view ToString(LayoutStatus status) {
    switch (status) {
        case LayoutStatus::Ok:
            return "ok";
        case LayoutStatus::NoWords:
            return "a level needs at least two words";
        case LayoutStatus::EmptyWord:
            return "a level word has no letters";
        case LayoutStatus::BoardTooSmall:
            return "the board cannot hold the level's letters";
        case LayoutStatus::OutOfBudget:
            return "no acceptable layout was found in time";
    }
    return "unknown";
}
