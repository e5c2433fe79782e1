// The letter-block board's layout generator: a full level start (five
// candidates, steady clock, level-start limits) for every shipped English
// level and for synthetic levels of 10 to 130 letters, plus the cost of one
// walk-and-check attempt.
//
// After the Google Benchmark runs, a report prints the time percentiles of
// level starts (p50/p90/p99/max), how often the time limit waived the
// alternative-path check, and how often a level could not be laid out.
//
// Extra flags (before the Google Benchmark ones):
//   --content=<dir>  the built content folder whose packed Data/usl is read
//                    (default: this build's content folder)
//   --levels=<file>  a plain level text ("assets/levels/us.txt") instead
//   --starts=<n>     level starts per level in the report (default 10)
//   --per-level      also print the percentiles of every shipped level
//   --no-report      skip the report
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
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
#include "state/data/SafetyUtils.h"

namespace {

using Words = std::vector<std::string>;

struct Options {
    std::string contentDir;  // empty: the resources' own root
    std::string levelsPath;  // a plain level text; empty: the packed English levels
    int starts = 10;
    bool report = true;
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
    return (engine::Resources::Root() / LevelData::kFallbackLevelsFile).string() + ".bytes";
}

std::vector<WordLevel> LoadLevels() {
    if (!options().levelsPath.empty()) {
        const auto text = ReadFile(options().levelsPath);
        return text ? LevelData::ParseLevels(*text) : std::vector<WordLevel>{};
    }
    if (!options().contentDir.empty()) engine::Resources::SetRoot(options().contentDir);
    const auto text = Cross::Utils::SafetyUtils::Decompress(LevelData::kFallbackLevelsFile);
    return text ? LevelData::ParseLevels(*text) : std::vector<WordLevel>{};
}

const std::vector<WordLevel>& ShippedLevels() {
    static const std::vector<WordLevel> levels = LoadLevels();
    return levels;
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

struct Sample {
    double ms = 0;
    bool waived = false;
    bool ok = true;
};

Sample StartLevel(BlockLayoutGenerator& generator, const Words& words, int order) {
    const BoardSize size = BoardSize::CalLetterSize(words, order);
    generator.StartLevel(words, size);
    const double start = BlockLayoutGenerator::SteadyMilliseconds();
    const LayoutResult result = generator.Calculation(LayoutLimits::LevelStart());
    return {BlockLayoutGenerator::SteadyMilliseconds() - start, result.waived, result.ok()};
}

// --- Google Benchmark cases ------------------------------------------------

void BM_ShippedLevelStart(benchmark::State& state) {
    const auto& levels = ShippedLevels();
    if (levels.empty()) {
        state.SkipWithError(("no levels in " + LevelSource()).c_str());
        return;
    }
    BlockLayoutGenerator generator;
    engine::Random::InitState(1);
    size_t next = 0;
    long waived = 0;
    for (auto _ : state) {
        const WordLevel& level = levels[next++ % levels.size()];
        waived += StartLevel(generator, level.puzzleItems, level.order).waived ? 1 : 0;
    }
    state.counters["waived"] =
        benchmark::Counter(static_cast<double>(waived), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShippedLevelStart)->Unit(benchmark::kMicrosecond);

void BM_SyntheticLevelStart(benchmark::State& state) {
    const Words words = SyntheticWords(static_cast<int>(state.range(0)), 7);
    BlockLayoutGenerator generator;
    engine::Random::InitState(2);
    long waived = 0;
    for (auto _ : state)
        waived += StartLevel(generator, words, 10).waived ? 1 : 0;
    state.counters["waived"] =
        benchmark::Counter(static_cast<double>(waived), benchmark::Counter::kAvgIterations);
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
    long waived = 0;
    long failed = 0;

    void Add(const Sample& s) {
        ms.push_back(s.ms);
        waived += s.waived ? 1 : 0;
        failed += s.ok ? 0 : 1;
    }
    void Print(const std::string& label) const {
        std::printf(
            "%-28s n=%-6zu p50 %8.3f  p90 %8.3f  p99 %8.3f  max %8.3f ms  waived %5.1f%%  failed "
            "%ld\n",
            label.c_str(), ms.size(), Percentile(ms, 0.5), Percentile(ms, 0.9),
            Percentile(ms, 0.99), ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()),
            ms.empty() ? 0 : 100.0 * static_cast<double>(waived) / static_cast<double>(ms.size()),
            failed);
    }
};

void ReportShipped(BlockLayoutGenerator& generator) {
    const auto& levels = ShippedLevels();
    std::printf("\nShipped levels: %zu from %s, %d starts each\n", levels.size(),
                LevelSource().c_str(), options().starts);
    Tally all;
    std::vector<std::pair<double, int>> worst;  // (level p99, order)
    for (const WordLevel& level : levels) {
        Tally one;
        for (int i = 0; i < options().starts; ++i) {
            engine::Random::InitState(static_cast<uint32_t>(level.order * 1000 + i));
            const Sample s = StartLevel(generator, level.puzzleItems, level.order);
            one.Add(s);
            all.Add(s);
        }
        worst.emplace_back(Percentile(one.ms, 0.99), level.order);
        if (options().perLevel) one.Print("level " + std::to_string(level.order));
    }
    all.Print("all shipped level starts");
    std::sort(worst.rbegin(), worst.rend());
    std::vector<double> levelP99;
    for (const auto& [p99, order] : worst)
        levelP99.push_back(p99);
    std::printf("per-level p99: median %.3f ms, worst %.3f ms; levels over 16 ms at p99: %ld\n",
                Percentile(levelP99, 0.5), levelP99.empty() ? 0 : levelP99.front(),
                static_cast<long>(std::count_if(levelP99.begin(), levelP99.end(),
                                                [](double v) { return v > 16.0; })));
    for (size_t i = 0; i < std::min<size_t>(5, worst.size()); ++i) {
        const WordLevel& level = levels[static_cast<size_t>(worst[i].second - 1)];
        int letters = 0;
        for (const auto& w : level.puzzleItems)
            letters += static_cast<int>(engine::Graphemes::Count(w));
        std::printf("  slowest level %4d (%zu words, %d letters): p99 %.3f ms\n", level.order,
                    level.puzzleItems.size(), letters, worst[i].first);
    }
}

void ReportSynthetic(BlockLayoutGenerator& generator) {
    std::printf("\nSynthetic levels (5 word sets per size, %d starts each)\n", options().starts);
    for (int letters = 10; letters <= 130; letters += 10) {
        Tally tally;
        for (uint32_t set = 0; set < 5; ++set) {
            const Words words = SyntheticWords(letters, 100 + set);
            for (int i = 0; i < options().starts; ++i) {
                engine::Random::InitState(static_cast<uint32_t>(letters * 977 + set * 31 + i));
                tally.Add(StartLevel(generator, words, 10));
            }
        }
        const BoardSize size = BoardSize::ForLetterCount(letters, 10);
        tally.Print(std::to_string(letters) + " letters (" + std::to_string(size.curHeight) + "x" +
                    std::to_string(size.curWidth) + ")");
    }
}

bool TakeOption(const char* arg) {
    if (std::strncmp(arg, "--content=", 10) == 0) {
        options().contentDir = arg + 10;
        return true;
    }
    if (std::strncmp(arg, "--levels=", 9) == 0) {
        options().levelsPath = arg + 9;
        return true;
    }
    if (std::strncmp(arg, "--starts=", 9) == 0) {
        options().starts = std::max(1, std::atoi(arg + 9));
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
    ReportShipped(generator);
    ReportSynthetic(generator);
    return 0;
}
