#pragma once
// What the soak player prints: one line per event, flushed at once so that a
// killed run leaves every line it reached, and a summary at the end.
//
//   start <level> <ms>              the level's start (the frame that laid it out)
//   at <level> <found> <total>      the words already found when the level
//                                   starts (a resumed level), and the progress
//   try <level> <word> <total>      a word about to be dragged; total is the
//                                   progress once it is found
//   found <level> <word> <total>    a word found and saved; total counts every
//                                   word found since level 1
//   failed <level> <reason>         a level that cannot be laid out or completed
//   rss <levels> <MB> heap_mb <MB> objects <n>
//                                   after each hundred levels: resident memory,
//                                   heap in use, the world's live objects
//   log <error|warning> <text>      what the game logged
//   summary ...                     levels, failures, level-start percentiles
#include <cstdio>
#include <string>
#include <vector>

namespace soak {

class SoakReport {
  public:
    explicit SoakReport(std::FILE* out) : out_(out) {}

    void LevelStart(int level, double milliseconds);
    void At(int level, int found, long total);
    void Trying(int level, int word, long total);
    void Found(int level, int word, long total);
    void Failed(int level, const std::string& reason);
    // Resident memory, the heap in use and the world's live objects.
    void Memory(int levels, size_t objects);
    void Logged(bool error, const std::string& text);
    void Summary(const std::string& stem, int played);

    int failures() const { return failures_; }

  private:
    void Line(const std::string& text);

    std::FILE* out_;
    std::vector<double> starts_;
    int failures_ = 0;
};

// The resident memory of this process in megabytes.
double ResidentMegabytes();
// The value at this fraction (0.99) of the sorted values; 0 when empty.
double Percentile(std::vector<double> values, double fraction);

}  // namespace soak
