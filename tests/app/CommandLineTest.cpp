/*
 * Checks the command line from the outside: lists of arguments go through ParseCommandLine, and
 * the tests look at the options or the error text that come back. The usage text is searched for
 * the flags it has to mention. The developer switch is checked in two steps, since DeveloperMode
 * combines the parsed options with a second value passed in by the caller.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

using app::ParseCommandLine;

TEST(CommandLineTest, EveryFlagIsUnderstood) {
    const auto r = ParseCommandLine(
        {"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--screenshot", "out.png",
         "--config-host", "http://127.0.0.1:8080", "--content-dir", "c", "--prototype",
         "stone-shooter", "--sync-host", "https://sync.example.org", "--reminders"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    // The frame count is optional; -1 stands in for a missing one, so a lost flag fails the
    // comparison instead of reading an empty value.
    EXPECT_EQ(r.options.frames.value_or(-1), 120);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.screenshot, "out.png");
    EXPECT_EQ(r.options.configHost, "http://127.0.0.1:8080");
    EXPECT_EQ(r.options.contentDir, "c");
    EXPECT_EQ(r.options.prototype, "stone-shooter");
    EXPECT_EQ(r.options.syncHost, "https://sync.example.org");
    EXPECT_TRUE(r.options.reminders);
    // Flags that were not given must stay off, even with nearly all the others present.
    EXPECT_FALSE(r.options.help);
    EXPECT_FALSE(r.options.verbose);
    EXPECT_TRUE(ParseCommandLine({"--verbose"}).options.verbose);
    EXPECT_NE(app::UsageText().find("--verbose"), std::string::npos);
}

TEST(CommandLineTest, BadInputIsAClearError) {
    struct Case {
        std::vector<std::string> args;
        const char* fragment;
    };
    // Each wrong input is paired with a piece of its message. "12x" starts with a valid number, so
    // it checks that trailing characters are refused, and an empty folder name counts as a missing
    // value.
    const Case cases[] = {
        {{"--frames"}, "needs a value"},       {{"--frames", "ten"}, "whole number"},
        {{"--frames", "-5"}, "whole number"},  {{"--frames", "12x"}, "whole number"},
        {{"--data-dir", ""}, "needs a value"}, {{"--prototype"}, "needs a value"},
        {{"--sync-host"}, "needs a value"},    {{"--bogus"}, "unknown option '--bogus'"}};
    for (const auto& c : cases) {
        const auto r = ParseCommandLine(c.args);
        // Only the fragment is looked for, so the rest of the wording may change freely.
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
    }
}

TEST(CommandLineTest, HelpMentionsEveryStableFlag) {
    const std::string usage = app::UsageText();
    for (const char* flag :
         {"--help", "--headless", "--frames N", "--data-dir DIR", "--screenshot FILE",
          "--config-host URL", "--sync-host URL", "--reminders", "--prototype NAME",
          "--prototype list", "--developer", "TESSALY_DEVELOPER=1", "ScreenShot"}) {
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
}

// The developer panel and keys are off unless the flag or the environment
// turns them on.
TEST(CommandLineTest, TheDeveloperSwitch) {
    const app::Options player = ParseCommandLine({"--headless"}).options;
    const auto developer = ParseCommandLine({"--developer"});
    ASSERT_EQ(developer.error, "");
    EXPECT_TRUE(developer.options.developer);
    EXPECT_FALSE(player.developer);
    // A null pointer stands for no value at all. Of the values tried here, only "1" turns the mode
    // on; "0", an empty text and "yes" leave it off.
    EXPECT_FALSE(app::DeveloperMode(player, nullptr));
    EXPECT_FALSE(app::DeveloperMode(player, "0"));
    EXPECT_FALSE(app::DeveloperMode(player, ""));
    EXPECT_FALSE(app::DeveloperMode(player, "yes"));
    EXPECT_TRUE(app::DeveloperMode(player, "1"));
    // The flag is enough by itself, with no value beside it.
    EXPECT_TRUE(app::DeveloperMode(developer.options, nullptr));
}

}  // namespace
