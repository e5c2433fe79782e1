/*
 * Checks the static PlayerPrefs calls, which forward to whichever SettingsStore was last passed to
 * Use. The pointer is shared by the whole process and does not own the store, so it has to be
 * detached before the store goes away. With no store in use, reads fall back to their defaults
 * silently, while writes and saves are dropped and reported once until a store is attached again.
 */
#include "platform/store/PlayerPrefs.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/store/MemorySettingsBackend.h"
#include "platform/store/SettingsStore.h"

namespace engine {
namespace {

class PlayerPrefsTest : public ::testing::Test {
  protected:
    PlayerPrefsTest() : store(std::make_unique<MemorySettingsBackend>()) {}
    // A destructor body runs before the members are destroyed, so PlayerPrefs lets go of the store
    // while it still exists.
    ~PlayerPrefsTest() override { PlayerPrefs::Use(nullptr); }

    SettingsStore store;
};

TEST_F(PlayerPrefsTest, CallsReachTheStoreInUse) {
    PlayerPrefs::Use(&store);
    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::SetFloat("coins", 150.0f);
    PlayerPrefs::SetString("id", "p1");
    EXPECT_EQ(store.GetInt("level", 0), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("coins", 200.0f), 150.0f);
    EXPECT_EQ(PlayerPrefs::GetString("id", ""), "p1");
    EXPECT_TRUE(PlayerPrefs::HasKey("level"));

    PlayerPrefs::DeleteKey("level");
    EXPECT_FALSE(store.HasKey("level"));
    // The deletion above left the store dirty, so this call really saves, and the flag is clear
    // afterwards.
    EXPECT_TRUE(PlayerPrefs::SaveIfDirty());
    EXPECT_FALSE(store.IsDirty());
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(store.HasKey("id"));
    EXPECT_TRUE(PlayerPrefs::Save());
}

TEST_F(PlayerPrefsTest, WithoutAStoreReadsGiveDefaultsAndWritesAreDroppedWithOneError) {
    PlayerPrefs::Use(nullptr);
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("level", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("coins", 200.0f), 200.0f);
    EXPECT_EQ(PlayerPrefs::GetString("id", "none"), "none");
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    // Reading without a store is not an error, so nothing has been logged up to here.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::SetFloat("coins", 1.0f);
    PlayerPrefs::SetString("id", "x");
    PlayerPrefs::DeleteKey("level");
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_FALSE(PlayerPrefs::SaveIfDirty());
    EXPECT_EQ(PlayerPrefs::GetInt("level", 1), 1);
    // Seven calls were dropped, from SetInt to SaveIfDirty, yet one error is logged, and it names
    // the first of them.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SetInt"));
}

TEST_F(PlayerPrefsTest, DetachingStopsTheCallsAndReportsTheNextDropAgain) {
    PlayerPrefs::Use(nullptr);
    LogCapture log;
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Use(&store);
    PlayerPrefs::SetInt("a", 2);
    PlayerPrefs::Use(nullptr);
    PlayerPrefs::SetInt("a", 3);
    EXPECT_EQ(store.GetInt("a", 0), 2);
    // The writes of 1 and 3 are both dropped. Attaching a store in between makes the report due
    // again, so the second drop is logged too, while the store keeps its 2.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(PlayerPrefsTest, AWorldResetDetachesTheStore) {
    PlayerPrefs::Use(&store);
    ResetRegistry::ResetAll();
    EXPECT_EQ(PlayerPrefs::Current(), nullptr);
}

}  // namespace
}  // namespace engine
