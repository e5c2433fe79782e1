/*
 * Checks which links may be opened, how mail drafts become mailto URLs, and what finally reaches
 * the system. Most tests replace the launcher with a function that stores each URL in opened, so
 * nothing leaves the process. One test puts a link opener into a World and shows that it takes
 * over from the launcher. The last fixture uses the real launcher with a script on the PATH and
 * reads back the arguments the script received.
 */
#include "platform/device/UrlOpener.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/LinkOpener.h"
#include "platform/device/LinkRecorder.h"
#include "platform/device/UrlEscape.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "support/CaseNames.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

// Replaces the system launcher with a recorder for the test's lifetime.
class UrlOpenerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SetLauncher hands back the launcher it replaces. The new one captures this, so it must
        // not stay installed after the fixture is gone; TearDown puts the old one back.
        previous_ = UrlOpener::SetLauncher([this](const std::string& url) {
            opened.push_back(url);
            return launcherSucceeds;
        });
    }
    void TearDown() override { UrlOpener::SetLauncher(previous_); }

    std::vector<std::string> opened;
    // What the launcher reports back; a test sets it to false to act out a launch that fails.
    bool launcherSucceeds = true;

  private:
    UrlOpener::Launcher previous_;
};

struct UrlCase {
    const char* url;
    bool allowed;
};

class UrlSchemeTest : public UrlOpenerTest, public ::testing::WithParamInterface<UrlCase> {};

// A refused link must never reach the launcher and must log exactly one warning; an allowed one is
// launched once and logs none.
TEST_P(UrlSchemeTest, OpensOnlyWebAndMailLinks) {
    const UrlCase& c = GetParam();
    LogCapture log;
    EXPECT_EQ(UrlOpener::Open(c.url), c.allowed);
    EXPECT_EQ(opened.size(), c.allowed ? 1u : 0u);
    EXPECT_EQ(log.Count(LogLevel::Warning), c.allowed ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Links, UrlSchemeTest,
    ::testing::Values(UrlCase{"https://example.com/privacy", true},
                      UrlCase{"http://example.com", true}, UrlCase{"HTTPS://Example.com/", true},
                      UrlCase{"mailto:support@example.com?subject=Hi", true},
                      UrlCase{"file:///etc/passwd", false}, UrlCase{"javascript:alert(1)", false},
                      UrlCase{"ftp://example.com", false}, UrlCase{"--help", false},
                      UrlCase{"example.com", false}, UrlCase{"", false}, UrlCase{"https://", false},
                      UrlCase{"https:///etc/passwd", false}, UrlCase{"mailto:", false},
                      UrlCase{"https://example.com/a b", false},
                      UrlCase{"https://example.com/\n--x", false},
                      UrlCase{"https://example.com/\x7f", false},
                      UrlCase{" https://example.com", false}),
    [](const ::testing::TestParamInfo<UrlCase>& testInfo) {
        // The index keeps the names distinct, which GoogleTest requires, even if two URLs should
        // reduce to the same name.
        return testing_support::CaseName({testInfo.param.allowed ? "allowed" : "refused",
                                          std::to_string(testInfo.index), testInfo.param.url});
    });

// The '&' and '=' in the body become %26 and %3D, so "cc=" stays body text and doesn't turn into a
// header field. Escaping works on bytes: the two UTF-8 bytes of é give %C3%A9.
TEST_F(UrlOpenerTest, MailDraftEscapesSubjectAndBody) {
    MailDraft draft{{"support@example.com"},
                    "Tessaly (Support)",
                    "\n\n----\nGuest-1-Linux-{Model}&cc=evil@example.com-é"};
    ASSERT_TRUE(UrlOpener::OpenMailDraft(draft));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0],
              "mailto:support@example.com?subject=Tessaly%20%28Support%29"
              "&body=%0A%0A----%0AGuest-1-Linux-%7BModel%7D%26cc%3Devil%40example.com-%C3%A9");
}

// The comma between recipients and the '@' inside them stay as they are, while '?' and '=' are
// escaped so that an address can't begin the query. Empty fields are still written out.
TEST_F(UrlOpenerTest, MailDraftJoinsRecipientsAndEscapesThem) {
    MailDraft draft{{"a@example.com", "b?x=1@example.com"}, "", ""};
    EXPECT_EQ(UrlOpener::MailtoUrl(draft),
              "mailto:a@example.com,b%3Fx%3D1@example.com?subject=&body=");
}

TEST_F(UrlOpenerTest, LauncherFailureIsReported) {
    launcherSucceeds = false;
    EXPECT_FALSE(UrlOpener::Open("https://example.com"));
    // The link did reach the launcher, once; the false result is the launcher's own answer and not
    // a refusal.
    EXPECT_EQ(opened.size(), 1u);
}

// The world's link opener takes the links in place of the desktop's handler;
// a world without one hands them to the handler.
TEST_F(UrlOpenerTest, AWorldsLinkOpenerKeepsTheLinksInsteadOfTheHandler) {
    // This world has no link opener yet, so the first link goes to the fixture's launcher.
    World world;
    EXPECT_TRUE(OpenLink(&world, "https://example.com/privacy"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/privacy"});
    LinkRecorder recorder;
    world.Provide<ILinkOpener>(&recorder);
    EXPECT_TRUE(OpenMailDraft(&world, MailDraft{{"a@example.com"}, "Hi there", "1\n2"}));
    // The scheme check also applies in front of a world's own opener: the recorder's list below
    // holds the mail draft alone.
    EXPECT_FALSE(OpenLink(&world, "javascript:alert(1)"));
    EXPECT_EQ(recorder.links(),
              std::vector<std::string>{"mailto:a@example.com?subject=Hi%20there&body=1%0A2"});
    // Still the one link from before the recorder was provided.
    EXPECT_EQ(opened.size(), 1u);
}

// The real launcher, with a stand-in "xdg-open" first on the PATH that
// writes down the arguments it was given.
class SystemLauncherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        record_ = folder_.Path() / "arguments.txt";
        std::filesystem::path script = folder_.Path() / "xdg-open";
        // The script writes the argument count and then each argument on its own line. It fills a
        // temporary file and renames it, so the record appears only when complete and
        // WaitForRecord can't read half of it.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.tmp\"\n"
                              << "mv \"$0.tmp\" '" << record_.string() << "'\n";
        chmod(script.c_str(), 0755);
        const char* path = std::getenv("PATH");
        oldPath_ = path == nullptr ? "" : path;
        // The folder goes in front of the old PATH, so this xdg-open is found before an installed
        // one.
        setenv("PATH", (folder_.Path().string() + ":" + oldPath_).c_str(), 1);
        UrlOpener::SetLauncher({});
    }

    void TearDown() override { setenv("PATH", oldPath_.c_str(), 1); }

    // The script may still be running when Open returns, so this polls for its record, up to 500
    // times 10 milliseconds, about five seconds. If none appears the result is an empty string and
    // the comparison fails.
    std::string WaitForRecord() {
        for (int i = 0; i < 500 && !std::filesystem::exists(record_); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(record_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

  private:
    testing_support::TempFolder folder_{"tessaly-launcher"};
    std::filesystem::path record_;
    std::string oldPath_;
};

// The URL is full of characters a shell would act on. A count of 1 followed by the unchanged text
// shows that nothing split, expanded or ran any of it.
TEST_F(SystemLauncherTest, HandsTheLinkOverAsOneArgumentWithoutAShell) {
    const std::string url = "https://example.com/a;b'c\"$(touch${IFS}x)`id`|&<>*";
    ASSERT_TRUE(UrlOpener::Open(url));
    EXPECT_EQ(WaitForRecord(), "1\n" + url + "\n");
}

TEST(UrlEscape, EscapesAllButUnreservedAndKept) {
    EXPECT_EQ(UrlEscape("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(UrlEscape("a b+c/d?e#f"), "a%20b%2Bc%2Fd%3Fe%23f");
    EXPECT_EQ(UrlEscape("a@b", "@"), "a@b");
    // The lengths are given because a plain literal would end at the zero byte. A zero byte is
    // escaped even when it is in the list of characters to keep.
    EXPECT_EQ(UrlEscape(std::string("x\0y", 3), std::string("\0", 1)), "x%00y");
    EXPECT_EQ(UrlEscape("\xff"), "%FF");
}

}  // namespace
}  // namespace engine
