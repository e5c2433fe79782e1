/*
 * Writes the run's events as text lines and gathers the numbers for the closing summary. The event
 * methods format one line each and pass it to Line, the single place that writes to the stream.
 * LevelStart and Failed also keep the start times and the failure count, which Summary reads, so
 * Summary belongs after the last level.
 */
#include "SoakReport.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace soak {

// The second field of statm is the resident size in pages: 25600 pages of 4096 bytes give 100. An
// unreadable file gives 0.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// Takes the nearest rank without interpolating: 5 values at 0.5 give rank ceil(2.5) = 3, the
// middle one. It sorts its own copy, so the caller's values keep their order.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const double rank = std::ceil(fraction * static_cast<double>(values.size()));
    // The rank is raised to at least 1, or a fraction of 0 would take the unsigned index below
    // zero.
    const size_t index = static_cast<size_t>(std::max(rank, 1.0)) - 1;
    return values[std::min(index, values.size() - 1)];
}

void SoakReport::Line(const std::string& text) {
    std::fputs((text + "\n").c_str(), out_);
    std::fflush(out_);
}

void SoakReport::LevelStart(int level, double milliseconds) {
    starts_.push_back(milliseconds);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "start %d %.3f", level, milliseconds);
    Line(buffer);
}

void SoakReport::At(int level, int found, long total) {
    Line("at " + std::to_string(level) + " " + std::to_string(found) + " " +
         std::to_string(total));
}

void SoakReport::Trying(int level, int word, long total) {
    Line("try " + std::to_string(level) + " " + std::to_string(word) + " " +
         std::to_string(total));
}

void SoakReport::Found(int level, int word, long total) {
    Line("found " + std::to_string(level) + " " + std::to_string(word) + " " +
         std::to_string(total));
}

void SoakReport::Failed(int level, const std::string& reason) {
    ++failures_;
    Line("failed " + std::to_string(level) + " " + reason);
}

void SoakReport::Memory(int levels, size_t objects) {
    // uordblks leaves out the blocks malloc maps directly, so large buffers show up in rss but not
    // in heap_mb.
    const struct mallinfo2 heap = ::mallinfo2();
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "rss %d %.1f heap_mb %.2f objects %zu", levels,
                  ResidentMegabytes(), static_cast<double>(heap.uordblks) / (1024.0 * 1024.0),
                  objects);
    Line(buffer);
}

void SoakReport::Logged(bool error, const std::string& text) {
    Line(std::string("log ") + (error ? "error " : "warning ") + text);
}

void SoakReport::Summary(const std::string& stem, int played) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer,
                  "summary language %s levels %d failures %d start_ms p50 %.3f p99 %.3f max "
                  "%.3f rss_mb %.1f",
                  stem.c_str(), played, failures_, Percentile(starts_, 0.5),
                  Percentile(starts_, 0.99), Percentile(starts_, 1.0), ResidentMegabytes());
    Line(buffer);
}

}  // namespace soak
