// The remote configuration: the downloaded or saved JSON object.
#include <string>

#include "state/config/GameConfigParser.h"
#include "support/FuzzTarget.h"

namespace {

void Seeds(fuzz::SeedWriter& seeds) {
    seeds.AddContentFiles("Data", ".json");
    // Two objects carry mistyped or extreme fields, such as a count of 1e40 and a bare 3 among the
    // rewards, while "[1]" is valid JSON but an array.
    for (const char* text :
         {R"({"hint_coins": 60, "fb_full_id": "x", "admob_reward_first": 0})",
          R"({"daily_reward": [{"type": "coin", "count": 1e40, "prob": -0.5}, 3]})",
          R"({"special_offer": {"popup_in_launch": [{"days": [1, "2"], "prob": 1}]}})", "[1]"})
        seeds.Add(text);
}

}  // namespace

TESSALY_FUZZ_SEEDS(Seeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    GameConfigValues values;
    const bool applied = GameConfigParser::Apply(text, values);
    // The check runs both ways: applying a text that is no object fails it, and so does refusing
    // one that is.
    fuzz::Check(applied == GameConfigParser::IsConfigObject(text),
                "a text is applied exactly when it is a configuration object");
    return 0;
}
