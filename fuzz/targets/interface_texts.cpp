// The interface-text file of a language: one JSON object of texts.
#include <string>

#include "state/data/WordDictionary.h"
#include "support/FuzzTarget.h"

namespace {

void Seeds(fuzz::SeedWriter& seeds) {
    seeds.AddContentFiles("Language", ".json");
    for (const char* text : {"{}", R"({"play": 1, "next": null, "rate_us": ["x"]})", "[]"})
        seeds.Add(text);
}

}  // namespace

TESSALY_FUZZ_SEEDS(Seeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WordDictionary::ParseInterfaceTexts(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
