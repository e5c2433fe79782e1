// A process killed while it saves must leave the old or the new values, whole.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/store/FileSettingsBackend.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

constexpr int kKeys = 1000;
constexpr size_t kTextSize = 1000;
constexpr int kRounds = 30;

// One whole generation of a large state: every value names its generation.
SettingsValues Generation(int32_t generation) {
    SettingsValues values;
    values["generation"] = generation;
    values["coins"] = static_cast<float>(generation) + 0.5f;
    for (int i = 0; i < kKeys; ++i) {
        std::string text = "gen " + std::to_string(generation) + " key " + std::to_string(i) + "\n";
        text.resize(kTextSize, static_cast<char>('a' + i % 26));
        values["key " + std::to_string(i) + "=\xc3\xa9"] = text;
    }
    return values;
}

// Saves generation after generation until killed.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int32_t first) {
    alarm(10);  // never outlive a parent that failed to kill us
    FileSettingsBackend backend(file);
    for (int32_t generation = first;; ++generation) {
        if (!backend.Save(Generation(generation)).Ok()) _exit(3);
    }
}

TEST(FileSettingsBackendCrashTest, AKillDuringSavingLeavesTheOldOrTheNewStateWhole) {
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "settings.txt";
    // How long one save takes here (build type and disk vary a lot).
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(FileSettingsBackend(file).Save(Generation(0)).Ok());
    const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);

    // Kill moments spread over the first three saves of each child, for a
    // bounded number of rounds.
    int32_t last = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (int round = 0; round < kRounds && std::chrono::steady_clock::now() < deadline; ++round) {
        const auto delayMicros = saveTime.count() * (round * 37 % 100) / 33;
        SCOPED_TRACE("round " + std::to_string(round) + ", killed after " +
                     std::to_string(delayMicros) + " us");
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(file, last + 1);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended on its own: " << status;

        SettingsLoadResult loaded = FileSettingsBackend(file).Load();
        ASSERT_TRUE(loaded.status.Ok()) << loaded.status.Reason();
        ASSERT_TRUE(loaded.values.count("generation"));
        int32_t generation = std::get<int32_t>(loaded.values.at("generation"));
        ASSERT_GE(generation, last);
        ASSERT_TRUE(loaded.values == Generation(generation)) << "mixed or partial state";
        last = generation;
    }
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"settings.txt"});
}

}  // namespace
}  // namespace engine
