/*
 * Tests the typed layer over PlayerPrefs: longs and dates kept as text, booleans as integers.
 * Values are written through one side and read through the other, which fixes the stored form as
 * well as the round trip. Stored text that does not parse gives the caller's default instead of an
 * error or a partial value.
 */
#include <gtest/gtest.h>

#include "platform/engine/DateTime.h"
#include "platform/store/PlayerPrefs.h"
#include "support/WorldFixture.h"
#include "toolkit/prefs/GUIPlayerPrefs.h"

using engine::DateTime;
using engine::PlayerPrefs;
using GUI::DevPackage::GUIPlayerPrefs;
using testing_support::WorldFixture;

namespace {

// Adds nothing of its own, but the base gives each test a fresh store, so keys such as b start out
// absent.
class TypedPrefsTest : public WorldFixture {};

TEST_F(TypedPrefsTest, LongsAreDecimalText) {
    // Too large for a 32-bit integer, hence the text form.
    GUIPlayerPrefs::SetLong("l", -9000000000123LL);
    EXPECT_EQ(PlayerPrefs::GetString("l"), "-9000000000123");
    EXPECT_EQ(GUIPlayerPrefs::GetLong("l", 0), -9000000000123LL);
    EXPECT_EQ(GUIPlayerPrefs::GetLong("absent", 77), 77);
}

TEST_F(TypedPrefsTest, MalformedStoredValuesReadAsTheDefault) {
    struct Case {
        const char* stored;
    };
    // The whole text must be a number in range: 12a does not read as 12, a leading space is
    // refused, and so are a fraction and an overflow.
    for (const char* stored : {"", "12a", "abc", "1.5", "99999999999999999999999", " 12"}) {
        PlayerPrefs::SetString("l", stored);
        EXPECT_EQ(GUIPlayerPrefs::GetLong("l", 5), 5) << stored;
    }
    // Fields are checked against the calendar and the 12-hour clock: there is no month 13, no hour
    // 0, and no February 29 in 2023.
    for (const char* stored :
         {"13/1/2024 1:00:00 PM", "1/32/2024", "garbage", "1/5/2024 0:07:09 AM",
          "1/5/2024 3:07:09 XM", "2/29/2023 1:00:00 AM"}) {
        PlayerPrefs::SetString("d", stored);
        const DateTime def = DateTime::Make(2000, 1, 1);
        EXPECT_EQ(GUIPlayerPrefs::GetDate("d", def), def) << stored;
    }
}

// Month, day and hour are unpadded, minutes and seconds have two digits, the year four. Hour 15
// becomes 3 PM, while midnight and noon are both written as 12, told apart by AM and PM.
TEST_F(TypedPrefsTest, DatesUseTheUsGeneralFormAndDropFractions) {
    const struct {
        DateTime value;
        const char* text;
    } cases[] = {
        {DateTime::Make(2024, 1, 5, 15, 7, 9), "1/5/2024 3:07:09 PM"},
        {DateTime::Make(2024, 11, 23, 0, 0, 0), "11/23/2024 12:00:00 AM"},
        {DateTime::Make(2024, 11, 23, 12, 30, 5), "11/23/2024 12:30:05 PM"},
        {DateTime::Make(999, 2, 3, 9, 5, 1), "2/3/0999 9:05:01 AM"},
    };
    for (const auto& c : cases) {
        GUIPlayerPrefs::SetDate("d", c.value);
        EXPECT_EQ(PlayerPrefs::GetString("d"), c.text);
        EXPECT_EQ(GUIPlayerPrefs::GetDate("d", DateTime{}), c.value) << c.text;
    }
    const DateTime withMs = DateTime::Make(2024, 1, 5, 15, 7, 9, 750);
    GUIPlayerPrefs::SetDate("d", withMs);
    // The text has no place for the 750 ms, so the value comes back as 15:07:09 exactly.
    EXPECT_EQ(GUIPlayerPrefs::GetDate("d", DateTime{}), withMs.TruncatedToSeconds());
    PlayerPrefs::SetString("d", "");
    EXPECT_EQ(GUIPlayerPrefs::GetDate("d", withMs), withMs);
}

TEST_F(TypedPrefsTest, BooleansAreOneOrZero) {
    // Nothing is stored yet, so the default decides.
    EXPECT_TRUE(GUIPlayerPrefs::GetBool("b", true));
    EXPECT_FALSE(GUIPlayerPrefs::GetBool("b", false));
    GUIPlayerPrefs::SetBool("b", true);
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 1);
    PlayerPrefs::SetInt("b", 2);
    // Only 1 means true. A stored 2 reads as false although the default is true: the default is
    // for absent keys.
    EXPECT_FALSE(GUIPlayerPrefs::GetBool("b", true));
}

TEST_F(TypedPrefsTest, DeleteKeysAndClear) {
    GUIPlayerPrefs::SetInt("a", 1);
    GUIPlayerPrefs::SetInt("b", 2);
    GUIPlayerPrefs::SetInt("c", 3);
    // An unknown key in the list, here zz, is passed over without disturbing the others.
    GUIPlayerPrefs::DeleteKeys({"a", "c", "zz"});
    EXPECT_FALSE(GUIPlayerPrefs::HasKey("a"));
    EXPECT_TRUE(GUIPlayerPrefs::HasKey("b"));
    EXPECT_FALSE(GUIPlayerPrefs::HasKey("c"));
    GUIPlayerPrefs::Clear();
    EXPECT_FALSE(GUIPlayerPrefs::HasKey("b"));
}

}  // namespace
