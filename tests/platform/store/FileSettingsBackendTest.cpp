/*
 * Exercises the settings file on disk, mostly through a SettingsStore on top of the backend and
 * sometimes through the backend alone. Tests save with one store and open another on the same
 * path, so values can only have travelled through the file. Loading happens when the store is
 * built, which is why log captures are placed around or before OpenStore. Content that can be read
 * but not decoded is renamed and the store starts empty, whereas a path that cannot be read at all
 * is left alone and blocks saving.
 */
#include "platform/store/FileSettingsBackend.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/store/SettingsFileFormat.h"
#include "platform/store/SettingsStore.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

class FileSettingsBackendTest : public ::testing::Test {
  protected:
    std::filesystem::path File() const { return folder.Path() / "settings.txt"; }

    // Each call builds a new backend and a new store on the same path, so opening again acts like
    // a restart with nothing left in memory.
    std::unique_ptr<SettingsStore> OpenStore() const {
        return std::make_unique<SettingsStore>(std::make_unique<FileSettingsBackend>(File()));
    }

    // Lists the files that loading has set aside; what follows the prefix differs from copy to
    // copy.
    std::vector<std::string> DamagedCopies() const {
        std::vector<std::string> names;
        for (const std::string& name : folder.Entries()) {
            if (name.rfind("settings.txt.damaged-", 0) == 0) names.push_back(name);
        }
        return names;
    }

    // Loads a damaged file and checks that it was kept aside, whole, with a
    // logged error, that the store starts empty and that saving works again.
    void ExpectKeptAsideAndRecovered(const std::string& damaged) {
        // Callers run several damaged contents through one folder and the copies pile up, so the
        // check is for one more than before and not for a fixed number.
        const size_t copiesBefore = DamagedCopies().size();
        WriteFile(File(), damaged);
        std::unique_ptr<SettingsStore> store;
        {
            // The capture covers only the opening, so the error must come from loading and not
            // from the save further down.
            LogCapture log;
            store = OpenStore();
            EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
        }
        EXPECT_FALSE(store->HasKey("level"));
        // The bad file is moved, not copied, which leaves the path free for the next save.
        EXPECT_FALSE(std::filesystem::exists(File()));
        std::vector<std::string> copies = DamagedCopies();
        ASSERT_EQ(copies.size(), copiesBefore + 1);
        // Nothing tells which of the copies is the new one, so all are searched for the exact
        // bytes.
        bool keptWhole = false;
        for (const std::string& name : copies) {
            keptWhole = keptWhole || ReadFile(folder.Path() / name) == damaged;
        }
        EXPECT_TRUE(keptWhole);

        store->SetInt("level", 8);
        ASSERT_TRUE(store->Save());
        // A default of 1 differs from the saved 8, so a value that was lost cannot pass for a
        // stored one.
        EXPECT_EQ(OpenStore()->GetInt("level", 1), 8);
    }

    TempFolder folder;
};

TEST_F(FileSettingsBackendTest, AMissingFileIsAFreshStartWithoutError) {
    LogCapture log;
    auto store = OpenStore();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(store->GetInt("level", 1), 1);
    // Opening a store must not create a file; that is left to the first save.
    EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(FileSettingsBackendTest, EveryTypeAndAwkwardKeysSurviveAReopen) {
    // Each text serves both as a value and as part of a key, so separators, line breaks and
    // backslashes have to be escaped on both sides. The explicit length 8 keeps the text from
    // ending at its embedded NUL, and the last entry imitates the checksum line of the file
    // format.
    const std::vector<std::string> texts = {"",
                                            " ",
                                            "a b",
                                            "line\nbreak\r\n",
                                            "tab\t",
                                            "back\\slash",
                                            "=",
                                            "k=v,w;x",
                                            "\xc3\xbc\xe6\x97\xa5\xf0\x9f\x99\x82",
                                            std::string("nul\0byte", 8),
                                            "\x01\x7f\xff",
                                            "checksum 00000000"};
    {
        auto store = OpenStore();
        store->SetInt("min", std::numeric_limits<int32_t>::min());
        store->SetInt("max", std::numeric_limits<int32_t>::max());
        store->SetFloat("player_own_coins", 123.25f);
        // Unlike 123.25, this number has no exact binary form, so the equality below holds only if
        // enough digits are written to restore the same float.
        store->SetFloat("tiny", 1e-30f);
        for (size_t i = 0; i < texts.size(); ++i) {
            store->SetString("key:" + texts[i], texts[i]);
        }
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("min", 0), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->GetInt("max", 0), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store->GetFloat("player_own_coins", 0), 123.25f);
    EXPECT_EQ(store->GetFloat("tiny", 0), 1e-30f);
    for (const std::string& text : texts) {
        // The default "absent" tells a missing key from the stored empty string.
        EXPECT_EQ(store->GetString("key:" + text, "absent"), text)
            << ::testing::PrintToString(text);
    }
}

TEST_F(FileSettingsBackendTest, DeletionsAreSavedToo) {
    {
        auto store = OpenStore();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        // The first save puts both keys on disk, so the second one really has to remove "a" from
        // an existing file.
        ASSERT_TRUE(store->Save());
        store->DeleteKey("a");
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b"));
    store->DeleteAll();
    ASSERT_TRUE(store->Save());
    EXPECT_FALSE(OpenStore()->HasKey("b"));
}

TEST_F(FileSettingsBackendTest, SavingLeavesOnlyTheFile) {
    auto store = OpenStore();
    store->SetString("a", "x");
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"settings.txt"});
}

TEST_F(FileSettingsBackendTest, SavingCreatesAMissingFolder) {
    FileSettingsBackend backend(folder.Path() / "a" / "b" / "settings.txt");
    ASSERT_TRUE(backend.Save({{"level", 2}}).Ok());
    SettingsLoadResult loaded = backend.Load();
    ASSERT_TRUE(loaded.status.Ok());
    // Comparing whole SettingsValue objects checks the stored type as well as the number.
    EXPECT_EQ(loaded.values.at("level"), SettingsValue(2));
}

TEST_F(FileSettingsBackendTest, AnUnfinishedTemporaryFileIsIgnoredAndRemoved) {
    {
        auto store = OpenStore();
        store->SetInt("level", 5);
        ASSERT_TRUE(store->Save());
    }
    FileSettingsBackend backend(File());
    // Imitates a save that was interrupted before it finished: the temporary file says 9 while the
    // real one still says 5.
    WriteFile(backend.TemporaryPath(), "tessaly-settings 1\ni level 9");
    LogCapture log;
    EXPECT_EQ(OpenStore()->GetInt("level", 1), 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // The leftover is deleted during opening, before any new save.
    EXPECT_FALSE(std::filesystem::exists(backend.TemporaryPath()));
}

TEST_F(FileSettingsBackendTest, DamagedFilesAreKeptAsideAndTheStoreStartsOver) {
    const std::string valid = SettingsFileFormat::Encode({{"level", 4}, {"coins", 50.0f}});
    std::string flipped = valid;
    // Turns 50 into 60, which still reads as a valid number, so only the checksum can reveal the
    // change.
    flipped[valid.find("50")] = '6';
    // The garbage needs its explicit length of 18 because it begins with a NUL and would otherwise
    // be an empty string. The doubled case is two valid files end to end, so content after the
    // first checksum must be refused.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"garbage", std::string("\0\xff\x13 random bytes\n\n", 18)},
        {"wrong version", "tessaly-settings 99\ni level 4\nchecksum 00000000\n"},
        {"changed byte", flipped},
        {"doubled", valid + valid},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        ExpectKeptAsideAndRecovered(content);
    }
}

TEST_F(FileSettingsBackendTest, AFileCutAtAnyLengthIsKeptAsideAndTheStoreStartsOver) {
    const std::string valid = SettingsFileFormat::Encode(
        {{"level", 4}, {"player_own_coins", 50.0f}, {"matched_level_word", "CAT,DOG"}});
    // Runs from the empty file up to one that lacks only its last byte. The full length is left
    // out because that file would be valid.
    for (size_t length = 0; length < valid.size(); ++length) {
        SCOPED_TRACE("cut at " + std::to_string(length));
        ExpectKeptAsideAndRecovered(valid.substr(0, length));
        // The check above ends by saving a good file, which is removed so that the next cut starts
        // without one.
        std::filesystem::remove(File());
    }
}

TEST_F(FileSettingsBackendTest, AnEarlierDamagedCopyIsNeverOverwritten) {
    // None of these texts is a settings file, so each opening sets one aside. The three follow
    // within moments of each other and must still get different names.
    for (const std::string content : {"first", "second", "third"}) {
        WriteFile(File(), content);
        LogCapture log;
        OpenStore();
    }
    std::vector<std::string> kept;
    for (const std::string& name : DamagedCopies())
        kept.push_back(ReadFile(folder.Path() / name));
    // The order of the copies' names is not part of what is checked, so the contents are sorted
    // first.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(FileSettingsBackendTest, AnUnreadableFileIsNeverOverwritten) {
    std::filesystem::create_directory(File());  // in the way, and cannot be read as a file
    WriteFile(File() / "inside", "keep me");
    LogCapture log;
    auto store = OpenStore();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot read"));
    store->SetInt("level", 2);
    // What the path holds is unknown after a failed read, so the store refuses to save over it. A
    // damaged file differs in that it has first been moved aside.
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(ReadFile(File() / "inside"), "keep me");
}

TEST_F(FileSettingsBackendTest, ASaveThatCannotWriteFailsAndKeepsTheStoreDirty) {
    // A plain file in the place of the parent folder stops the write even for a user whom
    // permissions would not stop.
    WriteFile(folder.Path() / "not-a-folder", "x");
    SettingsStore store(
        std::make_unique<FileSettingsBackend>(folder.Path() / "not-a-folder" / "settings.txt"));
    store.SetInt("level", 2);
    // Starts after the store was opened, so only messages from the save are captured.
    LogCapture log;
    EXPECT_FALSE(store.Save());
    // The change stays marked as unsaved, so a later save can still write it.
    EXPECT_TRUE(store.IsDirty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "save failed"));
}

}  // namespace
}  // namespace engine
