/*
 * Sends custom events through the analytics system and checks both places they end up: the
 * in-memory list and a file with one JSON object per line. The file is written only while
 * AnalyticsSink has a data folder, so a test that reads it back must set the folder before
 * sending. Events that fail validation reach neither the list nor the caller as Ok.
 */
#include "platform/sdk/EngineAnalytics.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/sdk/AnalyticsSink.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace {

using engine::AnalyticsResult;
using engine::EngineAnalytics;

class EngineAnalyticsTest : public testing_support::WorldFixture {
  protected:
    void TearDown() override {
        // The sink's folder is static state that outlives the fixture, so it is cleared here to
        // keep a later test from writing into this one's folder.
        engine::AnalyticsSink::SetDataFolder({});
        WorldFixture::TearDown();
    }

    // Parses each line on its own, so an event spread over several lines makes parse throw and
    // fails the test. The newline after the last event adds no extra entry.
    std::vector<nlohmann::json> Lines() {
        std::vector<nlohmann::json> out;
        std::istringstream in(
            testing_support::ReadFile(folder_.Path() / EngineAnalytics::kFileName));
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::json::parse(line));
        return out;
    }

    testing_support::TempFolder folder_;
};

TEST_F(EngineAnalyticsTest, AnEventIsKeptAndWrittenAsOneJsonLine) {
    engine::AnalyticsSink::SetDataFolder(folder_.Path());
    auto& analytics = world().System<EngineAnalytics>();
    EXPECT_EQ(analytics.CustomEvent("gameOver", {{"level", 3}, {"score", 15}, {"win", true}}),
              AnalyticsResult::Ok);
    EXPECT_EQ(analytics.CustomEvent("opened"), AnalyticsResult::Ok);
    ASSERT_EQ(analytics.events().size(), 2u);
    // std::get throws if the variant holds another type, so this also proves the score stayed an
    // int.
    EXPECT_EQ(std::get<int>(analytics.events()[0].parameters.at("score")), 15);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "gameOver");
    EXPECT_EQ(lines[0]["parameters"]["level"], 3);
    EXPECT_EQ(lines[0]["parameters"]["win"], true);
    // An event without parameters omits the key instead of writing an empty object.
    EXPECT_FALSE(lines[1].contains("parameters"));
    EXPECT_GT(lines[1]["time"].get<long long>(), 0);
}

TEST_F(EngineAnalyticsTest, RefusesAnEmptyNameAndTooManyParameters) {
    auto& analytics = world().System<EngineAnalytics>();
    std::map<std::string, engine::AnalyticsValue> eleven;
    // Fills p0 to p10, eleven entries. Erasing p10 below leaves ten, which is accepted, so the
    // limit is pinned at exactly ten.
    for (int i = 0; i < 11; ++i)
        eleven["p" + std::to_string(i)] = i;
    EXPECT_EQ(analytics.CustomEvent(""), AnalyticsResult::InvalidData);
    EXPECT_EQ(analytics.CustomEvent("big", eleven), AnalyticsResult::TooManyItems);
    eleven.erase("p10");
    EXPECT_EQ(analytics.CustomEvent("big", eleven), AnalyticsResult::Ok);
    EXPECT_EQ(analytics.events().size(), 1u);
}

TEST_F(EngineAnalyticsTest, WithoutADataFolderEventsStayInMemory) {
    engine::AnalyticsSink::SetDataFolder({});
    EXPECT_EQ(EngineAnalytics::Current().CustomEvent("x", {{"t", std::string("y")}}),
              AnalyticsResult::Ok);
    // Both calls to Current() must reach the same instance, or the event sent above would not be
    // counted here.
    EXPECT_EQ(EngineAnalytics::Current().events().size(), 1u);
    EXPECT_TRUE(folder_.Entries().empty());
}

}  // namespace
