#pragma once
// Runs the tessaly program as a child process, with a controlled
// environment, and collects what it printed and how it ended.
#include <map>
#include <string>
#include <vector>

namespace app_test {

struct ProgramResult {
    int exitCode = -1;  // -1: it did not end by itself in time (killed)
    std::string out;
    std::string err;
};

// `environment`: variables to set; `unset`: variables to remove. The child
// inherits the rest of this process's environment. It is killed after
// `timeoutSeconds`.
ProgramResult RunProgram(const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& environment = {},
                         const std::vector<std::string>& unset = {}, double timeoutSeconds = 60);

}  // namespace app_test
