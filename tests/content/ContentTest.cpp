// Checks the shipped word content (levels, word lists, interface texts) against
// the rules the game relies on: the board must be able to lay every level out,
// the first level must fit the fixed tutorial board, and every interface text
// the game reads must be there.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "DebianWordList.h"
#include "platform/text/Graphemes.h"
#include "platform/text/TextCase.h"
#include "platform/text/Utf8.h"
#include "search_board/layout/CharacterStore.h"

#ifndef TESSALY_CONTENT_SOURCE_DIR
// The fallback is joined to the next string by the preprocessor's literal concatenation, so
// TESSALY_TEST_DATA_DIR must be a string literal. It leads two folders up from the test data.
#define TESSALY_CONTENT_SOURCE_DIR TESSALY_TEST_DATA_DIR "/../../assets"
#endif

namespace {

namespace fs = std::filesystem;

const fs::path kAssets{TESSALY_CONTENT_SOURCE_DIR};

// One line of a level file: the words in file order, then the name that follows the dashes.
struct Level {
    std::vector<std::string> words;
    std::string name;
};

struct Board {
    int rows;
    int cols;
};

using Cell = std::pair<int, int>;

// Entry i of letters is the length of word i, and entry i of cells is that word's path as {row,
// column} pairs in reading order. Both must agree in length, as in L1 with 4, 4 and 5.
struct TutorialLayout {
    std::vector<int> letters;
    std::vector<std::vector<Cell>> cells;
};

// Binary mode keeps the bytes as they are, line ends included. A file that cannot be opened gives
// an empty string, which callers notice as an empty level list or as JSON that is no object.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

using content::SplitLines;

// Keeps empty pieces: "A;;B" gives "A", "" and "B", and an empty text gives one empty piece. The
// separator must not be empty, or start would never advance and the loop would not end.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

// "BEAR;WOLF;HORSE---Start" becomes three words and the name "Start". A line without the dashes
// gives nothing; after a second "---" the remaining text is ignored.
std::optional<Level> ParseLevel(const std::string& line) {
    auto pieces = Split(line, "---");
    if (pieces.size() < 2) return std::nullopt;
    return Level{Split(pieces[0], ";"), pieces[1]};
}

// Decodes UTF-8; nothing when the bytes are not well-formed (a text is
// well-formed when decoding and encoding it again gives the same bytes).
std::optional<std::vector<char32_t>> CodePoints(const std::string& text) {
    const std::u32string decoded = engine::Utf8::Decode(text);
    if (engine::Utf8::Encode(decoded) != text) return std::nullopt;
    return std::vector<char32_t>(decoded.begin(), decoded.end());
}

// Letters as the board counts them: user-perceived characters.
size_t LetterCount(const std::string& word) {
    // A letter written as a base character plus a combining mark counts once here, although
    // CodePoints lists two values. Ill-formed text counts as 0 and so falls below the two-letter
    // minimum.
    return CodePoints(word) ? engine::Graphemes::Count(word) : 0;
}

// Board size for a level's letter count, before the 13 x 12 cap.
Board BoardFor(size_t letters, bool firstLevel) {
    // Starts from the nearest square and grows it. A first level of 13 letters starts at 4 x 4,
    // but 1.3 * 13 = 16.9 is not below 16, so a row is added and 5 x 4 is the result.
    int rows = static_cast<int>(std::lround(std::sqrt(static_cast<double>(letters))));
    int cols = rows;
    // The spare room changes between 49 and 50 letters: 49 need more than 53.9 cells and get 8 x
    // 7, while 50 need more than 60 and get 8 x 8.
    float factor = firstLevel ? 1.3f : (letters > 49 ? 1.2f : 1.1f);
    // Equality also grows the board, so the scaled count always stays below the cell count. With
    // 110 letters the product is 132, exactly 12 x 11, and a column is added. Rows grow first, so
    // they lead columns by at most one.
    while (factor * static_cast<float>(letters) >= static_cast<float>(rows * cols)) {
        if (rows > cols) {
            ++cols;
        } else {
            ++rows;
        }
    }
    return {rows, cols};
}

// These tables are the content test's own copy of the tutorial cells, so a change to the game's
// cells has to be repeated here. They are built on the first call and shared afterwards.
const std::map<std::string, TutorialLayout>& Layouts() {
    static const std::map<std::string, TutorialLayout> layouts = {
        {"L1",
         {{4, 4, 5},
          {{{2, 0}, {3, 0}, {3, 1}, {3, 2}},
           {{1, 0}, {1, 1}, {1, 2}, {2, 2}},
           {{0, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}}}}},
        {"L2",
         {{4, 4, 4},
          {{{2, 0}, {3, 0}, {3, 1}, {3, 2}},
           {{1, 0}, {1, 1}, {1, 2}, {2, 2}},
           {{0, 2}, {0, 3}, {1, 3}, {2, 3}}}}},
        {"L3",
         {{4, 3, 4},
          {{{2, 0}, {3, 0}, {3, 1}, {3, 2}},
           {{1, 1}, {1, 2}, {2, 2}},
           {{0, 2}, {0, 3}, {1, 3}, {2, 3}}}}},
        {"L4",
         {{5, 3, 5},
          {{{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}},
           {{2, 2}, {2, 3}, {3, 3}},
           {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}}}}},
        {"L5",
         {{4, 3, 5},
          {{{2, 0}, {3, 0}, {3, 1}, {3, 2}},
           {{1, 1}, {1, 2}, {2, 2}},
           {{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}}}}},
        {"L6",
         {{5, 4, 5},
          {{{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}},
           {{2, 1}, {2, 2}, {2, 3}, {3, 3}},
           {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}}}}},
        {"L7",
         {{4, 4, 7},
          {{{2, 0}, {3, 0}, {3, 1}, {3, 2}},
           {{1, 0}, {1, 1}, {1, 2}, {2, 2}},
           {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}}}}},
        {"L8",
         {{4, 5, 6},
          {{{4, 2}, {4, 1}, {4, 0}, {3, 0}},
           {{1, 0}, {1, 1}, {1, 2}, {2, 2}, {3, 2}},
           {{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}}}}},
    };
    return layouts;
}

// Stems missing from the table, such as "us" and "fr", take L1. Every name on the right must exist
// in Layouts(), because at() throws for an unknown one.
const TutorialLayout& LayoutOf(const std::string& stem) {
    static const std::map<std::string, std::string> byStem = {
        {"th", "L2"}, {"no", "L2"}, {"bg", "L3"}, {"ur", "L3"}, {"pl", "L3"}, {"cs", "L3"},
        {"da", "L3"}, {"hi", "L3"}, {"kk", "L4"}, {"hu", "L4"}, {"bn", "L5"}, {"es", "L5"},
        {"it", "L5"}, {"lt", "L5"}, {"pt", "L5"}, {"id", "L6"}, {"sl", "L6"}, {"sr", "L6"},
        {"tr", "L6"}, {"ru", "L6"}, {"hr", "L6"}, {"ms", "L6"}, {"de", "L6"}, {"fi", "L6"},
        {"az", "L7"}, {"ar", "L8"},
    };
    auto it = byStem.find(stem);
    return Layouts().at(it == byStem.end() ? "L1" : it->second);
}

// Keys are matched letter for letter against the JSON files, so "comming_soon" has to keep this
// spelling on both sides.
const std::vector<std::string> kTextKeys = {
    "play",
    "level_x",
    "comming_soon",
    "daily_reward",
    "pick_your_gift",
    "congratulation",
    "collect",
    "brilliance",
    "settings",
    "music",
    "sound",
    "notifications",
    "privacy_policy",
    "contact_us",
    "support",
    "not_delete",
    "shop",
    "more",
    "hot",
    "best",
    "video_coins",
    "watch",
    "first_word_1",
    "first_word_2",
    "next",
    "notification1",
    "notification2",
    "notification3",
    "chapter_complete",
    "collect_x",
    "bonus_words_title",
    "bonus_words_content",
    "wrong_word_length",
    "bonus_found_guide",
    "got_it",
    "bonus_word_already_found",
    "rate_content",
    "rate_us",
    "sale",
    "first_word",
    "second_word",
    "you_need_more_coins",
    "play_guide_1",
    "play_guide_2",
    "play_guide_3",
    "theme_guide",
};

// Texts used as a format with one "{0}" argument. Right-to-left languages put
// the argument beside the text instead, or replace a placeholder word.
const std::vector<std::string> kFormatKeys = {
    "level_x",   "video_coins",  "first_word_2", "notification2", "notification3",
    "collect_x", "play_guide_1", "play_guide_2", "play_guide_3",
};
// These keys must also be in kTextKeys, as must kFormatKeys: the key test proves there that they
// exist and are strings before it reads them again.
const std::vector<std::string> kRtlPlaceholderKeys = {"video_coins", "play_guide_3"};
const std::string kRtlPlaceholder = "لعبلعبلعبلعب";
const std::set<std::string> kRightToLeft = {"ar", "ur", "fa"};

// Every language the game knows that Debian has a word list for, and the
// three that it has none for (they play English).
const std::vector<std::string> kCheckedLanguages = {
    "us", "ar", "bg", "cs", "da", "nl", "fi", "fr", "de", "el", "hu", "id", "it", "lt", "no", "pl",
    "pt", "ro", "ru", "sk", "sl", "es", "sv", "th", "tr", "uk", "hr", "kk", "bn", "fa", "hi", "sr",
};
// These must have no level file at all; the language test fails as soon as one appears.
const std::vector<std::string> kUncheckedLanguages = {"ms", "az", "ur"};

// A missing levels folder gives an empty list instead of an exception, and the language test then
// reports every expected stem. Sorting is needed because directory order is unspecified and the
// list sets the order of the parameterized tests.
std::vector<std::string> ShippedStems() {
    std::vector<std::string> stems;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(kAssets / "levels", error)) {
        if (entry.path().extension() == ".txt") stems.push_back(entry.path().stem().string());
    }
    std::sort(stems.begin(), stems.end());
    return stems;
}

// A malformed line is reported and then skipped, so the rest of the file is still checked. Level
// numbers in later messages count parsed levels, not lines, and so shift after a skipped one.
std::vector<Level> LoadLevels(const std::string& stem) {
    std::vector<Level> levels;
    for (const auto& line : SplitLines(ReadFile(kAssets / "levels" / (stem + ".txt")))) {
        auto level = ParseLevel(line);
        EXPECT_TRUE(level.has_value()) << stem << ": line without ---: " << line;
        if (level) levels.push_back(*level);
    }
    return levels;
}

// The caller passes an order that starts at 1, so the text names the first level as level 1.
std::string Describe(const std::string& stem, size_t order, const Level& level) {
    std::string words;
    for (const auto& w : level.words) {
        words += (words.empty() ? "" : ";") + w;
    }
    return stem + " level " + std::to_string(order) + " (" + words + "---" + level.name + ")";
}

// The cases sit on the edges of BoardFor: the switch of factor at 49 and 50 letters, exact
// equality at 110, and the cap. 129 letters need more than 154.8 cells and fit 13 x 12 = 156,
// while 130 reach 156 and spill over to 13 x 13.
TEST(ContentSizing, BoardGrowsWithLettersAsTheLayoutExpects) {
    struct Case {
        size_t letters;
        bool firstLevel;
        Board board;
    };
    const Case cases[] = {
        {9, true, {4, 3}},      {12, true, {4, 4}},     {13, true, {5, 4}},  {3, false, {2, 2}},
        {20, false, {5, 5}},    {49, false, {8, 7}},    {50, false, {8, 8}}, {110, false, {12, 12}},
        {129, false, {13, 12}}, {130, false, {13, 13}},
    };
    for (const auto& c : cases) {
        Board board = BoardFor(c.letters, c.firstLevel);
        EXPECT_EQ(board.rows, c.board.rows) << c.letters << " letters";
        EXPECT_EQ(board.cols, c.board.cols) << c.letters << " letters";
    }
}

TEST(ContentLanguages, EveryLanguageWithAWordListShipsWithEnoughLevels) {
    auto stems = ShippedStems();
    for (const auto& stem : kCheckedLanguages) {
        EXPECT_NE(std::find(stems.begin(), stems.end(), stem), stems.end()) << stem;
        EXPECT_NE(content::WordListOf(stem), nullptr) << stem;
    }
    for (const auto& stem : kUncheckedLanguages) {
        EXPECT_EQ(std::find(stems.begin(), stems.end(), stem), stems.end()) << stem;
    }
    // Together with the two searches this catches a level file whose language stands in neither
    // list.
    EXPECT_EQ(stems.size(), kCheckedLanguages.size());
    for (const auto& stem : stems) {
        size_t wanted = stem == "us" ? 1000 : 200;
        EXPECT_GE(LoadLevels(stem).size(), wanted) << stem;
    }
}

class LanguageContent : public ::testing::TestWithParam<std::string> {
  protected:
    const std::string& stem() const { return GetParam(); }
};

// The index matters because the first level is sized with the larger factor of 1.3.
TEST_P(LanguageContent, EveryLevelCanBeLaidOut) {
    auto levels = LoadLevels(stem());
    ASSERT_FALSE(levels.empty());
    for (size_t i = 0; i < levels.size(); ++i) {
        const Level& level = levels[i];
        std::string where = Describe(stem(), i + 1, level);
        EXPECT_GE(level.words.size(), 2u) << where;
        EXPECT_FALSE(level.name.empty()) << where;
        EXPECT_TRUE(CodePoints(level.name).has_value()) << where;
        // A set drops repeats, so a smaller size than the word list means that a word occurs twice
        // in the level.
        std::set<std::string> distinct(level.words.begin(), level.words.end());
        EXPECT_EQ(distinct.size(), level.words.size()) << where << ": duplicate word";
        size_t letters = 0;
        for (const auto& word : level.words) {
            // Ends the test for this language, because the letter counts and upper-casing below
            // need well-formed text.
            ASSERT_TRUE(CodePoints(word).has_value()) << where << ": bad UTF-8";
            EXPECT_GE(LetterCount(word), 2u) << where;
            EXPECT_EQ(word.find_first_of(" \t-"), std::string::npos) << where;
            // The stem is passed along because upper case depends on the language, as with the
            // dotted and dotless i of Turkish.
            EXPECT_EQ(engine::TextCase::ToUpper(word, stem()), word) << where << ": not upper case";
            letters += LetterCount(word);
        }
        Board board = BoardFor(letters, i == 0);
        // For levels after the first this allows 129 letters at most.
        EXPECT_LE(board.rows, 13) << where << ": " << letters << " letters";
        EXPECT_LE(board.cols, 12) << where << ": " << letters << " letters";
    }
}

TEST_P(LanguageContent, LevelsGrowHarderTowardsTheEnd) {
    auto levels = LoadLevels(stem());
    // Forty levels keep the two samples apart: the late one then starts at index 20 or later, well
    // past the early one.
    ASSERT_GE(levels.size(), 40u);
    // Averages letters per level, not per word, over the half-open range from..to, which must not
    // be empty.
    auto meanLetters = [&](size_t from, size_t to) {
        double total = 0;
        for (size_t i = from; i < to; ++i) {
            for (const auto& word : levels[i].words)
                total += LetterCount(word);
        }
        return total / static_cast<double>(to - from);
    };
    // The first chapters (after the tutorial level) against the last twenty levels.
    double early = meanLetters(1, 10);
    double late = meanLetters(levels.size() - 20, levels.size());
    // An early mean of 12 letters, for example, asks for a late mean above 24.
    EXPECT_LT(early * 2, late) << stem() << ": early " << early << ", late " << late;
}

TEST_P(LanguageContent, FirstLevelFitsTheTutorialBoard) {
    auto levels = LoadLevels(stem());
    ASSERT_FALSE(levels.empty());
    const Level& first = levels.front();
    const TutorialLayout& layout = LayoutOf(stem());
    // An assertion, because the loop below uses the same index for the layout's letter counts.
    ASSERT_EQ(first.words.size(), layout.letters.size()) << stem();
    size_t letters = 0;
    for (size_t i = 0; i < first.words.size(); ++i) {
        EXPECT_EQ(LetterCount(first.words[i]), static_cast<size_t>(layout.letters[i]))
            << stem() << " word " << first.words[i];
        letters += LetterCount(first.words[i]);
    }
    // The cells must lie inside the size computed for these letters. The 15 letters of L8 give 1.3
    // * 15 = 19.5 and a 5 x 4 board, which just holds its row 4 and column 3.
    Board board = BoardFor(letters, true);
    for (const auto& word : layout.cells) {
        for (const auto& [row, col] : word) {
            EXPECT_LT(row, board.rows) << stem();
            EXPECT_LT(col, board.cols) << stem();
        }
    }
}

TEST_P(LanguageContent, LevelWordsAreInTheDebianWordList) {
    const content::WordListSource* list = content::WordListOf(stem());
    ASSERT_NE(list, nullptr) << "no word list for " << stem();
    const std::string why = content::Unavailable(*list);
    // A machine without the list skips the test instead of failing it, so a skip says nothing
    // about the words.
    if (!why.empty()) GTEST_SKIP() << stem() << ": " << why;
    auto levels = LoadLevels(stem());
    // All levels are gathered into one set so that the list is read once per language rather than
    // once per level.
    std::set<std::string> wanted;
    for (const auto& level : levels)
        wanted.insert(level.words.begin(), level.words.end());
    const std::set<std::string> known = content::KnownWords(*list, stem(), wanted);
    for (size_t i = 0; i < levels.size(); ++i) {
        for (const auto& word : levels[i].words) {
            EXPECT_TRUE(known.count(word)) << Describe(stem(), i + 1, levels[i]) << ": " << word;
        }
    }
}

TEST_P(LanguageContent, LevelLettersAreAmongTheFillerLetters) {
    // Every code point of a level word is one of the word-search board's
    // filler letters, so the level's letters never stand out among them.
    ASSERT_TRUE(CharacterStore::Has(stem())) << stem();
    const std::vector<char32_t>& codes = CharacterStore::For(stem()).codes;
    const std::u32string allowed(codes.begin(), codes.end());
    auto levels = LoadLevels(stem());
    for (size_t i = 0; i < levels.size(); ++i) {
        for (const auto& word : levels[i].words) {
            // Goes by code point and not by perceived letter, so a combining mark has to be among
            // the filler letters on its own.
            for (char32_t c : engine::Utf8::Decode(word)) {
                EXPECT_NE(allowed.find(c), std::u32string::npos)
                    << Describe(stem(), i + 1, levels[i]) << ": " << word << " holds U+" << std::hex
                    << static_cast<uint32_t>(c);
            }
        }
    }
}

TEST_P(LanguageContent, InterfaceTextsHoldEveryKey) {
    std::string text = ReadFile(kAssets / "Language" / (stem() + "t.json"));
    // With exceptions turned off, broken or empty JSON gives a discarded value, which the object
    // check on the next line reports.
    auto json = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(json.is_object()) << stem();
    for (const auto& key : kTextKeys) {
        // Has to stop the test on a missing key, since the loops below convert these values to
        // strings without asking again.
        ASSERT_TRUE(json.contains(key) && json[key].is_string()) << stem() << ": " << key;
        EXPECT_FALSE(json[key].get<std::string>().empty()) << stem() << ": " << key;
    }
    bool rtl = kRightToLeft.count(stem()) > 0;
    for (const auto& key : kFormatKeys) {
        bool hasFormat = json[key].get<std::string>().find("{0}") != std::string::npos;
        // Exactly one of the two may be true: a left-to-right text must hold "{0}" and a
        // right-to-left text must not.
        EXPECT_NE(hasFormat, rtl) << stem() << ": " << key;
    }
    if (!rtl) return;
    for (const auto& key : kRtlPlaceholderKeys) {
        EXPECT_NE(json[key].get<std::string>().find(kRtlPlaceholder), std::string::npos)
            << stem() << ": " << key;
    }
}

TEST_P(LanguageContent, TutorialTextWordsComeFromTheLevels) {
    auto json =
        nlohmann::json::parse(ReadFile(kAssets / "Language" / (stem() + "t.json")), nullptr, false);
    ASSERT_TRUE(json.is_object());
    auto levels = LoadLevels(stem());
    ASSERT_GE(levels.size(), 2u);
    // A missing key falls back to an empty string and shows up as a mismatch. The second text
    // takes the first word of the second level, not the second word of the first.
    EXPECT_EQ(json.value("first_word", ""), levels[0].words[0]);
    EXPECT_EQ(json.value("second_word", ""), levels[1].words[0]);
}

// The suffix is joined directly to the stem, so "us" reads "usb.txt" and "uss.txt". A missing file
// looks like an empty list and fails the assertion.
TEST_P(LanguageContent, WordListsAreFilledWithUpperCaseWords) {
    for (const char* suffix : {"b.txt", "s.txt"}) {
        auto words = SplitLines(ReadFile(kAssets / "words" / (stem() + suffix)));
        ASSERT_FALSE(words.empty()) << stem() << suffix;
        EXPECT_LE(words.size(), 60000u) << stem() << suffix;
        for (const auto& word : words) {
            ASSERT_TRUE(CodePoints(word).has_value()) << stem() << suffix;
            EXPECT_EQ(engine::TextCase::ToUpper(word, stem()), word)
                << stem() << suffix << ": " << word;
        }
    }
}

// The suite runs once per level file found on disk, so adding a file adds its tests. The stem
// becomes part of the test name, which googletest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, LanguageContent, ::testing::ValuesIn(ShippedStems()),
                         [](const auto& test) { return test.param; });

}  // namespace
