// The letter-block board's layout generator: a full level start (five
// candidates, steady clock, level-start limits) for every level of a level
// list and for synthetic levels of 10 to 130 letters, plus the cost of one
// walk-and-check attempt.
//
// After the Google Benchmark runs, a report prints for each letter-count
// bucket (10-19, 20-29, ...) the median and 99th percentile time of one level
// start (wall clock and the thread's CPU clock), the walk-and-check attempts
// per start, how often the time limit waived the alternative-path check and
// how often a level could not be laid out.
//
// Extra flags (before the Google Benchmark ones):
//   --levels=<file>  plain level lines ("WORD;WORD---Name", one per line)
//   --packed=<file>  a packed level file (8 bytes, then gzip of the lines)
//                    (default: this build's packed English levels)
//   --starts=<n>     level starts per level in the report (default 10)
//   --per-level      also print the figures of every level
//   --no-report      skip the report
//   --no-synthetic   skip the synthetic levels in the report
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/layout/BlockLayoutGenerator.h"
#include "board/layout/BoardSize.h"
#include "board/layout/LetterGraph.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/res/Resources.h"
#include "platform/text/Graphemes.h"
#include "state/data/LevelData.h"
#include "state/data/StringZipExtensions.h"

namespace {

using Words = std::vector<std::string>;

constexpr size_t kPackedLead = 8;

struct Options {
    std::string levelsPath;  // plain level lines
    std::string packedPath;  // a packed level file
    int starts = 10;
    bool report = true;
    bool synthetic = true;
    bool perLevel = false;
};

Options& options() {
    static Options o;
    return o;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string LevelSource() {
    if (!options().levelsPath.empty()) return options().levelsPath;
    if (!options().packedPath.empty()) return options().packedPath;
    return (engine::Resources::Root() / LevelData::kFallbackLevelsFile).string() + ".bytes";
}

std::vector<WordLevel> ReadLevels() {
    const std::optional<std::string> file = ReadFile(LevelSource());
    if (!file) return {};
    if (!options().levelsPath.empty()) return LevelData::ParseLevels(*file);
    if (file->size() < kPackedLead) return {};
    const auto* bytes = reinterpret_cast<const uint8_t*>(file->data());
    const auto text = My::Utilities::StringZipExtensions::DecompressToString(
        bytes + kPackedLead, file->size() - kPackedLead);
    return text ? LevelData::ParseLevels(*text) : std::vector<WordLevel>{};
}

// A level's words as the board holds them at a level start (a list of its own).
struct BenchLevel {
    Words words;
    int order = 0;
};

std::vector<BenchLevel> LoadLevels() {
    std::vector<BenchLevel> levels;
    for (const WordLevel& level : ReadLevels())
        levels.push_back({level.puzzleItems.ToVector(), level.order});
    return levels;
}

const std::vector<BenchLevel>& Levels() {
    static const std::vector<BenchLevel> levels = LoadLevels();
    return levels;
}

int LetterCount(const Words& words) {
    int letters = 0;
    for (const std::string& word : words)
        letters += static_cast<int>(engine::Graphemes::Count(word));
    return letters;
}

// Words of 3 to 7 random capital letters adding up to `letters`.
Words SyntheticWords(int letters, uint32_t seed) {
    engine::Random::InitState(seed);
    Words words;
    int left = letters;
    while (left > 0) {
        int length = std::min(engine::Random::Range(3, 8), left);
        if (left - length > 0 && left - length < 3) length = left - 3 >= 3 ? left - 3 : left;
        std::string word;
        for (int i = 0; i < length; ++i)
            word.push_back(static_cast<char>('A' + engine::Random::Range(0, 26)));
        words.push_back(word);
        left -= length;
    }
    return words;
}

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

struct Sample {
    double ms = 0;
    double cpuMs = 0;
    long attempts = 0;
    bool waived = false;
    bool ok = true;
};

// One level start as the board controller makes it: size the board, then
// generate with the level-start limits.
Sample StartLevel(BlockLayoutGenerator& generator, const Words& words, int order) {
    const double start = BlockLayoutGenerator::SteadyMilliseconds();
    const double cpuStart = ThreadCpuMilliseconds();
    const BoardSize size = BoardSize::CalLetterSize(words, order);
    generator.StartLevel(words, size);
    const LayoutResult result = generator.Calculation(LayoutLimits::LevelStart());
    return {BlockLayoutGenerator::SteadyMilliseconds() - start, ThreadCpuMilliseconds() - cpuStart,
            result.attempts, result.waived, result.ok()};
}

// --- Google Benchmark cases ------------------------------------------------

void BM_ShippedLevelStart(benchmark::State& state) {
    const auto& levels = Levels();
    if (levels.empty()) {
        state.SkipWithError(("no levels in " + LevelSource()).c_str());
        return;
    }
    BlockLayoutGenerator generator;
    engine::Random::InitState(1);
    size_t next = 0;
    long waived = 0;
    long attempts = 0;
    for (auto _ : state) {
        const BenchLevel& level = levels[next++ % levels.size()];
        const Sample s = StartLevel(generator, level.words, level.order);
        waived += s.waived ? 1 : 0;
        attempts += s.attempts;
    }
    state.counters["waived"] =
        benchmark::Counter(static_cast<double>(waived), benchmark::Counter::kAvgIterations);
    state.counters["attempts"] =
        benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShippedLevelStart)->Unit(benchmark::kMicrosecond);

void BM_SyntheticLevelStart(benchmark::State& state) {
    const Words words = SyntheticWords(static_cast<int>(state.range(0)), 7);
    BlockLayoutGenerator generator;
    engine::Random::InitState(2);
    long waived = 0;
    long attempts = 0;
    for (auto _ : state) {
        const Sample s = StartLevel(generator, words, 10);
        waived += s.waived ? 1 : 0;
        attempts += s.attempts;
    }
    state.counters["waived"] =
        benchmark::Counter(static_cast<double>(waived), benchmark::Counter::kAvgIterations);
    state.counters["attempts"] =
        benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SyntheticLevelStart)->DenseRange(10, 130, 20)->Unit(benchmark::kMillisecond);

// One Clear + walk + acceptance test, the unit of every generation.
void BM_WalkAndCheckAttempt(benchmark::State& state) {
    const Words words = SyntheticWords(static_cast<int>(state.range(0)), 7);
    BlockLayoutGenerator generator;
    generator.StartLevel(words, BoardSize::CalLetterSize(words, 10));
    engine::Random::InitState(3);
    LetterMap map = LetterGraph::GetLetterMap();
    for (auto _ : state) {
        LetterGraph::Clear(map);
        const bool walked = generator.CalLevelLayout2(map);
        benchmark::DoNotOptimize(walked && generator.CheckoutLayout(map));
    }
}
BENCHMARK(BM_WalkAndCheckAttempt)->Arg(10)->Arg(30)->Arg(50)->Arg(90)->Arg(130);

// --- Report ------------------------------------------------------------------

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t index = static_cast<size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

struct Tally {
    std::vector<double> ms;
    std::vector<double> cpuMs;
    long attempts = 0;
    long waived = 0;
    long failed = 0;
    int levels = 0;

    void Add(const Sample& s) {
        ms.push_back(s.ms);
        cpuMs.push_back(s.cpuMs);
        attempts += s.attempts;
        waived += s.waived ? 1 : 0;
        failed += s.ok ? 0 : 1;
    }
    double Share(long count) const {
        return ms.empty() ? 0 : 100.0 * static_cast<double>(count) / static_cast<double>(ms.size());
    }
    static void PrintHeader() {
        std::printf("%-22s %6s %7s | %9s %9s | %9s %9s | %9s %8s %6s\n", "bucket", "levels",
                    "starts", "p50 ms", "p99 ms", "cpu p50", "cpu p99", "attempts", "waived",
                    "failed");
    }
    void Print(const std::string& label) const {
        std::printf("%-22s %6d %7zu | %9.4f %9.4f | %9.4f %9.4f | %9.1f %7.2f%% %6ld\n",
                    label.c_str(), levels, ms.size(), Percentile(ms, 0.5), Percentile(ms, 0.99),
                    Percentile(cpuMs, 0.5), Percentile(cpuMs, 0.99),
                    ms.empty() ? 0 : static_cast<double>(attempts) / static_cast<double>(ms.size()),
                    Share(waived), failed);
    }
};

std::string BucketLabel(int bucket) {
    return std::to_string(bucket) + "-" + std::to_string(bucket + 9) + " letters";
}

void ReportLevels(BlockLayoutGenerator& generator) {
    const auto& levels = Levels();
    std::printf("\nLevels: %zu from %s, %d starts each (seeded per level and start)\n",
                levels.size(), LevelSource().c_str(), options().starts);
    Tally all;
    std::map<int, Tally> buckets;
    Tally::PrintHeader();
    for (const BenchLevel& level : levels) {
        const int letters = LetterCount(level.words);
        Tally& bucket = buckets[letters / 10 * 10];
        Tally one;
        for (int i = 0; i < options().starts; ++i) {
            engine::Random::InitState(static_cast<uint32_t>(level.order * 1000 + i));
            const Sample s = StartLevel(generator, level.words, level.order);
            one.Add(s);
            all.Add(s);
            bucket.Add(s);
        }
        ++bucket.levels;
        ++all.levels;
        if (options().perLevel)
            one.Print("level " + std::to_string(level.order) + " (" + std::to_string(letters) +
                      ")");
    }
    for (const auto& [bucket, tally] : buckets)
        tally.Print(BucketLabel(bucket));
    all.Print("all levels");
}

void ReportSynthetic(BlockLayoutGenerator& generator) {
    std::printf("\nSynthetic levels (5 word sets per size, %d starts each)\n", options().starts);
    Tally::PrintHeader();
    for (int letters = 10; letters <= 130; letters += 10) {
        Tally tally;
        for (uint32_t set = 0; set < 5; ++set) {
            const Words words = SyntheticWords(letters, 100 + set);
            for (int i = 0; i < options().starts; ++i) {
                engine::Random::InitState(static_cast<uint32_t>(letters * 977 + set * 31 + i));
                tally.Add(StartLevel(generator, words, 10));
            }
            ++tally.levels;
        }
        const BoardSize size = BoardSize::ForLetterCount(letters, 10);
        tally.Print(std::to_string(letters) + " letters (" + std::to_string(size.curHeight) + "x" +
                    std::to_string(size.curWidth) + ")");
    }
}

bool TakeValue(const char* arg, const char* name, std::string& out) {
    const size_t n = std::strlen(name);
    if (std::strncmp(arg, name, n) != 0) return false;
    out = arg + n;
    return true;
}

bool TakeOption(const char* arg) {
    std::string value;
    if (TakeValue(arg, "--levels=", options().levelsPath)) return true;
    if (TakeValue(arg, "--packed=", options().packedPath)) return true;
    if (TakeValue(arg, "--starts=", value)) {
        options().starts = std::max(1, std::atoi(value.c_str()));
        return true;
    }
    if (std::strcmp(arg, "--per-level") == 0) {
        options().perLevel = true;
        return true;
    }
    if (std::strcmp(arg, "--no-report") == 0) {
        options().report = false;
        return true;
    }
    if (std::strcmp(arg, "--no-synthetic") == 0) {
        options().synthetic = false;
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i)
        if (i == 0 || !TakeOption(argv[i])) rest.push_back(argv[i]);
    int restCount = static_cast<int>(rest.size());
    // Failed layouts are counted in the report; their log lines would only drown it.
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});

    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!options().report) return 0;
    BlockLayoutGenerator generator;
    ReportLevels(generator);
    if (options().synthetic) ReportSynthetic(generator);
    return 0;
}
