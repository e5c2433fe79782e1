/*
 * Checks how level text becomes a list of WordLevel and which file the LevelData component reads.
 * A line has the form word;word---Name, and its place among the accepted lines gives its order,
 * counted from 1. The first tests call ParseLevels directly, and most of them also count what it
 * logs. The later ones put packed files into Resources, choose a language and create the
 * component, which loads at once, so both steps must come before AddComponent.
 */
#include "state/data/LevelData.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/res/Resources.h"
#include "state/support/StateFixture.h"

namespace {

using Words = std::vector<std::string>;

std::string Text(const std::vector<uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

struct LevelFileCase {
    const char* name;
    const char* text;
    std::vector<WordLevel> levels;
    // Lines without "---": each is skipped with one error and uses up no order, so the next good
    // line takes the number.
    size_t errors;
    // Lines that lost empty words: one warning for each line, however many words were dropped.
    size_t warnings = 0;
};

class LevelFileTest : public state_test::StateFixture,
                      public ::testing::WithParamInterface<LevelFileCase> {};

TEST_P(LevelFileTest, ParsesLines) {
    const LevelFileCase& c = GetParam();
    EXPECT_EQ(LevelData::ParseLevels(c.text), c.levels);
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), c.errors);
    EXPECT_EQ(log_->Count(engine::LogLevel::Warning), c.warnings);
}

// CR LF, a lone CR and a lone LF each end a line, and blank lines are passed over without an order
// or a message. A line such as ";;---Three" still gives a level, with no words but with its order
// of 3. "BAD--" has one dash too few and counts as a line without a separator.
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
        // An empty word could never be found: the level would never end.
        LevelFileCase{"TrailingSemicolonDropsTheEmptyWord",
                      "A;B;---Name",
                      {{"Name", {"A", "B"}, 1}},
                      0,
                      1},
        LevelFileCase{"EveryEmptyWordIsDroppedWithOneWarningPerLine",
                      ";A;;B;---One\nC;D---Two\n;;---Three",
                      {{"One", {"A", "B"}, 1}, {"Two", {"C", "D"}, 2}, {"Three", {}, 3}},
                      0,
                      2},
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

// Lines of many words, some of them empty.
TEST_F(LevelFileTest, EmptyWordsAreDroppedFromLongLinesToo) {
    std::string line;
    std::vector<std::string> words;
    for (int i = 0; i < 100; ++i) {
        words.push_back("W" + std::to_string(i));
        // Words 0, 10 and so on up to 90 get a second semicolon, which makes ten empty words. The
        // semicolon after the last word leaves another one before "---", hence the 11 in the
        // message.
        line += words.back() + (i % 10 == 0 ? ";;" : ";");
    }
    const auto levels = LevelData::ParseLevels(line + "---Long");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].puzzleItems, words);
    EXPECT_EQ(log_->Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log_->Contains("Level line 1 has 11 empty word(s); dropped"));
}

// A level's words lie in the text of its list: a level kept after the list
// (and the text it was read from) is gone still reads them, by index too; a
// level moved away from is left without words.
TEST_F(LevelFileTest, AKeptLevelOutlivesItsListAndText) {
    std::optional<WordLevel> kept;
    {
        std::string text = "SUN---Sky\nCAT;;DOG;---Farm";
        const std::vector<WordLevel> levels = LevelData::ParseLevels(text);
        ASSERT_EQ(levels.size(), 2u);
        // Copied while the list still lives; after the block this is the only level left.
        kept = levels[1];
        // Overwrites the characters in place, so a level that pointed into this string would now
        // read as X.
        text.assign(text.size(), 'X');
    }
    EXPECT_EQ(kept->puzzleItems, (Words{"CAT", "DOG"}));
    ASSERT_EQ(kept->puzzleItems.size(), 2u);
    EXPECT_EQ(kept->puzzleItems[0], "CAT");
    EXPECT_EQ(kept->puzzleItems[1], "DOG");
    const WordLevel moved = std::move(*kept);
    EXPECT_TRUE(kept->puzzleItems.empty());
    // Equal iterators mean that a loop over a moved-from level ends at once.
    EXPECT_TRUE(kept->puzzleItems.begin() == kept->puzzleItems.end());
    EXPECT_EQ(moved.puzzleItems.ToVector(), (Words{"CAT", "DOG"}));
}

// The scan reads the text in blocks: separators, CR LF pairs and "---" that
// straddle a block's end, at every offset, give the same levels.
TEST(LevelLinesAcrossBlocksTest, EveryOffsetGivesTheSameLevels) {
    // Each step moves the first "---" by one byte, from offset 43 to 143, and the last one by two
    // bytes, since two fillers stand before it.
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

// Level numbers start at 1, so LevelAt(2) is the second line, "Farben". Numbers outside the list,
// here 0 and 3, give null, which callers must check for.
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

// Each case spoils the language's own file in another way: absent, not gzip after the lead bytes,
// nothing after them, no valid line, or one byte over the size limit once inflated. All must end
// with the four English levels and at least one warning.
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
        {"Swedish", "", "TESTLEAD" + Text(state_test::GzipBomb(
                            My::Utilities::StringZipExtensions::kMaxInflatedSize + 1))},
    };
    for (const Case& c : cases) {
        UseLanguage(c.system, c.locale);
        // The path depends on the language just chosen, so it can only be asked for after
        // UseLanguage.
        const std::string path = BackgroundControl::GetLevelsFile();
        if (c.content) engine::Resources::Put(path, *c.content);
        // Warnings add up over the loop, so each case is measured from its own starting count.
        const size_t warnings = log_->Count(engine::LogLevel::Warning);
        auto* data = Make("LevelData")->AddComponent<LevelData>();
        EXPECT_EQ(data->LevelCount(), 4) << c.system;
        EXPECT_GT(log_->Count(engine::LogLevel::Warning), warnings) << c.system;
    }
}

TEST_F(LevelDataTest, MissingEnglishFileLeavesTheListEmpty) {
    // Here the fallback itself is unreadable: five bytes are too few even for the lead bytes of a
    // packed file. Nothing is left to try, and the component must still exist with an empty list.
    engine::Resources::Put("Data/usl", "short");
    auto* data = Make("LevelData")->AddComponent<LevelData>();
    EXPECT_EQ(data->LevelCount(), 0);
    EXPECT_EQ(data->LevelAt(1), nullptr);
}

TEST_F(LevelDataTest, ShippedEnglishLevelsHaveConsecutiveOrders) {
    auto* data = Make("LevelData")->AddComponent<LevelData>();
    // Without this check an empty list would pass, because the loop below would not run at all.
    ASSERT_GT(data->LevelCount(), 0);
    for (int order = 1; order <= data->LevelCount(); ++order) {
        ASSERT_EQ(data->LevelAt(order)->order, order);
        EXPECT_GE(data->LevelAt(order)->puzzleItems.size(), 2u);
    }
    // A line without its separator would be skipped and the orders would still be consecutive;
    // only the error count reveals it.
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0u);
}

}  // namespace
