/*
 * Checks how LineCommandBuffer cuts a stream of text chunks into commands ended by semicolons.
 * Append returns the commands that its chunk completed, and the unfinished tail waits in Pending
 * for the next chunk. Commands are trimmed and blank ones dropped, while one that outgrows the
 * limit is thrown away up to its terminator.
 */
#include "platform/net/LineCommandBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"

namespace engine {
namespace {

using Commands = std::vector<std::string>;

TEST(LineCommandBufferTest, SplitsChunksIntoTrimmedCommands) {
    struct Case {
        const char* name;
        std::vector<std::string> chunks;
        std::vector<Commands> perChunk;
        std::string pending;
    };
    const Case cases[] = {
        {"one whole command", {"7|move|1|2|3;"}, {{"7|move|1|2|3"}}, ""},
        {"command split across chunks",
         {"1|move|0|0|0;2|mo", "ve|1|1|1;"},
         {{"1|move|0|0|0"}, {"2|move|1|1|1"}},
         ""},
        {"bare terminators", {";;"}, {{}}, ""},
        {"blanks around a command", {"  \r\n 3|move|1|1|1 \n;"}, {{"3|move|1|1|1"}}, ""},
        {"no terminator yet", {"4|move|"}, {{}}, "4|move|"},
        {"tail kept untrimmed", {"5|a; 6|b"}, {{"5|a"}}, " 6|b"},
        {"empty fields survive", {"||;"}, {{"||"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineCommandBuffer buffer;
        // One buffer takes all the chunks of a case, and perChunk needs one entry for each, empty
        // where nothing was completed.
        for (size_t i = 0; i < c.chunks.size(); ++i) {
            EXPECT_EQ(buffer.Append(c.chunks[i]), c.perChunk[i]) << "chunk " << i;
        }
        EXPECT_EQ(buffer.Pending(), c.pending);
        EXPECT_EQ(buffer.Overflows(), 0u);
    }
}

TEST(LineCommandBufferTest, OversizedCommandIsDiscardedWholeAndReported) {
    LogCapture log;
    LineCommandBuffer buffer(8);

    // The seven characters after the semicolon still fit the limit of 8. The next three make ten,
    // so the command is dropped, and its remainder is skipped up to the semicolon before 2|b.
    EXPECT_EQ(buffer.Append("1|a;0123456"), Commands{"1|a"});
    EXPECT_EQ(buffer.Append("789"), Commands{});
    EXPECT_TRUE(buffer.Pending().empty());
    EXPECT_EQ(buffer.Append("still the long one;2|b;"), Commands{"2|b"});

    EXPECT_EQ(buffer.Overflows(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "discarded"));
    // Exactly 8 characters is still allowed, and the buffer works normally after the overflow.
    EXPECT_EQ(buffer.Append("12345678;"), Commands{"12345678"});
}

}  // namespace
}  // namespace engine
