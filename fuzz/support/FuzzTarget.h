#pragma once
// What every fuzz target shares: the engine quiet and pointed at the built
// content, and the seed corpus that the target writes from that content.
//
// A target is one file in fuzz/targets/ that defines LLVMFuzzerTestOneInput
// and names its seed writer with TESSALY_FUZZ_SEEDS. Run with
// "-write_seeds=DIR", the program writes its seeds into DIR and stops; any
// other arguments go to libFuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Writes numbered seed files into one folder.
class SeedWriter {
  public:
    explicit SeedWriter(std::filesystem::path folder);
    void Add(std::string_view bytes);
    // Copies every file of the content folder's `subfolder` whose name ends
    // with `suffix`.
    void AddContentFiles(const std::string& subfolder, const std::string& suffix);
    int Count() const { return count_; }

  private:
    std::filesystem::path folder_;
    int count_ = 0;
};

using SeedFunction = void (*)(SeedWriter&);

// Silences the log, and writes the seeds and exits when asked to.
void Initialize(int* argc, char*** argv, SeedFunction seeds);

// Stops the run with a report when a property of the parser does not hold.
[[noreturn]] void Fail(const std::string& what);
inline void Check(bool holds, const char* what) {
    if (!holds) Fail(what);
}

// The names of the files of a content subfolder with this suffix, sorted.
std::vector<std::filesystem::path> ContentFiles(const std::string& subfolder,
                                                const std::string& suffix);
// The unpacked text of a shipped packed file; empty when it cannot be read.
std::string UnpackedContent(const std::filesystem::path& file);
// Cuts a text into lines (LF or CR LF).
std::vector<std::string> Lines(std::string_view text);

}  // namespace fuzz

#define TESSALY_FUZZ_SEEDS(seeds)                                      \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {     \
        ::fuzz::Initialize(argc, argv, seeds);                         \
        return 0;                                                      \
    }
