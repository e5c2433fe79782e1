/*
 * Starts the tessaly binary with posix_spawn, its output sent to two files in a temporary folder,
 * and polls until it ends or its time is up. The argument and environment lists are built as
 * strings first and then as the null-terminated pointer arrays that the call takes. The files are
 * read back once the child is gone.
 */
#include "app/ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "support/TempFolder.h"

extern char** environ;

namespace app_test {
namespace {

// Copies this process's environment without the names to set or unset, then appends the ones to
// set. Dropping the old entry first leaves one value per name: with DISPLAY=:0 inherited and
// DISPLAY=:1 to set, only the second remains.
std::vector<std::string> ChildEnvironment(const std::map<std::string, std::string>& set,
                                          const std::vector<std::string>& unset) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string line(*entry);
        const std::string name = line.substr(0, line.find('='));
        bool drop = set.count(name) > 0;
        for (const std::string& u : unset)
            drop = drop || u == name;
        if (!drop) env.push_back(line);
    }
    for (const auto& [name, value] : set)
        env.push_back(name + "=" + value);
    return env;
}

}  // namespace

ProgramResult RunProgram(const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& environment,
                         const std::vector<std::string>& unset, double timeoutSeconds) {
    ProgramResult result;
    const testing_support::TempFolder folder("tessaly-run");
    const std::string outPath = (folder.Path() / "out.txt").string();
    const std::string errPath = (folder.Path() / "err.txt").string();

    std::vector<std::string> argv = {TESSALY_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    // The pointers lead into the strings of argv, so argv must not grow or change until the child
    // is started.
    std::vector<char*> argp;
    for (std::string& a : argv)
        argp.push_back(a.data());
    argp.push_back(nullptr);
    std::vector<std::string> env = ChildEnvironment(environment, unset);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptors 1 and 2 go to files, not pipes, so a child that prints a lot cannot block on a
    // full pipe while this loop only waits.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns an error number instead of setting errno. The exit code keeps its
    // initial -1 here.
    if (spawned != 0) {
        result.err = "cannot start " + argv[0];
        return result;
    }
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<long>(timeoutSeconds * 1000));
    int status = 0;
    while (true) {
        // WNOHANG makes the call return 0 at once while the child still runs, which leaves room
        // for the deadline check.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Collects the killed child, which would otherwise remain as a zombie.
            waitpid(pid, &status, 0);
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A child ended by a signal has no exit code, so it reports -1 just like one that ran out of
    // time.
    if (status != -1 && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = testing_support::ReadFile(outPath);
    result.err = testing_support::ReadFile(errPath);
    return result;
}

}  // namespace app_test
