// Loading a packed level list (8 leading bytes, then gzip of the level
// lines) beside a plain inflate of the same bytes, so that the cost of the
// unpacking and of the line parse can be told apart.
//
//   BM_InflateOnly       zlib's inflate of the gzip stream into a buffer of
//                        the stream's own stated size (the floor)
//   BM_Decompress        the game's unpacking to text (SafetyUtils::Decompress)
//   BM_ParseLevels       the line parse alone, on the unpacked text
//   BM_LoadLevelList     the whole load as LevelData does it: unpack and parse
//
// The packed file's bytes are read once before timing (the resources keep
// them), so no case includes reading the disk; results are freed outside
// the timed part, as a loaded list stays for the run.
//
// Extra flag (before the Google Benchmark ones):
//   --packed=<file>  a packed level file (default: this build's English levels)
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/res/Resources.h"
#include "state/data/LevelData.h"
#include "state/data/SafetyUtils.h"

namespace {

constexpr size_t kLead = 8;
constexpr const char* kResource = "Bench/packed_levels";

std::string& PackedPath() {
    static std::string path;
    return path;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::string& PackedBytes() {
    static const std::string bytes = [] {
        const std::string path = PackedPath().empty()
                                     ? (engine::Resources::Root() / LevelData::kFallbackLevelsFile)
                                               .string() +
                                           ".bytes"
                                     : PackedPath();
        std::string read = ReadFile(path);
        if (read.size() <= kLead) std::fprintf(stderr, "no packed level file at %s\n", path.c_str());
        return read;
    }();
    return bytes;
}

// The size that the gzip trailer states for the unpacked text.
size_t StatedSize(const std::string& packed) {
    if (packed.size() < kLead + 18) return 0;
    const auto* end = reinterpret_cast<const unsigned char*>(packed.data() + packed.size());
    return static_cast<size_t>(end[-4]) | static_cast<size_t>(end[-3]) << 8 |
           static_cast<size_t>(end[-2]) << 16 | static_cast<size_t>(end[-1]) << 24;
}

void BM_InflateOnly(benchmark::State& state) {
    const std::string& packed = PackedBytes();
    std::vector<unsigned char> out(StatedSize(packed));
    for (auto _ : state) {
        z_stream zs{};
        inflateInit2(&zs, 15 + 16);
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data() + kLead));
        zs.avail_in = static_cast<uInt>(packed.size() - kLead);
        zs.next_out = out.data();
        zs.avail_out = static_cast<uInt>(out.size());
        const int rc = inflate(&zs, Z_FINISH);
        inflateEnd(&zs);
        if (rc != Z_STREAM_END) state.SkipWithError("inflate failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
}
BENCHMARK(BM_InflateOnly)->Unit(benchmark::kMicrosecond);

void BM_Decompress(benchmark::State& state) {
    engine::Resources::Put(kResource, PackedBytes());
    for (auto _ : state) {
        auto text = Cross::Utils::SafetyUtils::Decompress(kResource);
        if (!text) state.SkipWithError("decompress failed");
        benchmark::DoNotOptimize(text);
        state.PauseTiming();
        text.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Decompress)->Unit(benchmark::kMicrosecond);

void BM_ParseLevels(benchmark::State& state) {
    engine::Resources::Put(kResource, PackedBytes());
    const auto text = Cross::Utils::SafetyUtils::Decompress(kResource);
    if (!text) {
        state.SkipWithError("decompress failed");
        return;
    }
    for (auto _ : state) {
        auto levels = LevelData::ParseLevels(*text);
        benchmark::DoNotOptimize(levels.data());
        state.PauseTiming();
        levels = {};
        state.ResumeTiming();
    }
    state.counters["levels"] = static_cast<double>(LevelData::ParseLevels(*text).size());
}
BENCHMARK(BM_ParseLevels)->Unit(benchmark::kMicrosecond);

void BM_LoadLevelList(benchmark::State& state) {
    engine::Resources::Put(kResource, PackedBytes());
    for (auto _ : state) {
        auto levels = LevelData::LoadLevels(kResource);
        benchmark::DoNotOptimize(levels.data());
        state.PauseTiming();
        levels = {};
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadLevelList)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && std::strncmp(argv[i], "--packed=", 9) == 0) {
            PackedPath() = argv[i] + 9;
            continue;
        }
        rest.push_back(argv[i]);
    }
    int restCount = static_cast<int>(rest.size());
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
