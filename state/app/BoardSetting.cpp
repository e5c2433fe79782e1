/*
 * Translates the board choice between its stored text and BoardKind. Current always yields a
 * usable board, while Parse leaves the handling of unknown text to its caller.
 */
#include "state/app/BoardSetting.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/store/PlayerPrefs.h"

BoardKind BoardSetting::Current() {
    const std::string text = engine::PlayerPrefs::GetString(kKey, kBlocks);
    if (std::optional<BoardKind> kind = Parse(text)) return *kind;
    engine::Log::Warning("BoardSetting: the setting \"board\" holds '" + text +
                         "'; the letter-block board is shown");
    return BoardKind::Blocks;
}

void BoardSetting::Set(BoardKind kind) {
    engine::PlayerPrefs::SetString(kKey, Name(kind));
    engine::PlayerPrefs::Save();
}

// The match is exact, including case: "Blocks" is not accepted. It must stay the inverse of Name,
// or Current could not read what Set stored.
std::optional<BoardKind> BoardSetting::Parse(std::string_view text) {
    if (text == kBlocks) return BoardKind::Blocks;
    if (text == kWordSearch) return BoardKind::WordSearch;
    return std::nullopt;
}

const char* BoardSetting::Name(BoardKind kind) {
    return kind == BoardKind::WordSearch ? kWordSearch : kBlocks;
}
