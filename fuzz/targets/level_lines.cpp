// The unpacked level text: lines of words, "---" and a name.
#include <string>

#include "state/data/LevelData.h"
#include "support/FuzzTarget.h"
#include "support/LevelChecks.h"

namespace {

constexpr size_t kLinesPerSeed = 10;
constexpr size_t kSeedsPerLanguage = 8;

void Seeds(fuzz::SeedWriter& seeds) {
    for (const auto& file : fuzz::ContentFiles("Data", "l.bytes")) {
        const std::vector<std::string> lines = fuzz::Lines(fuzz::UnpackedContent(file));
        if (lines.empty()) continue;
        // Pieces spread over the whole file, each a few consecutive lines.
        const size_t step = std::max<size_t>(1, lines.size() / kSeedsPerLanguage);
        // With 100 lines the step is 12, so pieces start at 0, 12 and so on up to 96: nine seeds,
        // the last with four lines. With five lines the step is 1 and the pieces overlap.
        for (size_t first = 0; first < lines.size(); first += step) {
            std::string text;
            // Line endings alternate by line index, so seeds of two or more lines mix LF and CR
            // LF.
            for (size_t i = first; i < lines.size() && i < first + kLinesPerSeed; ++i)
                text += lines[i] + (i % 2 ? "\r\n" : "\n");
            seeds.Add(text);
        }
    }
    for (const char* text : {"A;B;---Name", "A;B---Name---X", "BROKEN\nC;D---Two", "\r\n\n",
                             ";;---", " A ; B--- Name "})
        seeds.Add(text);
}

}  // namespace

TESSALY_FUZZ_SEEDS(Seeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The view has a length but no terminating zero, so the parser must stay within its size.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz::CheckLevels(LevelData::ParseLevels(text));
    return 0;
}
