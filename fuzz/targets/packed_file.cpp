// A packed level file as the game reads it: 8 leading bytes, a gzip stream,
// then the level lines of the unpacked text.
#include <string>

#include "platform/res/Resources.h"
#include "state/data/LevelData.h"
#include "state/data/SafetyUtils.h"
#include "state/data/StringZipExtensions.h"
#include "support/FuzzTarget.h"
#include "support/LevelChecks.h"

namespace {

using My::Utilities::StringZipExtensions;

constexpr const char* kPath = "Data/fuzzl";
constexpr size_t kWordListLines = 200;

void Seeds(fuzz::SeedWriter& seeds) {
    seeds.AddContentFiles("Data", "l.bytes");
    // The word lists are large: the first lines of each, packed again.
    for (const char* suffix : {"b.bytes", "s.bytes"}) {
        for (const auto& file : fuzz::ContentFiles("Data", suffix)) {
            const std::vector<std::string> lines = fuzz::Lines(fuzz::UnpackedContent(file));
            std::string text;
            for (size_t i = 0; i < lines.size() && i < kWordListLines; ++i)
                text += lines[i] + "\n";
            const auto packed = StringZipExtensions::Compress(text);
            seeds.Add("TESSALY1" + std::string(packed.begin(), packed.end()));
        }
    }
}

}  // namespace

TESSALY_FUZZ_SEEDS(Seeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Resources::Put(kPath, std::string_view(reinterpret_cast<const char*>(data), size));
    const auto text = Cross::Utils::SafetyUtils::Decompress(kPath);
    if (!text) return 0;
    fuzz::Check(text->size() <= StringZipExtensions::kMaxInflatedSize,
                "no packed file unpacks past the limit");
    fuzz::CheckLevels(LevelData::ParseLevels(*text));
    return 0;
}
