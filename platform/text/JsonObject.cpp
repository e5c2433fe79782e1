/*
 * Parses with nlohmann::json in its non-throwing mode, where a syntax error gives a discarded
 * value that fails the object test.
 */
#include "platform/text/JsonObject.h"

namespace engine {

std::optional<nlohmann::json> ParseJsonObject(std::string_view text, int maxDepth) {
    using json = nlohmann::json;
    bool tooDeep = false;
    const json::parser_callback_t limitDepth = [&tooDeep, maxDepth](int depth, json::parse_event_t,
                                                                    json&) {
        // The flag is needed besides the return value: a rejected inner value is dropped, and the
        // outer object could still look complete.
        if (depth > maxDepth) tooDeep = true;
        return !tooDeep;
    };
    json parsed = json::parse(text.begin(), text.end(), limitDepth, /*allow_exceptions=*/false);
    if (tooDeep || !parsed.is_object()) return std::nullopt;
    return parsed;
}

}  // namespace engine
