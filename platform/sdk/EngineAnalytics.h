#pragma once
// Stand-in for the engine's own analytics service on a desktop: custom
// events by name with up to ten parameters (whole numbers, numbers, bools
// or texts). As with the service, an event with an empty name is refused as
// invalid and one with more than ten parameters as too many items; an
// accepted event is kept for the run (events()) and appended, one JSON
// object per line, to "engine_analytics.jsonl" beside the analytics sink's
// file in the data folder:
//   {"time":1798387200,"event":"gameOver","parameters":{"level":3,"win":true}}
// Without a data folder the events stay in memory. A file that cannot be
// written is logged once; the game goes on. One per world.
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/WorldSystem.h"

namespace engine {

enum class AnalyticsResult { Ok, InvalidData, TooManyItems };

using AnalyticsValue = std::variant<int, double, bool, std::string>;

struct AnalyticsEvent {
    std::string name;
    std::map<std::string, AnalyticsValue> parameters;
};

class EngineAnalytics : public WorldSystem {
  public:
    static constexpr const char* kFileName = "engine_analytics.jsonl";
    static constexpr size_t kMaxParameters = 10;

    explicit EngineAnalytics(World& world);

    // The current world's service.
    static EngineAnalytics& Current();

    AnalyticsResult CustomEvent(std::string_view name,
                                const std::map<std::string, AnalyticsValue>& parameters = {});
    const std::vector<AnalyticsEvent>& events() const { return events_; }

  private:
    void Append(const AnalyticsEvent& event);

    std::vector<AnalyticsEvent> events_;
    bool failureLogged_ = false;
};

}  // namespace engine
