/*
 * Checks the log file that each new RotatingLogFile opens under the same name, after moving a
 * non-empty predecessor to a numbered one. Higher numbers are older, and whatever goes beyond the
 * number to keep is dropped. The same shift happens during a run when the size limit is reached.
 * If the file cannot be opened, the object stays usable but closed.
 */
#include "platform/store/RotatingLogFile.h"

#include <gtest/gtest.h>

#include <regex>

#include "support/TempFolder.h"

namespace engine {
namespace {

using testing_support::ReadFile;
using testing_support::TempFolder;
using testing_support::WriteFile;

TEST(RotatingLogFileTest, WritesStampedLinesAsTheyCome) {
    TempFolder folder;
    RotatingLogFile log(folder.Path());
    ASSERT_TRUE(log.isOpen());
    log.Write(LogLevel::Info, "Data folder: /x");
    log.Write(LogLevel::Error, "no levels");
    // Flushed at once: a crash right now loses nothing.
    const std::string text = ReadFile(folder.Path() / "tessaly.log");
    // regex_match must cover the whole text, so an extra line or a missing final newline fails.
    // The first line checks the stamp digit by digit; the second only expects two words in its
    // place.
    EXPECT_TRUE(std::regex_match(text, std::regex("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} "
                                                  "\\[info\\] Data folder: /x\n"
                                                  "\\S+ \\S+ \\[error\\] no levels\n")))
        << text;
}

TEST(RotatingLogFileTest, EachStartMovesTheLastRunsFileAsideAndDropsTheOldest) {
    TempFolder folder;
    for (int run = 1; run <= 4; ++run) {
        // Each pass destroys its log before the next one opens, like separate runs. With two old
        // files kept, run 4 is current, run 3 is .1, run 2 is .2 and run 1 is gone.
        RotatingLogFile log(folder.Path(), RotatingLogFile::kDefaultMaxBytes, 2);
        log.Write(LogLevel::Info, "run " + std::to_string(run));
    }
    EXPECT_EQ(folder.Entries(),
              (std::vector<std::string>{"tessaly.log", "tessaly.log.1", "tessaly.log.2"}));
    EXPECT_NE(ReadFile(folder.Path() / "tessaly.log").find("run 4"), std::string::npos);
    EXPECT_NE(ReadFile(folder.Path() / "tessaly.log.1").find("run 3"), std::string::npos);
    EXPECT_NE(ReadFile(folder.Path() / "tessaly.log.2").find("run 2"), std::string::npos);
}

TEST(RotatingLogFileTest, AnEmptyFileIsNotMovedAside) {
    TempFolder folder;
    WriteFile(folder.Path() / "tessaly.log", "");
    RotatingLogFile log(folder.Path());
    // A start that wrote nothing must not push useful older logs towards deletion.
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"tessaly.log"}));
}

TEST(RotatingLogFileTest, AFileThatOutgrowsItsLimitIsRotatedDuringTheRun) {
    TempFolder folder;
    // The stamp takes 24 characters and the message at least 46, so at most two lines fit into 200
    // bytes. Twenty lines therefore need far more than the four files that may exist, which forces
    // old ones out.
    RotatingLogFile log(folder.Path(), 200, 3);
    for (int i = 0; i < 20; ++i)
        log.Write(LogLevel::Warning, "line " + std::to_string(i) + std::string(40, '.'));
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"tessaly.log", "tessaly.log.1",
                                                          "tessaly.log.2", "tessaly.log.3"}));
    for (const std::string& name : folder.Entries()) {
        // Rotation has to come before the line that would cross the limit, not after it, or a file
        // could end up larger than 200 bytes.
        EXPECT_LE(std::filesystem::file_size(folder.Path() / name), 200u) << name;
    }
    EXPECT_NE(ReadFile(folder.Path() / "tessaly.log").find("line 19"), std::string::npos);
}

TEST(RotatingLogFileTest, AFolderThatCannotBeWrittenLeavesNoFileAndNoCrash) {
    TempFolder folder;
    RotatingLogFile log(folder.Path() / "missing" / "deeper");
    EXPECT_FALSE(log.isOpen());
    // Writing to a log that is not open drops the line without any error to the caller.
    log.Write(LogLevel::Error, "goes nowhere");
}

}  // namespace
}  // namespace engine
