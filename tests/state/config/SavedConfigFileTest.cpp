/*
 * Checks that a saved configuration is replaced as a whole, and that a failed write keeps the
 * earlier text and gives a reason. New text is expected to pass through a neighbouring file ending
 * in .tmp, which a successful write must not leave behind. Each test has its own TempFolder, so no
 * file carries over to the next.
 */
#include "state/config/SavedConfigFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/TempFolder.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

class SavedConfigFileTest : public ::testing::Test {
  protected:
    std::filesystem::path Path() const { return folder_.Path() / "config_online.json"; }
    TempFolder folder_;
};

TEST_F(SavedConfigFileTest, WritesReplacesAndReadsWholeText) {
    const SavedConfigFile file(Path());
    EXPECT_FALSE(file.Exists());
    EXPECT_FALSE(file.Read().has_value());

    ASSERT_TRUE(file.Write(R"({"a": 1})"));
    // The length of 10 is given because the text holds a null character, where a plain C string
    // would end.
    ASSERT_TRUE(file.Write(std::string("{\"b\": \"\0\"}", 10)));
    EXPECT_TRUE(file.Exists());
    EXPECT_EQ(file.Read().value(), std::string("{\"b\": \"\0\"}", 10));
    EXPECT_FALSE(std::filesystem::exists(Path().string() + ".tmp"));
}

TEST_F(SavedConfigFileTest, FailedWriteKeepsOldFileAndSaysWhy) {
    WriteFile(Path(), "old");
    // A directory in the way of the temporary file makes the write fail.
    std::filesystem::create_directory(Path().string() + ".tmp");
    std::string error;
    EXPECT_FALSE(SavedConfigFile(Path()).Write("new", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadFile(Path()), "old");
}

TEST_F(SavedConfigFileTest, NoFolderIsAFailureNotACrash) {
    std::string error;
    EXPECT_FALSE(SavedConfigFile({}).Write("x", &error));
    EXPECT_FALSE(error.empty());
    // The parent folder is not created on demand, and the error argument may be left out.
    EXPECT_FALSE(SavedConfigFile(folder_.Path() / "nope" / "c.json").Write("x"));
    EXPECT_FALSE(SavedConfigFile({}).Exists());
}

}  // namespace
