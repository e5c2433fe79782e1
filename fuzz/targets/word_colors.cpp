// The remembered colours of found words ("Word_Color_Index": "WORD,index;...").
#include <string>

#include "board/marks/LineColor.h"
#include "board/marks/LinesController.h"
#include "state/data/LevelData.h"
#include "support/FuzzTarget.h"

namespace {

void Seeds(fuzz::SeedWriter& seeds) {
    for (const auto& file : fuzz::ContentFiles("Data", "l.bytes")) {
        const auto levels = LevelData::ParseLevels(fuzz::UnpackedContent(file));
        for (size_t i = 0; i < levels.size() && i < 5; ++i) {
            std::string text;
            // The level at index i starts with colour i, and each further word moves five on,
            // wrapping at kColorCount; level 2 starts with 2, then 7 modulo the count.
            int index = static_cast<int>(i);
            for (std::string_view word : levels[i].puzzleItems) {
                text += (text.empty() ? "" : ";") + std::string(word) + "," + std::to_string(index);
                index = (index + 5) % LineColor::kColorCount;
            }
            seeds.Add(text);
        }
    }
    // Puts an entry without a comma, a non-number, a large index and a negative one among ordinary
    // entries.
    seeds.Add("PEAR,4;BAD;PLUM,x;FIG,99;LIME,-1;KIWI,16");
}

}  // namespace

TESSALY_FUZZ_SEEDS(Seeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Only the indices that come out are checked; which entries are dropped is left open.
    for (const auto& [word, index] : LinesController::ParseWordColors(text))
        fuzz::Check(LineColor::IsValidIndex(index), "every read colour is a palette colour");
    return 0;
}
