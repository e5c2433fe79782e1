/*
 * Gives the fuzz targets their start-up, their failure report and their access to the built
 * content. Initialize runs before the first input; when asked for seeds it hands a SeedWriter to
 * the target's seed function and ends the process, otherwise it returns and fuzzing begins. The
 * content helpers give an empty result for a missing folder or an unreadable file, so a seed
 * function can simply skip it.
 */
#include "support/FuzzTarget.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/engine/Log.h"
#include "platform/res/Resources.h"
#include "state/data/StringZipExtensions.h"

namespace fuzz {
namespace {

constexpr std::string_view kSeedFlag = "-write_seeds=";
constexpr size_t kPackedLead = 8;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

SeedWriter::SeedWriter(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

void SeedWriter::Add(std::string_view bytes) {
    char name[32];
    // Names run seed-0000, seed-0001 and so on, so a second run into the same folder overwrites
    // the same numbers.
    std::snprintf(name, sizeof name, "seed-%04d", count_++);
    std::ofstream out(folder_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void SeedWriter::AddContentFiles(const std::string& subfolder, const std::string& suffix) {
    for (const auto& file : ContentFiles(subfolder, suffix))
        Add(ReadFile(file));
}

void Initialize(int* argc, char*** argv, SeedFunction seeds) {
    // Parsers log every refusal; thousands of lines a second help nobody.
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    for (int i = 1; i < *argc; ++i) {
        const std::string_view arg = (*argv)[i];
        // "-write_seeds=corpus" matches on its first 13 characters and leaves "corpus" as the
        // folder.
        if (arg.substr(0, kSeedFlag.size()) != kSeedFlag) continue;
        SeedWriter writer(std::string(arg.substr(kSeedFlag.size())));
        seeds(writer);
        std::printf("%d seeds written to %s\n", writer.Count(),
                    std::string(arg.substr(kSeedFlag.size())).c_str());
        // An empty corpus ends with status 1, so a calling script can tell that no content was
        // found.
        std::exit(writer.Count() > 0 ? 0 : 1);
    }
}

void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz property broken: %s\n", what.c_str());
    // Aborting makes libFuzzer treat the broken property as a crash and keep the input that caused
    // it.
    std::abort();
}

std::vector<std::filesystem::path> ContentFiles(const std::string& subfolder,
                                                const std::string& suffix) {
    std::vector<std::filesystem::path> files;
    // With an error code, a missing folder gives an empty loop instead of an exception.
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::Resources::Root() / subfolder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting keeps seed numbers the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

std::string UnpackedContent(const std::filesystem::path& file) {
    const std::string bytes = ReadFile(file);
    // Without this check, the subtraction below would wrap around to a huge size for a file under
    // 8 bytes.
    if (bytes.size() < kPackedLead) return {};
    return My::Utilities::StringZipExtensions::DecompressToString(
               reinterpret_cast<const uint8_t*>(bytes.data()) + kPackedLead,
               bytes.size() - kPackedLead)
        .value_or("");
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Empty lines are dropped, so "A\r\n\nB" gives A and B, and an index in the result is not
        // a line number in the text.
        if (!line.empty()) lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace fuzz
