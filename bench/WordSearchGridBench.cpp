// The word-search grid generator: one grid of a level (the words sorted,
// the grid sized for a 9:16 screen, every word placed by the weighted search,
// the fillers drawn), as the board makes it when no saved grid applies, for
// every shipped level of every language and for synthetic word lists.
//
// After the Google Benchmark runs, a report prints for each group the median
// and 99th percentile time of one grid, the share of words placed and
// dropped, and the share of grids in which a placed word can be read a second
// time somewhere else by accident (in any of the eight directions, fillers
// included).
//
// Extra flags (before the Google Benchmark ones):
//   --grids=<n>   grids per level in the report (default 20)
//   --no-report   skip the report
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "board/marks/Direction.h"
#include "platform/device/Screen.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/res/Resources.h"
#include "platform/text/Graphemes.h"
#include "search_board/layout/CharacterStore.h"
#include "search_board/layout/LetterLayout.h"
#include "state/data/LevelData.h"
#include "state/data/StringZipExtensions.h"

namespace {

using Words = std::vector<std::string>;

constexpr size_t kPackedLead = 8;

struct Options {
    int grids = 20;
    bool report = true;
};

Options& options() {
    static Options o;
    return o;
}

struct Level {
    std::string language;
    Words words;
};

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The shipped levels of one language ("us", "de" ...), from this build's content.
std::vector<Level> LanguageLevels(const std::string& code) {
    const std::string path = (engine::Resources::Root() / ("Data/" + code + "l.bytes")).string();
    const std::optional<std::string> file = ReadFile(path);
    if (!file || file->size() < kPackedLead) return {};
    const auto* bytes = reinterpret_cast<const uint8_t*>(file->data());
    const auto text = My::Utilities::StringZipExtensions::DecompressToString(
        bytes + kPackedLead, file->size() - kPackedLead);
    std::vector<Level> levels;
    if (!text) return levels;
    for (const WordLevel& level : LevelData::ParseLevels(*text))
        levels.push_back({code, level.puzzleItems.ToVector()});
    return levels;
}

const std::vector<Level>& EnglishLevels() {
    static const std::vector<Level> levels = LanguageLevels("us");
    return levels;
}

const std::vector<Level>& AllLevels() {
    static const std::vector<Level> levels = [] {
        std::vector<Level> all;
        for (const CharacterStore::Alphabet& alphabet : CharacterStore::All()) {
            std::vector<Level> language = LanguageLevels(std::string(alphabet.code));
            all.insert(all.end(), language.begin(), language.end());
        }
        return all;
    }();
    return levels;
}

// `count` words of `shortest` to `longest` random capital letters.
Words SyntheticWords(int count, int shortest, int longest, uint32_t seed) {
    engine::Random::InitState(seed);
    Words words;
    while (static_cast<int>(words.size()) < count) {
        const int length = engine::Random::Range(shortest, longest + 1);
        std::string word;
        for (int i = 0; i < length; ++i)
            word.push_back(static_cast<char>('A' + engine::Random::Range(0, 26)));
        if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
    }
    return words;
}

struct Group {
    std::string name;
    std::vector<Level> levels;
};

std::vector<Group> SyntheticGroups() {
    std::vector<Group> groups;
    for (int count : {3, 6, 10, 15, 20}) {
        Group g{"synthetic " + std::to_string(count) + " words of 3-10 letters", {}};
        for (uint32_t seed = 1; seed <= 50; ++seed)
            g.levels.push_back({"us", SyntheticWords(count, 3, 10, seed * 97 + count)});
        groups.push_back(std::move(g));
    }
    Group longWords{"synthetic 3-6 words of 11-14 letters", {}};
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        longWords.levels.push_back(
            {"us", SyntheticWords(3 + static_cast<int>(seed % 4), 11, 14, seed)});
    }
    groups.push_back(std::move(longWords));
    return groups;
}

// The letter number of every cell of the last grid: placed letters, then fillers.
std::vector<char32_t> FinalGrid(const LetterLayout& layout) {
    std::vector<char32_t> cells(static_cast<size_t>(layout.MaxRow) * layout.MaxCol, 0);
    for (int y = 0; y < layout.MaxRow; ++y) {
        for (int x = 0; x < layout.MaxCol; ++x)
            cells[static_cast<size_t>(y) * layout.MaxCol + x] = layout.Cell(x, y).Key();
    }
    for (const auto& [key, way] : layout.BackWays) {
        if (way.dir != Direction::INVALID) continue;
        cells[static_cast<size_t>(way.y) * layout.MaxCol + way.x] =
            engine::Graphemes::Code(way.word);
    }
    return cells;
}

// True when a placed word can be read somewhere it was not placed (the same
// cells read backwards, a palindrome's own place, do not count).
bool HasAccidentalRepeat(const LetterLayout& layout) {
    const std::vector<char32_t> cells = FinalGrid(layout);
    for (size_t w = 0; w < layout.words.size(); ++w) {
        const PutWay* placed = layout.BackWays.Find(layout.words[w]);
        if (!placed) continue;
        std::vector<char32_t> codes;
        for (const std::string& letter : layout.LettersOf(w))
            codes.push_back(engine::Graphemes::Code(letter));
        const int n = static_cast<int>(codes.size());
        const Point last = Direction::GetLastPoint(*placed, n);
        for (int y = 0; y < layout.MaxRow; ++y) {
            for (int x = 0; x < layout.MaxCol; ++x) {
                for (int dir = Direction::EAST; dir < Direction::kCount; ++dir) {
                    const Point step = Direction::GetDirPoint(dir);
                    const int ex = x + step.x * (n - 1), ey = y + step.y * (n - 1);
                    if (ex < 0 || ey < 0 || ex >= layout.MaxCol || ey >= layout.MaxRow) continue;
                    const bool same =
                        (x == placed->x && y == placed->y && dir == placed->dir) ||
                        (x == last.x && y == last.y && dir == Direction::Opposite(placed->dir));
                    if (same) continue;
                    bool reads = true;
                    for (int i = 0; i < n && reads; ++i) {
                        const size_t c = static_cast<size_t>(y + step.y * i) * layout.MaxCol +
                                         static_cast<size_t>(x + step.x * i);
                        reads = cells[c] == codes[static_cast<size_t>(i)];
                    }
                    if (reads) return true;
                }
            }
        }
    }
    return false;
}

// One grid as the board makes it when nothing is saved.
void Compose(LetterLayout& layout, const Level& level) {
    layout.languageCode = level.language;
    layout.Compose(level.words);
}

// --- Google Benchmark cases ------------------------------------------------

void RunLevels(benchmark::State& state, const std::vector<Level>& levels) {
    if (levels.empty()) {
        state.SkipWithError("no shipped levels in this build's content");
        return;
    }
    LetterLayout layout;
    engine::Random::InitState(1);
    size_t next = 0;
    for (auto _ : state) {
        Compose(layout, levels[next++ % levels.size()]);
        benchmark::DoNotOptimize(layout.BackWays.Count());
    }
}

void BM_ShippedEnglishGrid(benchmark::State& state) {
    RunLevels(state, EnglishLevels());
}
BENCHMARK(BM_ShippedEnglishGrid)->Unit(benchmark::kMicrosecond);

void BM_EveryShippedLanguageGrid(benchmark::State& state) {
    RunLevels(state, AllLevels());
}
BENCHMARK(BM_EveryShippedLanguageGrid)->Unit(benchmark::kMicrosecond);

void BM_SyntheticGrid(benchmark::State& state) {
    const Words words =
        SyntheticWords(static_cast<int>(state.range(0)), 3, static_cast<int>(state.range(1)), 11);
    RunLevels(state, {{"us", words}});
}
BENCHMARK(BM_SyntheticGrid)
    ->Args({3, 10})
    ->Args({10, 10})
    ->Args({20, 10})
    ->Args({5, 14})
    ->Unit(benchmark::kMicrosecond);

// The candidate search of one word on a grid already holding the others.
void BM_CandidateSearch(benchmark::State& state) {
    LetterLayout layout;
    layout.languageCode = "us";
    layout.Compose({"ZEBRA", "TIGER", "LION", "PANDA", "EAGLE", "SHARK", "OTTER", "MOOSE"});
    layout.SetCurrentWord("CAMEL");
    for (auto _ : state) {
        layout.TraversePosition();
        benchmark::DoNotOptimize(layout.Ways.size());
    }
}
BENCHMARK(BM_CandidateSearch)->Unit(benchmark::kNanosecond);

// --- Report ------------------------------------------------------------------

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(p * values.size()));
    return values[index];
}

void Report(const Group& group) {
    if (group.levels.empty()) {
        std::printf("%-46s no levels\n", group.name.c_str());
        return;
    }
    LetterLayout layout;
    engine::Random::InitState(5);
    std::vector<double> micros;
    long words = 0, placed = 0, grids = 0, repeats = 0;
    for (const Level& level : group.levels) {
        for (int g = 0; g < options().grids; ++g) {
            const auto start = std::chrono::steady_clock::now();
            Compose(layout, level);
            const auto end = std::chrono::steady_clock::now();
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            words += static_cast<long>(layout.words.size());
            for (const std::string& word : layout.words)
                placed += layout.BackWays.Find(word) ? 1 : 0;
            ++grids;
            repeats += HasAccidentalRepeat(layout) ? 1 : 0;
        }
    }
    const double placedShare = words > 0 ? 100.0 * static_cast<double>(placed) / words : 0;
    std::printf(
        "%-46s %7ld grids  median %7.2f us  p99 %7.2f us  placed %6.2f%%  "
        "dropped %5.2f%%  repeat %5.2f%%\n",
        group.name.c_str(), grids, Percentile(micros, 0.5), Percentile(micros, 0.99), placedShare,
        100.0 - placedShare, 100.0 * static_cast<double>(repeats) / static_cast<double>(grids));
}

void PrintReport() {
    std::printf("\nOne grid (%d per level), 9:16 screen:\n", options().grids);
    Report({"shipped English levels", EnglishLevels()});
    for (const CharacterStore::Alphabet& alphabet : CharacterStore::All()) {
        const std::string code(alphabet.code);
        if (code == "us") continue;
        std::vector<Level> levels = LanguageLevels(code);
        if (!levels.empty()) Report({"shipped levels, " + code, std::move(levels)});
    }
    Report({"every shipped level", AllLevels()});
    for (const Group& group : SyntheticGroups())
        Report(group);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--grids=", 8) == 0) {
            options().grids = std::max(1, std::atoi(argv[i] + 8));
        } else if (std::strcmp(argv[i], "--no-report") == 0) {
            options().report = false;
        } else {
            rest.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(rest.size());
    engine::Resources::SetRoot(TESSALY_ASSET_DIR);
    engine::Screen::SetSize(1080, 1920);
    // The generator logs every word it cannot place; the figures count them.
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    benchmark::Initialize(&count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (options().report) PrintReport();
    return 0;
}
