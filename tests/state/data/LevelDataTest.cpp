#include "state/data/LevelData.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/res/Resources.h"
#include "state/support/StateFixture.h"

namespace {

using Words = std::vector<std::string>;

struct LevelFileCase {
    const char* name;
    const char* text;
    std::vector<WordLevel> levels;
    size_t errors;
};

class LevelFileTest : public state_test::StateFixture,
                      public ::testing::WithParamInterface<LevelFileCase> {};

TEST_P(LevelFileTest, ParsesLines) {
    const LevelFileCase& c = GetParam();
    EXPECT_EQ(LevelData::ParseLevels(c.text), c.levels);
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), c.errors);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelFileTest,
    ::testing::Values(
        LevelFileCase{"CrLfAndBlankLines",
                      "CAT;DOG---Farm\r\nSUN;SEA---Beach\r\n\r\nRED;BLUE---Colours\r\n",
                      {{"Farm", {"CAT", "DOG"}, 1},
                       {"Beach", {"SUN", "SEA"}, 2},
                       {"Colours", {"RED", "BLUE"}, 3}},
                      0},
        LevelFileCase{"LoneCrAndLf",
                      "A;B---X\rC;D---Y\n\nE;F---Z",
                      {{"X", {"A", "B"}, 1}, {"Y", {"C", "D"}, 2}, {"Z", {"E", "F"}, 3}},
                      0},
        LevelFileCase{
            "TrailingSemicolonKeepsAnEmptyWord", "A;B;---Name", {{"Name", {"A", "B", ""}, 1}}, 0},
        LevelFileCase{
            "FurtherSeparatorsAreIgnored", "A;B---Name---X", {{"Name", {"A", "B"}, 1}}, 0},
        LevelFileCase{"NothingIsTrimmed", " A ; B--- Name ", {{" Name ", {" A ", " B"}, 1}}, 0},
        LevelFileCase{"EmptyName", "A;B---", {{"", {"A", "B"}, 1}}, 0},
        LevelFileCase{"LineWithoutSeparatorIsSkipped",
                      "A;B---One\nBROKEN;LINE\nC;D---Two",
                      {{"One", {"A", "B"}, 1}, {"Two", {"C", "D"}, 2}},
                      1},
        LevelFileCase{
            "EveryBadLineIsReported", "BAD\nA;B---One\nBAD--\n", {{"One", {"A", "B"}, 1}}, 2},
        LevelFileCase{"EmptyText", "\r\n\n", {}, 0}),
    [](const auto& test) { return std::string(test.param.name); });

// The scan reads the text in blocks: separators, CR LF pairs and "---" that
// straddle a block's end, at every offset, give the same levels.
TEST(LevelLinesAcrossBlocksTest, EveryOffsetGivesTheSameLevels) {
    for (size_t pad = 40; pad <= 140; ++pad) {
        const std::string filler(pad, 'X');
        const std::string text =
            "AB;" + filler + "---N1\r\nC;D---Name2---Z\n\nE;F;G---N3\r" + filler + "---" + filler;
        const std::vector<WordLevel> expected{{"N1", {"AB", filler}, 1},
                                              {"Name2", {"C", "D"}, 2},
                                              {"N3", {"E", "F", "G"}, 3},
                                              {filler, {filler}, 4}};
        EXPECT_EQ(LevelData::ParseLevels(text), expected) << "filler of " << pad;
    }
}

class LevelDataTest : public state_test::StateFixture {};

TEST_F(LevelDataTest, ReadsTheLevelFileOfTheLanguageWhenCreated) {
    engine::Resources::Put("Data/del",
                           state_test::PackText("HUND;KATZE---Tiere\nROT;BLAU---Farben"));
    UseLanguage("German", "");
    auto* data = Make("LevelData")->AddComponent<LevelData>();
    ASSERT_EQ(data->LevelCount(), 2);
    EXPECT_EQ(data->LevelAt(2)->LevelName, "Farben");
    EXPECT_EQ(data->LevelAt(0), nullptr);
    EXPECT_EQ(data->LevelAt(3), nullptr);
    EXPECT_EQ(LevelData::Instance, data);
}

TEST_F(LevelDataTest, LanguageWithoutContentFallsBackToEnglish) {
    engine::Resources::Put("Data/usl", state_test::PackText(state_test::LevelsText(4)));
    struct Case {
        const char* system;
        const char* locale;
        std::optional<std::string> content;  // nullopt: no level file
    };
    const std::vector<Case> cases = {
        {"English", "ms", std::nullopt},  // Malay ships no content
        {"Greek", "", "TESTLEAD-damaged-"},
        {"Czech", "", "TESTLEAD"},
        {"Slovak", "", state_test::PackText("NO SEPARATOR\nSTILL NONE")},
    };
    for (const Case& c : cases) {
        UseLanguage(c.system, c.locale);
        const std::string path = BackgroundControl::GetLevelsFile();
        if (c.content) engine::Resources::Put(path, *c.content);
        const size_t warnings = log_->Count(engine::LogLevel::Warning);
        auto* data = Make("LevelData")->AddComponent<LevelData>();
        EXPECT_EQ(data->LevelCount(), 4) << c.system;
        EXPECT_GT(log_->Count(engine::LogLevel::Warning), warnings) << c.system;
    }
}

TEST_F(LevelDataTest, MissingEnglishFileLeavesTheListEmpty) {
    engine::Resources::Put("Data/usl", "short");
    auto* data = Make("LevelData")->AddComponent<LevelData>();
    EXPECT_EQ(data->LevelCount(), 0);
    EXPECT_EQ(data->LevelAt(1), nullptr);
}

TEST_F(LevelDataTest, ShippedEnglishLevelsHaveConsecutiveOrders) {
    auto* data = Make("LevelData")->AddComponent<LevelData>();
    ASSERT_GT(data->LevelCount(), 0);
    for (int order = 1; order <= data->LevelCount(); ++order) {
        ASSERT_EQ(data->LevelAt(order)->order, order);
        EXPECT_GE(data->LevelAt(order)->puzzleItems.size(), 2u);
    }
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0u);
}

}  // namespace
