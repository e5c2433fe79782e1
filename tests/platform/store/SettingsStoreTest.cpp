/*
 * Drives a SettingsStore through its typed getters and setters and looks at the result from two
 * sides: what the store gives back, and what reached the memory backend. The backend counts saves,
 * exposes the saved values and can be told to fail, which makes the dirty flag and the error paths
 * observable. LogCapture objects are created just before the calls whose messages they check. The
 * load tests build their own store, because the backend has to be prepared before the store's
 * constructor reads it.
 */
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/store/MemorySettingsBackend.h"

namespace engine {
namespace {

class SettingsStoreTest : public ::testing::Test {
  protected:
    SettingsStoreTest() {
        auto backend = std::make_unique<MemorySettingsBackend>();
        // The raw pointer must be taken before the move, which leaves the local unique_ptr empty.
        memory = backend.get();
        store = std::make_unique<SettingsStore>(std::move(backend));
    }

    // Not owned: the backend was handed to the store, so this pointer is good only while the store
    // lives.
    MemorySettingsBackend* memory = nullptr;
    std::unique_ptr<SettingsStore> store;
};

TEST_F(SettingsStoreTest, AbsentKeysGiveTheDefaults) {
    EXPECT_EQ(store->GetInt("level", 1), 1);
    EXPECT_EQ(store->GetFloat("coins", 200.0f), 200.0f);
    EXPECT_EQ(store->GetString("words", "none"), "none");
    // Without a default argument a missing number reads as 0 and a missing text as "".
    EXPECT_EQ(store->GetInt("level"), 0);
    EXPECT_EQ(store->GetString("words"), "");
    EXPECT_FALSE(store->HasKey("level"));
}

TEST_F(SettingsStoreTest, StoredValuesAreReadBack) {
    store->SetInt("level", -7);
    store->SetFloat("coins", 12.5f);
    store->SetString("words", "CAT,DOG");
    EXPECT_EQ(store->GetInt("level", 1), -7);
    EXPECT_EQ(store->GetFloat("coins", 200.0f), 12.5f);
    EXPECT_EQ(store->GetString("words", "x"), "CAT,DOG");
    EXPECT_TRUE(store->HasKey("level"));
}

// Values are not converted between types, even where it would lose nothing: the int 5 read as a
// float gives the default -1, and the text "5" is not parsed.
TEST_F(SettingsStoreTest, ReadingAnotherTypeGivesTheDefault) {
    store->SetInt("int", 5);
    store->SetFloat("float", 5.0f);
    store->SetString("string", "5");
    EXPECT_EQ(store->GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("int", "d"), "d");
    EXPECT_EQ(store->GetInt("float", -1), -1);
    EXPECT_EQ(store->GetString("float", "d"), "d");
    EXPECT_EQ(store->GetInt("string", -1), -1);
    EXPECT_EQ(store->GetFloat("string", -1.0f), -1.0f);
}

// A key holds one value of one type, so after SetInt the old text can no longer be read.
TEST_F(SettingsStoreTest, ASetterOfAnotherTypeReplacesTheValue) {
    store->SetString("key", "text");
    store->SetInt("key", 3);
    EXPECT_EQ(store->GetInt("key", 0), 3);
    EXPECT_EQ(store->GetString("key", "gone"), "gone");
}

TEST_F(SettingsStoreTest, ATextAboveTheLimitIsRefusedAndTheKeyKeepsItsValue) {
    store->SetString("words", "CAT,DOG");
    ASSERT_TRUE(store->Save());
    // The limit is inclusive: exactly kMaxTextBytes is stored, one byte more is refused. Different
    // letters show which text the key holds afterwards.
    store->SetString("words", std::string(SettingsStore::kMaxTextBytes, 'A'));
    EXPECT_EQ(store->GetString("words").size(), SettingsStore::kMaxTextBytes);
    LogCapture log;
    store->SetString("words", std::string(SettingsStore::kMaxTextBytes + 1, 'B'));
    store->SetString("fresh", std::string(SettingsStore::kMaxTextBytes + 1, 'C'));
    // One error for the key that had a value and one for the key that had none; the accepted text
    // came before the capture began.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "above the limit of 1 MB"));
    EXPECT_EQ(store->GetString("words"), std::string(SettingsStore::kMaxTextBytes, 'A'));
    EXPECT_FALSE(store->HasKey("fresh"));
}

TEST_F(SettingsStoreTest, DeleteKeyAndDeleteAll) {
    store->SetInt("a", 1);
    store->SetString("b", "2");
    store->DeleteKey("a");
    // Deleting an absent key is harmless and leaves the other keys alone.
    store->DeleteKey("never there");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", 9), 9);
    EXPECT_TRUE(store->HasKey("b"));
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    ASSERT_TRUE(store->Save());
    EXPECT_TRUE(memory->Saved().empty());
}

TEST_F(SettingsStoreTest, OnlyRealChangesMakeTheStoreDirty) {
    EXPECT_FALSE(store->IsDirty());
    store->SetInt("a", 1);
    EXPECT_TRUE(store->IsDirty());
    ASSERT_TRUE(store->Save());
    EXPECT_FALSE(store->IsDirty());

    // Setting an equal value of the same type, or deleting a missing key, must not cause another
    // write.
    store->SetInt("a", 1);
    store->DeleteKey("missing");
    EXPECT_FALSE(store->IsDirty());
    store->SetFloat("a", 1.0f);  // same number, another type
    EXPECT_TRUE(store->IsDirty());
}

TEST_F(SettingsStoreTest, SaveIfDirtyWritesOnlyAfterAChange) {
    // With nothing to write SaveIfDirty still reports success, and the backend is not called.
    EXPECT_TRUE(store->SaveIfDirty());
    EXPECT_EQ(memory->SaveCount(), 0);
    store->SetString("a", "x");
    EXPECT_TRUE(store->SaveIfDirty());
    EXPECT_TRUE(store->SaveIfDirty());
    EXPECT_EQ(memory->SaveCount(), 1);
    EXPECT_EQ(memory->Saved().at("a"), SettingsValue(std::string("x")));
    // Save writes even when nothing has changed, so the count goes from 1 to 2.
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(memory->SaveCount(), 2);
}

TEST_F(SettingsStoreTest, AFailedSaveIsLoggedAndKeepsTheStoreDirty) {
    store->SetInt("a", 1);
    memory->FailSaves("disk full");
    {
        LogCapture log;
        EXPECT_FALSE(store->SaveIfDirty());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "disk full"));
    }
    // The change is not lost by the failed write. Because the flag stays set, the next SaveIfDirty
    // tries again and succeeds once the backend works.
    EXPECT_TRUE(store->IsDirty());
    memory->ClearFailures();
    EXPECT_TRUE(store->SaveIfDirty());
    EXPECT_EQ(memory->Saved().at("a"), SettingsValue(1));
}

TEST(SettingsStoreLoadTest, StartsFromTheBackendsValues) {
    auto backend = std::make_unique<MemorySettingsBackend>(
        SettingsValues{{"level", 4}, {"coins", 50.0f}, {"id", "abc"}});
    SettingsStore store(std::move(backend));
    EXPECT_EQ(store.GetInt("level", 1), 4);
    EXPECT_EQ(store.GetFloat("coins", 200.0f), 50.0f);
    EXPECT_EQ(store.GetString("id", ""), "abc");
    // Loaded values count as saved already, so a store that was only read causes no write.
    EXPECT_FALSE(store.IsDirty());
}

TEST(SettingsStoreLoadTest, AFailedLoadIsLoggedAndStartsFromDefaults) {
    auto backend = std::make_unique<MemorySettingsBackend>(SettingsValues{{"level", 4}});
    // The failure has to be armed and the capture started before the store is constructed, because
    // loading and logging happen in the constructor.
    backend->FailLoads("unreadable");
    LogCapture log;
    SettingsStore store(std::move(backend));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unreadable"));
    EXPECT_EQ(store.GetInt("level", 1), 1);
    // A store whose load failed stays usable: it can take new values and save them.
    store.SetInt("level", 2);
    EXPECT_TRUE(store.Save());
}

}  // namespace
}  // namespace engine
