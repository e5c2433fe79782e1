#pragma once
// Which board the play screen shows: the setting "board", "blocks" (the
// letter-block board, the default) or "wordsearch" (the word-search grid).
// Both boards play the same levels and keep the same progress. The scene
// builders read it when they build the main scene; `tessaly --board` stores it.
// A stored text that names neither board reads as "blocks", with a warning.
#include <optional>
#include <string_view>

enum class BoardKind { Blocks, WordSearch };

class BoardSetting {
  public:
    static constexpr const char* kKey = "board";
    static constexpr const char* kBlocks = "blocks";
    static constexpr const char* kWordSearch = "wordsearch";

    static BoardKind Current();
    // Stores the choice and writes the settings to disk.
    static void Set(BoardKind kind);
    static std::optional<BoardKind> Parse(std::string_view text);
    static const char* Name(BoardKind kind);
};
