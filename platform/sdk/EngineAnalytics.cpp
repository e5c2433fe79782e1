/*
 * Checks custom events, keeps the accepted ones in memory and appends each to a file at once, on
 * the caller's thread. The file's folder is taken from the analytics sink's path, so the sink's
 * data folder decides whether anything is written. A failed write does not change the result the
 * caller gets.
 */
#include "platform/sdk/EngineAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/DateTime.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/sdk/AnalyticsSink.h"

namespace engine {

EngineAnalytics::EngineAnalytics(World&) {}

EngineAnalytics& EngineAnalytics::Current() {
    return World::Get().System<EngineAnalytics>();
}

AnalyticsResult EngineAnalytics::CustomEvent(
    std::string_view name, const std::map<std::string, AnalyticsValue>& parameters) {
    if (name.empty()) {
        Log::Warning("Analytics: a custom event needs a name");
        return AnalyticsResult::InvalidData;
    }
    // Exactly ten parameters are still accepted; an event with eleven is neither kept nor written.
    if (parameters.size() > kMaxParameters) {
        Log::Warning("Analytics: event " + std::string(name) + " has more than " +
                     std::to_string(kMaxParameters) + " parameters");
        return AnalyticsResult::TooManyItems;
    }
    events_.push_back({std::string(name), parameters});
    Append(events_.back());
    return AnalyticsResult::Ok;
}

void EngineAnalytics::Append(const AnalyticsEvent& event) {
    const std::filesystem::path sink = AnalyticsSink::FilePath();
    if (sink.empty()) return;
    nlohmann::json line = {{"time", Clock::UnixSeconds()}, {"event", event.name}};
    if (!event.parameters.empty()) {
        nlohmann::json values = nlohmann::json::object();
        for (const auto& parameter : event.parameters) {
            nlohmann::json& slot = values[parameter.first];
            // Visiting the variant keeps the JSON type: an int 3 is written as 3, a bool as true
            // and a text in quotes.
            std::visit([&slot](const auto& v) { slot = v; }, parameter.second);
        }
        line["parameters"] = values;
    }
    const std::filesystem::path file = sink.parent_path() / kFileName;
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    out.flush();
    // A failed open, write or flush each leaves the stream failed, so one test covers them. The
    // flag only silences the log; the next event tries the file again.
    if (out || failureLogged_) return;
    Log::Warning("Analytics: cannot write " + file.string() + "; events stay in memory");
    failureLogged_ = true;
}

}  // namespace engine
