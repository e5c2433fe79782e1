// The saved word lists: found and remaining words of the level, bonus words
// ("CAT,DOG").
#include <string>

#include "state/data/LevelData.h"
#include "state/progress/GameData.h"
#include "support/FuzzTarget.h"

namespace {

void Seeds(fuzz::SeedWriter& seeds) {
    for (const auto& file : fuzz::ContentFiles("Data", "l.bytes")) {
        const auto levels = LevelData::ParseLevels(fuzz::UnpackedContent(file));
        for (size_t i = 0; i < levels.size() && i < 4; ++i) {
            // Takes evenly spaced levels: 100 levels give 0, 25, 50 and 75.
            const WordLevel& level = levels[i * levels.size() / 4];
            seeds.Add(GameData::arrayToString(level.puzzleItems.ToVector()));
        }
    }
    // Edge cases: no text, a single word, an empty entry in the middle and one at the end.
    for (const char* text : {"", "ZOO", "A,,B", "A,"})
        seeds.Add(text);
}

}  // namespace

TESSALY_FUZZ_SEEDS(Seeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> list = GameData::stringToList(text);
    fuzz::Check(list.size() <= GameData::kMaxSavedListEntries, "no list passes the limit");
    // An empty result is exempt, as it cannot tell what text it came from. So "A,,B" must either
    // keep its empty middle entry or give no list at all.
    if (!list.empty())
        fuzz::Check(GameData::arrayToString(list) == text, "a read list writes back the same text");
    return 0;
}
