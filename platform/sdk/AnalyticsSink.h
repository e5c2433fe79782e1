#pragma once
// Stand-in for the analytics service's SDK on a desktop. A session starts with
// the application's API key; events (a name and optional text parameters) are
// then appended, one JSON object per line, to "analytics_events.jsonl" in the
// data folder:
//   {"time":1798387200,"event":"Levels","parameters":{"level":"12"}}
// Like the SDK, logging an event only queues it: a background thread writes
// the lines, so the game never waits for the disk, and every failure (no
// folder, a file that cannot be opened) is the sink's business: logged once,
// the events dropped. Events logged before Start are dropped as the SDK
// would. The API key is held in memory only: it is never written to the file
// or to the log.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

enum class AnalyticsLogLevel { Verbose, Debug, Info, Warning, Error };

struct AnalyticsStartOptions {
    bool crashReporting = false;
    bool logging = false;
    // With logging on, Verbose and Debug also log each event's name.
    AnalyticsLogLevel logLevel = AnalyticsLogLevel::Warning;
};

using AnalyticsParameters = std::map<std::string, std::string>;

class AnalyticsSink {
  public:
    static constexpr const char* kFileName = "analytics_events.jsonl";

    // The folder of the event file; set before Start. Empty: events are dropped.
    static void SetDataFolder(const std::filesystem::path& folder);
    static std::filesystem::path FilePath();

    // Starts the session. Refused (false) when the key is empty or a session
    // is already running.
    static bool Start(std::string_view apiKey, const AnalyticsStartOptions& options = {});
    static bool Started();
    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, const AnalyticsParameters& parameters);

    // Waits until every event logged so far is written (or dropped).
    static void Flush();
    // Writes what is queued, stops the thread and ends the session.
    static void Stop();
};

}  // namespace engine
