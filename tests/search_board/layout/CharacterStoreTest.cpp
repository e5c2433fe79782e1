/*
 * Checks the table of alphabets by language code: how many there are, how many letters each holds,
 * and how a lookup treats variants of a code and unknown codes.
 */
#include "search_board/layout/CharacterStore.h"

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(CharacterStoreTest, HoldsThirtyFiveAlphabetsOfTheirCounts) {
    const std::map<std::string, size_t> counts = {
        {"us", 26}, {"ar", 36}, {"az", 32}, {"bg", 30}, {"bn", 58}, {"cs", 41}, {"da", 30},
        {"de", 30}, {"el", 34}, {"es", 33}, {"fa", 41}, {"fi", 29}, {"fr", 37}, {"hi", 59},
        {"hr", 31}, {"hu", 35}, {"id", 26}, {"it", 32}, {"kk", 42}, {"lt", 35}, {"ms", 26},
        {"nl", 31}, {"no", 31}, {"pl", 35}, {"pt", 38}, {"ro", 31}, {"ru", 33}, {"sk", 43},
        {"sl", 29}, {"sv", 30}, {"th", 65}, {"tr", 33}, {"uk", 33}, {"ur", 43}, {"sr", 30}};
    // The total has to match too, since the loop below would not notice an alphabet beyond the 35
    // listed.
    EXPECT_EQ(CharacterStore::All().size(), 35u);
    for (const auto& [code, count] : counts) {
        // Has goes first because For answers an unknown code with English: a missing "id" would
        // pass on its 26 letters.
        ASSERT_TRUE(CharacterStore::Has(code)) << code;
        EXPECT_EQ(CharacterStore::For(code).letters.size(), count) << code;
    }
}

TEST(CharacterStoreTest, TurkishHoldsTheDottedCapitalI) {
    const CharacterStore::Alphabet& tr = CharacterStore::For("tr_");
    EXPECT_NE(std::find(tr.letters.begin(), tr.letters.end(), "\u0130"), tr.letters.end());
    EXPECT_NE(std::find(tr.letters.begin(), tr.letters.end(), "I"), tr.letters.end());
}

TEST(CharacterStoreTest, PrefixesAreReadWithoutTheirUnderscoreAndUnknownOnesTakeEnglish) {
    EXPECT_EQ(CharacterStore::For("de_").code, "de");
    EXPECT_EQ(CharacterStore::For("DE").code, "de");
    EXPECT_EQ(CharacterStore::For("xx").code, "us");
    EXPECT_EQ(CharacterStore::For("").code, "us");
    // The whole lists are compared, so the order of the letters counts as well.
    EXPECT_EQ(CharacterStore::For("ms").letters, CharacterStore::For("id").letters);
    EXPECT_EQ(CharacterStore::For("de").letters.back(), "\u00df");
}

}  // namespace
